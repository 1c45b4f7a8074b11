#pragma once
// The base of the test fixtures: each test starts from the state of a fresh
// process (engine, clocks, input, screen, stand-ins and the game's
// singletons), with its own temporary data folder and preference store, the
// log captured, and frame helpers at 60 frames a second.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "platform/services/FirebaseAnalytics.h"

namespace testsupport {

// Back to the state of a fresh process; the data folder and the preference
// store are left as they are. Content folders are the build's again.
void ResetProcessState();

struct LoggedLine {
    eng::LogLevel level;
    std::string text;
};

class TestBase : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // A new process on the same data folder: the process state starts again,
    // the preference store, the files and a fixed wall clock's time stay.
    virtual void Relaunch();

    // Every captured line is also handed here, for fixtures that sort lines.
    virtual void OnLog(eng::LogLevel, std::string_view) {}

    // Frames of the main loop, 1/60 s each.
    static void Frames(int n = 1);
    // As many frames as seconds of 60 frames (whatever the time scale).
    static void RunSeconds(double seconds);
    // Frames until the game clock has advanced by about seconds.
    static void RunGameTime(double seconds);
    // Frames until done() holds: the frames run, or -1 after max of them.
    static int RunUntil(const std::function<bool()>& done, int max = 3000);

    // A tap where a finger would touch the active object at path (see
    // eng::TapPath); fails the test when there is no such object on screen.
    static void Tap(std::string_view path);

    // The events the Firebase stand-in recorded under name, in order.
    static std::vector<eng::AnalyticsEvent> EventsNamed(std::string_view name);
    // A text parameter of an event: "<missing>" when it has none of that
    // name, "<not text>" when it is of another kind.
    static std::string Param(const eng::AnalyticsEvent& e, std::string_view name);

    // The captured log: every line, and the lines of one level.
    const std::vector<LoggedLine>& CapturedLog() const { return log_; }
    const std::vector<std::string>& LogLines() const { return lines_; }
    std::vector<std::string> LinesOf(eng::LogLevel level) const;
    std::vector<std::string> Errors() const { return LinesOf(eng::LogLevel::Error); }
    // Whether any captured line contains text.
    bool Logged(std::string_view text) const;
    void ClearLog();

    // The test's folders: a temporary root, with the data folder inside.
    const std::string& Root() const { return root_; }
    std::string DataDir() const { return root_ + "/data"; }

    // Keeps the preference store closed (tests of the store itself).
    bool openPrefs_ = true;

  private:
    std::string root_;
    std::vector<LoggedLine> log_;
    std::vector<std::string> lines_;  // the texts of log_
};

}  // namespace testsupport
