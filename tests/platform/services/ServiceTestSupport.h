#pragma once
// A fixture for the service stand-ins (see TestBase): a pictures folder of
// its own, a fixed wall clock, and a frame step that does what the main loop
// does for these services.
#include <gtest/gtest.h>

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
#include "tests/support/TestBase.h"

namespace eng::test {

class ServiceTest : public testsupport::TestBase {
  protected:
    // 2024-05-02 10:00:00 UTC, local offset +07:00.
    static constexpr double kNow = 1714644000.0;

    ServiceTest() { openPrefs_ = false; }

    void SetUp() override {
        TestBase::SetUp();
        Paths::SetPicturesDir(Root() + "/Pictures");
        WallClock::SetFixed(kNow, 7 * 3600);
        WallClock::SetFollowFrames(false);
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

    std::string Data() const { return Paths::DataDir(); }
    bool LogMentions(const std::string& text) const { return Logged(text); }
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
