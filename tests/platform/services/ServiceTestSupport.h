#pragma once
// A fixture for the service stand-ins: its own data and pictures folders, a
// fixed wall clock, simulated real time, captured log lines, and a frame step
// that does what the main loop does for these services.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/services/Services.h"

namespace eng::test {

class ServiceTest : public ::testing::Test {
  protected:
    // 2024-05-02 10:00:00 UTC, local offset +07:00.
    static constexpr double kNow = 1714644000.0;

    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "svc-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        Paths::SetDataDir(root_ + "/data");
        Paths::SetPicturesDir(root_ + "/Pictures");
        Time::SetRealClockSimulated(true);
        Time::Reset();
        MainThread::Clear();
        Services::ResetAll();
        Services::SetWindowMode(false);
        WallClock::SetFixed(kNow, 7 * 3600);
        WallClock::SetFollowFrames(false);
        Log::SetQuiet(true);
        Log::SetSink([this](LogLevel, std::string_view line) { logLines_.emplace_back(line); });
    }

    void TearDown() override {
        Services::ResetAll();
        Services::SetWindowMode(false);
        MainThread::Clear();
        Log::SetSink(nullptr);
        Log::SetQuiet(false);
        WallClock::SetFollowFrames(true);
        WallClock::UseSystem();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // One frame of the main loop as far as the services are concerned.
    static void Frame() {
        Time::AdvanceFrame(1 / 60.f);
        MainThread::Pump();
        Services::Pump();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; i++) Frame();
    }
    // Steps frames until done() holds; returns the number of frames stepped,
    // or -1 when it did not hold within max frames.
    static int RunUntil(const std::function<bool()>& done, int max = 2000) {
        for (int i = 1; i <= max; i++) {
            Frame();
            if (done()) return i;
        }
        return -1;
    }

    std::string Root() const { return root_; }
    std::string Data() const { return Paths::DataDir(); }
    bool LogMentions(const std::string& text) const {
        for (const auto& l : logLines_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    const std::vector<std::string>& LogLines() const { return logLines_; }

  private:
    std::string root_;
    std::vector<std::string> logLines_;
};

// Writes a text file (for file:// URLs and profiles).
inline void WriteText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(WriteFileAtomic(path, text.data(), text.size()));
}

inline std::string ReadText(const std::string& path) {
    std::string out;
    ReadFile(path, out);
    return out;
}

}  // namespace eng::test
