// What the console shows of a log line (colour tags as terminal colours or
// removed) while the log file and the sink keep the line as written; opening
// the audio device keeps stderr to one line.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ConsoleText.h"
#include "platform/Log.h"
#include "platform/audio/Audio.h"

namespace {

using eng::ConsoleText;

TEST(LogTest, ColourTagsBecomeTerminalColoursOrGo) {
    struct Case {
        const char* line;
        const char* coloured;
        const char* plain;
    };
    const Case cases[] = {
        {"plain line", "plain line", "plain line"},
        {"<color=white>Hello</color>", "\x1b[37mHello\x1b[0m", "Hello"},
        // The toolkit's tagged form.
        {"[<color=green>Game</color>] <color=white>start</color>",
         "[\x1b[32mGame\x1b[0m] \x1b[37mstart\x1b[0m", "[Game] start"},
        // A nested tag gives the outer colour back at its end.
        {"<color=yellow>a<color=#FF8000>b</color>c</color>",
         "\x1b[33ma\x1b[38;2;255;128;0mb\x1b[0m\x1b[33mc\x1b[0m", "abc"},
        {"<color=orange>warm", "\x1b[38;5;208mwarm\x1b[0m", "warm"},
        // What names no colour is text.
        {"<color=nope>x</color> a<b", "<color=nope>x\x1b[0m a<b", "<color=nope>x a<b"},
        {"<color=green", "<color=green", "<color=green"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ConsoleText(c.line, true), c.coloured);
        EXPECT_EQ(ConsoleText(c.line, false), c.plain);
    }
}

// Runs fn with stderr written to a file; returns what reached it.
std::string CaptureStderr(const std::function<void()>& fn) {
    char path[] = "/tmp/dollivo-stderr-XXXXXX";
    const int fd = ::mkstemp(path);
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(fd, STDERR_FILENO);
    fn();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ::close(fd);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(path);
    return text.str();
}

TEST(LogTest, TheFileAndTheSinkKeepTheLineAsWrittenAndTheConsoleDropsTheTags) {
    const std::string file = std::filesystem::temp_directory_path() / "dollivo-log-test.log";
    std::filesystem::remove(file);
    std::vector<std::string> sunk;
    eng::Log::SetSink([&](eng::LogLevel, std::string_view line) { sunk.emplace_back(line); });
    eng::Log::SetFile(file);
    eng::Log::SetQuiet(false);
    // A file is no terminal: the console gets the plain text.
    const std::string shown =
        CaptureStderr([] { eng::Log::Info("[<color=green>Game</color>] ready"); });
    eng::Log::SetFile("");
    eng::Log::SetSink(nullptr);
    EXPECT_EQ(shown, "[Game] ready\n");
    EXPECT_EQ(sunk, std::vector<std::string>{"[<color=green>Game</color>] ready"});
    std::ifstream in(file);
    std::string written;
    std::getline(in, written);
    EXPECT_EQ(written, "[<color=green>Game</color>] ready");
    std::filesystem::remove(file);
}

TEST(LogTest, WithoutASoundCardTheAudioStartWritesOneLine) {
    // The machine's own driver, not the tests' dummy one.
    const char* before = ::getenv("SDL_AUDIODRIVER");
    const std::string kept = before ? before : "";
    ::unsetenv("SDL_AUDIODRIVER");
    eng::Audio::Shutdown();
    eng::Log::SetQuiet(false);
    bool open = false;
    const std::string shown = CaptureStderr([&] { open = eng::Audio::Init(); });
    eng::Audio::Shutdown();
    if (before) ::setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    const auto lines = std::count(shown.begin(), shown.end(), '\n');
    EXPECT_EQ(shown.find("ALSA lib"), std::string::npos) << shown;
    EXPECT_EQ(lines, open ? 0 : 1) << shown;
}

}  // namespace
