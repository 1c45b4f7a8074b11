/*
 * Sends each log line to as many as three places: stderr, a file and a sink. Info, Warning and
 * Error all go through Log::Write, which puts a tag in front for stderr and the file and passes
 * the level itself to the sink. Only the stderr copy runs through ConsoleText, so the file and the
 * sink receive colour tags as written. The targets are process-wide variables changed by the
 * setters. Write does not call SanitizeForLog; that is left to whoever builds a line from outside
 * text.
 */
#include "platform/Log.h"
#include "platform/ConsoleText.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Paths.h"

namespace eng {
namespace {
Log::Sink g_sink;
bool g_quiet = false;
std::unique_ptr<std::ofstream> g_file;

// Asked once and remembered, so redirecting stderr later does not change whether colours are used.
bool StderrIsTerminal() {
    static const bool terminal = ::isatty(STDERR_FILENO) == 1;
    return terminal;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The terminal's escape for a colour tag's value, or nothing for a value
// that names no colour (the tag then stays in the text).
std::optional<std::string> ColourEscape(std::string_view value) {
    if (value.size() == 7 && value[0] == '#') {
        int rgb[3];
        for (int i = 0; i < 3; i++) {
            // Digit pairs start at 1, 3 and 5, after the '#': "#ff8000" gives 255, 128 and 0,
            // hence the escape parameters 38;2;255;128;0.
            const int hi = HexDigit(value[1 + 2 * i]), lo = HexDigit(value[2 + 2 * i]);
            if (hi < 0 || lo < 0) return std::nullopt;
            rgb[i] = hi * 16 + lo;
        }
        return "\x1b[38;2;" + std::to_string(rgb[0]) + ";" + std::to_string(rgb[1]) + ";" +
               std::to_string(rgb[2]) + "m";
    }
    // Matched exactly, so "Red" is not found. The codes are terminal colour parameters; orange
    // takes entry 208 of the 256-colour palette.
    static const std::pair<std::string_view, std::string_view> kNames[] = {
        {"black", "30"},   {"red", "31"},     {"green", "32"},       {"yellow", "33"},
        {"blue", "34"},    {"magenta", "35"}, {"cyan", "36"},        {"white", "37"},
        {"grey", "90"},    {"gray", "90"},    {"orange", "38;5;208"}, {"lime", "92"},
    };
    for (const auto& [name, code] : kNames)
        if (value == name) return "\x1b[" + std::string(code) + "m";
    return std::nullopt;
}

}  // namespace

// Scans once from left to right. Without colours, recognised tags are dropped and nothing is put
// in their place, so redirected output stays plain.
std::string ConsoleText(std::string_view line, bool colours) {
    static constexpr std::string_view kOpen = "<color=", kClose = "</color>", kReset = "\x1b[0m";
    std::string out;
    out.reserve(line.size());
    std::vector<std::string> open;  // escapes of the tags still open, outermost first
    size_t i = 0;
    while (i < line.size()) {
        if (line.compare(i, kClose.size(), kClose) == 0) {
            if (colours) {
                if (!open.empty()) open.pop_back();
                // A reset ends every colour at once, so the enclosing one must be sent again: when
                // blue closes inside red, the text goes on in red.
                out += kReset;
                if (!open.empty()) out += open.back();
            }
            i += kClose.size();
            continue;
        }
        if (line.compare(i, kOpen.size(), kOpen) == 0) {
            const size_t end = line.find('>', i + kOpen.size());
            // With no '>' or an unknown value, control falls through to the plain copy below and
            // the tag shows up as text.
            if (end != std::string_view::npos) {
                if (auto escape = ColourEscape(line.substr(i + kOpen.size(), end - i - kOpen.size()))) {
                    if (colours) {
                        out += *escape;
                        open.push_back(*escape);
                    }
                    i = end + 1;
                    continue;
                }
            }
        }
        out.push_back(line[i++]);
    }
    // Keeps an unclosed tag from colouring whatever the terminal prints next.
    if (colours && !open.empty()) out += kReset;
    return out;
}

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    const char* tag = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "";
    if (!g_quiet) {
        const std::string shown = ConsoleText(line, StderrIsTerminal());
        std::fprintf(stderr, "%s%s\n", tag, shown.c_str());
    }
    // The second test reads the stream's state, so a file that failed to open or to take a write
    // is skipped.
    if (g_file && *g_file) {
        *g_file << tag << line << '\n';
        // Flushed for each line, so the last ones are not lost in the buffer if the process
        // crashes.
        g_file->flush();
    }
    if (g_sink) g_sink(level, line);
}

void Log::SetSink(Sink sink) { g_sink = std::move(sink); }
void Log::SetQuiet(bool quiet) { g_quiet = quiet; }
void Log::SetFile(const std::string& path) {
    if (path.empty()) {
        g_file.reset();
        return;
    }
    // Created for the player only before the stream opens it.
    if (std::FILE* f = OpenPrivateAppend(path)) std::fclose(f);
    // Append mode keeps earlier contents; replacing the pointer closes the previous file.
    g_file = std::make_unique<std::ofstream>(path, std::ios::app);
}

std::string SanitizeForLog(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // unsigned char keeps bytes from 0x80 up positive, so UTF-8 letters pass. Newlines and tabs
    // go: "a", newline, "b" becomes "ab".
    for (unsigned char c : text)
        if (c >= 0x20 && c != 0x7f) out.push_back(char(c));
    return out;
}

}  // namespace eng
