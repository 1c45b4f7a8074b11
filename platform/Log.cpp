#include "platform/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace eng {
namespace {
Log::Sink g_sink;
bool g_quiet = false;
std::unique_ptr<std::ofstream> g_file;
}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    const char* tag = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "";
    if (!g_quiet) std::fprintf(stderr, "%s%.*s\n", tag, int(line.size()), line.data());
    if (g_file && *g_file) {
        *g_file << tag << line << '\n';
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
    g_file = std::make_unique<std::ofstream>(path, std::ios::app);
}

std::string SanitizeForLog(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text)
        if (c >= 0x20 && c != 0x7f) out.push_back(char(c));
    return out;
}

}  // namespace eng
