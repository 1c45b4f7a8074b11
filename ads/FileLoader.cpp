#include "ads/FileLoader.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/services/HttpClient.h"

namespace VelaToolKit {
namespace {

// Kept outside the routine's body: the compiler mishandles local classes in
// coroutines.
struct Answer {
    bool done = false;
    eng::HttpResponse response;
};

// A routine stopped before the answer leaves no request behind.
struct CancelOnExit {
    eng::HttpClient::Id id;
    std::shared_ptr<Answer> answer;
    ~CancelOnExit() {
        if (!answer->done) eng::HttpClient::Cancel(id);
    }
};

}  // namespace

bool FileLoader::IsAllowedAddress(const std::string& address) {
    if (address.rfind("https://", 0) == 0) return address.size() > 8;
    constexpr std::string_view kFile = "file://";
    if (address.rfind(kFile, 0) != 0) return false;
    // The transfer decodes percent escapes ("%2e%2e" is a climb) and would
    // take a query or fragment; the content's own files need none of them.
    if (address.find_first_of("%?#") != std::string::npos) return false;
    namespace fs = std::filesystem;
    const fs::path file(address.substr(kFile.size()));
    if (!file.is_absolute()) return false;
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(file, ec);
    if (ec) return false;
    for (const std::string& dir : eng::Paths::ContentDirs()) {
        const fs::path root = fs::weakly_canonical(fs::path(dir), ec);
        if (ec || root.empty()) continue;
        const fs::path rel = resolved.lexically_relative(root);
        if (!rel.empty() && *rel.begin() != ".." && rel != ".") return true;
    }
    return false;
}

eng::Routine FileLoader::LoadFile(std::string address, bool debug) {
    // Shared with the callback, so the answer outlives a stopped routine.
    auto answer = std::make_shared<Answer>();
    const eng::HttpClient::Id id =
        eng::HttpClient::Get(address, [answer](const eng::HttpResponse& r) {
            answer->done = true;
            answer->response = r;
        });
    CancelOnExit cancel{id, answer};
    // Named before the await: temporaries inside a co_await expression are
    // mishandled by the compiler.
    eng::WaitUntil answered([answer] { return answer->done; });
    co_await std::move(answered);
    const eng::HttpResponse& r = answer->response;
    if (r.result == eng::HttpResult::ConnectionError) {
        // Drops text left by an earlier load, so a failure reads as empty.
        result.clear();
        if (debug)
            eng::Log::Warning("Could not download config file " + eng::SanitizeForLog(r.error));
        co_return;
    }
    result = r.body;
}

}  // namespace VelaToolKit
