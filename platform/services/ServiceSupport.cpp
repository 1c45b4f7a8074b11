/*
 * Common ground for the services: delayed callbacks, files in the data folder, time stamps and URL
 * helpers. Delayed callbacks remember the generation counter they were posted under and are
 * dropped once it has moved on. The store functions go through DataFile for their paths, and
 * LoadStore hands content it cannot use to MoveAside. File failures are logged and do not throw
 * from here.
 */
#include "platform/services/ServiceSupport.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "platform/JsonParse.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"

namespace eng::services_detail {
namespace {
uint64_t g_generation = 1;
}

uint64_t Generation() {
    return g_generation;
}
void BumpGeneration() {
    g_generation++;
}

void PostLater(std::function<void()> fn, int frames) {
    const uint64_t gen = g_generation;
    MainThread::PostAfterFrames(frames, [gen, fn = std::move(fn)] {
        // A callback posted under generation 1 finds 2 after a reset and does nothing. The queue
        // entry itself still comes due.
        if (gen == g_generation) fn();
    });
}

void PostAfterRealLater(double seconds, std::function<void()> fn) {
    const uint64_t gen = g_generation;
    MainThread::PostAfterReal(seconds, [gen, fn = std::move(fn)] {
        if (gen == g_generation) fn();
    });
}

std::string DataFile(std::string_view name) {
    return Paths::DataDir() + "/" + std::string(name);
}

void AppendJsonLine(std::string_view fileName, const nlohmann::ordered_json& line) {
    const std::string path = DataFile(fileName);
    // An indent of -1 keeps the record on one line, as the format needs. The replace handler
    // substitutes invalid UTF-8, where the default handler would throw.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    FILE* f = OpenPrivateAppend(path);
    bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose flushes the buffer, so a full disk may only be noticed here. It stands first in the
    // condition so that the file is closed even after a short write.
    if (f) ok = (std::fclose(f) == 0) && ok;
    if (!ok) Log::Warning("services: cannot append to " + path);
}

std::optional<nlohmann::ordered_json> LoadStore(std::string_view fileName) {
    const std::string path = DataFile(fileName);
    std::string text;
    if (!ReadFile(path, text)) return std::nullopt;
    auto value = json::ParseBounded<nlohmann::ordered_json>(text);
    if (!value.is_discarded() && value.is_object()) return value;
    MoveAside(fileName);
    return std::nullopt;
}

void MoveAside(std::string_view fileName) {
    // Keep the damaged file for inspection rather than overwriting it.
    const std::string path = DataFile(fileName);
    std::string aside = path + ".damaged";
    // Looks for the first name that cannot be opened, trying .damaged, then .damaged1, then
    // .damaged2. Without this search, rename would replace a file kept earlier.
    for (int n = 1; std::FILE* probe = std::fopen(aside.c_str(), "rb"); n++) {
        std::fclose(probe);
        aside = path + ".damaged" + std::to_string(n);
    }
    if (std::rename(path.c_str(), aside.c_str()) == 0)
        Log::Error("services: damaged file " + path + " moved to " + aside);
    else
        Log::Error("services: damaged file " + path + " could not be moved aside");
}

bool SaveStore(std::string_view fileName, const nlohmann::ordered_json& value) {
    const std::string path = DataFile(fileName);
    const std::string text = value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (WriteFileAtomic(path, text.data(), text.size())) return true;
    Log::Error("services: cannot write " + path);
    return false;
}

std::string LocalStamp() {
    return WallClock::Now().Format("yyyy-MM-ddTHH:mm:ss");
}

DateTime UtcFromUnix(double unixSeconds) {
    // The offset between DateTime's own second count and the Unix epoch, worked out once. No time
    // zone is applied.
    static const int64_t epoch = DateTime{1970, 1, 1}.TotalSeconds();
    return DateTime::FromTotalSeconds(epoch).AddSeconds(unixSeconds);
}

std::string UrlScheme(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return "";
    std::string scheme;
    for (size_t i = 0; i < colon; i++) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return "";
        scheme.push_back(char(std::tolower(c)));
    }
    if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return "";
    return scheme;
}

std::string FileUrl(std::string_view absolutePath) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    // Works byte by byte, so a space becomes %20 and a two-byte UTF-8 letter becomes two escapes.
    // The unsigned type keeps c >> 4 within 0 to 15 for bytes above 127, where a signed char could
    // index before the table.
    for (unsigned char c : absolutePath) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url.push_back(char(c));
        } else {
            url.push_back('%');
            url.push_back(hex[c >> 4]);
            url.push_back(hex[c & 15]);
        }
    }
    return url;
}

}  // namespace eng::services_detail
