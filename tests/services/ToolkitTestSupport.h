#pragma once
// A fixture for the services toolkit (see TestBase): a content folder of its
// own whose assets come before the game's, and a fixed wall clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/services/Services.h"
#include "tests/support/TestBase.h"

namespace toolkit_test {

class ToolkitTest : public testsupport::TestBase {
  protected:
    // 2024-05-02 10:00:00 UTC; local offset +07:00 (17:00 local).
    static constexpr double kNow = 1714644000.0;
    static constexpr int kOffset = 7 * 3600;

    void SetUp() override;

    // A new process on the same data folder: engine, stand-ins and toolkit
    // statics start again; the preference store, service files, the test's
    // content and the wall clock stay.
    void Relaunch() override;

    static void Step(int frames = 1) { Frames(frames); }
    // Steps until done() holds; the frames stepped, or -1 after max.
    template <class F>
    static int StepUntil(F done, int max = 3000) {
        for (int i = 1; i <= max; i++) {
            Step();
            if (done()) return i;
        }
        return -1;
    }

    // Resources come from this test's content folder only (no game content).
    void UseOnlyTestContent();
    // Writes content/<name>.json in this test's content folder.
    void WriteAsset(const std::string& name, const std::string& json);

    const std::vector<std::string>& Lines() const { return LogLines(); }
    void ClearLines() { ClearLog(); }
    bool HasLine(const std::string& line) const;
    int CountLine(const std::string& line) const;
    // Index of the first captured line equal to line, or -1.
    int IndexOf(const std::string& line) const;
    bool Mentions(const std::string& text) const { return Logged(text); }

  private:
    bool onlyTestContent_ = false;
};

// The tracking toolkit started the way the game starts it, with settings
// assets written for the test and the two start-up events recorded.
class TrackingTest : public ToolkitTest {
  protected:
    static constexpr const char* kProbe = "https://probe.example/";

    void SetUp() override;

    // Settings of a debug build with every service on; tests edit the JSON.
    static std::string DefaultSettings();
    // Writes the assets, subscribes the recorders, then initialises.
    void Boot(const std::string& firebaseSettings = DefaultSettings(),
              const std::string& commonSettings = "");
    // The remote-config server answers with this JSON object.
    void SetServer(const std::string& json);

    struct Fired {
        int64_t frame;
        bool value;
    };
    std::vector<Fired> initialized_;  // OnFirebaseInitializedEvent
    std::vector<int64_t> fetchDone_;  // OnRemoteFetchDoneEvent
    int64_t bootFrame_ = -1;          // frame of the Initialize call
    bool insideInitialize_ = false;
    std::vector<std::string> firedInside_;  // events fired inside Initialize
};

// Standard line forms, for expectations.
std::string Green(const std::string& tag, const std::string& msg);
std::string Yellow(const std::string& tag, const std::string& msg);
std::string White(const std::string& msg);

}  // namespace toolkit_test
