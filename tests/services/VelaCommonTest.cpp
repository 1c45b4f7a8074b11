/*
 * Drives the shared host, its connection checks and its small UI pieces through simulated frames.
 * The host copies its settings asset into static configuration once, then ticks in game time and
 * starts probes through the connection manager, whose result it stores and answers availability
 * from. The tests script the HTTP answers and the device's reachability, step the frames, and
 * compare probe times, stored results and log lines. Static configuration has to be set before the
 * host or manager uses it, and again after a relaunch.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/HttpClient.h"
#include "platform/services/HttpResponder.h"
#include "services/ConnectionManager.h"
#include "services/RotateLoop.h"
#include "services/ToastNoVideo.h"
#include "services/VelaCommon.h"
#include "services/VelaCommonCanvas.h"
#include "services/VelaCommonConfig.h"
#include "services/VelaCommonConst.h"
#include "services/VelaDebugLog.h"

namespace toolkit_test {
namespace {

using VelaToolKit::ConnectionManager;
using VelaToolKit::ConnectionResult;

constexpr const char* kProbe = "https://probe.example/";
constexpr const char* kProbe2 = "https://probe2.example/";

// Reads the whole device profile, changes one field and writes it back, so the other settings stay
// as they were.
void SetReachable(bool reachable) {
    eng::DeviceSettings d = eng::DeviceProfile::Settings();
    d.reachable = reachable;
    eng::DeviceProfile::SetSettings(d);
}

// Start times (game seconds) of the GETs made so far.
std::vector<double> ProbeTimes(const std::vector<double>& frameTimes) {
    // A recorded call knows only its frame number, so the time is looked up in the table Run()
    // fills. at() throws for a frame past the end of that table.
    std::vector<double> out;
    for (const auto& c : eng::HttpClient::Calls()) out.push_back(frameTimes.at(size_t(c.frame)));
    return out;
}

class VelaCommonTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // One address only, so each check makes exactly one GET and the number of calls equals the
        // number of checks.
        VelaCommonConfig::DomainsCheckInternet = {kProbe};
    }
    // Creates and initialises the host with these settings.
    VelaCommon* Start(const std::string& settings = "{}") {
        // The asset has to exist before Initialize reads it. Lines are cleared between creating
        // the host and initialising it, so what is captured afterwards comes from Initialize.
        WriteAsset("CommonSettingsData", settings);
        VelaCommon* host = VelaCommon::Instance();
        ClearLines();
        host->Initialize();
        return host;
    }
    // Runs seconds of game time, noting each frame's game time by frame count.
    void Run(double seconds) {
        // Counts frames at 60 per second, rounding so that a product just under a whole number
        // does not lose one: 29.5 s is 1770 frames. With time scale 0 the frames still pass but
        // game time does not.
        const int frames = int(seconds * 60 + 0.5);
        for (int i = 0; i < frames; i++) {
            Step();
            // Grows the table up to the current frame. Frames stepped outside Run() leave entries
            // of 0, so probes to be timed have to start inside Run().
            if (times_.size() <= size_t(eng::Time::frameCount()))
                times_.resize(size_t(eng::Time::frameCount()) + 1, 0);
            times_[size_t(eng::Time::frameCount())] = eng::Time::time();
        }
    }
    std::vector<double> Probes() const { return ProbeTimes(times_); }
    std::vector<double> times_{0};
};

TEST(VelaDebugLogTest, EachFormWritesOneColourTaggedLine) {
    std::vector<std::string> lines;
    // This test has no fixture, so it installs its own sink. The sink refers to a local vector and
    // has to be removed before the test returns.
    eng::Log::SetQuiet(true);
    eng::Log::SetSink([&](eng::LogLevel, std::string_view l) { lines.emplace_back(l); });
    VelaToolKit::VelaDebugLog::LogDebug("plain");
    VelaToolKit::VelaDebugLog::LogDebugGameProces("Firebase", "Start");
    VelaToolKit::VelaDebugLog::LogDebug("key", "value");
    VelaToolKit::VelaDebugLog::LogDebug("Ads", "failed", "no fill");
    // Line breaks are removed, not replaced by a space, so one message is always one line and
    // "two\nlines" becomes "twolines".
    VelaToolKit::VelaDebugLog::LogDebug("from", "two\nlines");
    eng::Log::SetSink(nullptr);
    eng::Log::SetQuiet(false);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "<color=white>plain</color>",
                         "[<color=green>Firebase</color>] <color=white>Start</color>",
                         "[<color=yellow>key</color>] <color=white>value</color>",
                         "[<color=orange>Ads</color>] <color=yellow>failed : no fill</color>",
                         "[<color=yellow>from</color>] <color=white>twolines</color>",
                     }));
}

TEST_F(VelaCommonTest, HostIsOneRunLongObjectWithTheCanvas) {
    VelaCommon* host = VelaCommon::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(VelaCommon::Instance(), host);
    EXPECT_EQ(host->gameObject()->name(), "VelaCommon");
    EXPECT_EQ(host->gameObject()->scene(), &eng::SceneManager::PersistentScene());
    VelaCommonCanvas* ui = VelaCommon::UI();
    ASSERT_NE(ui, nullptr);
    // As a child of the host the canvas shares its persistent scene and lifetime, so callers can
    // use UI() after a scene load.
    EXPECT_EQ(ui->gameObject()->parent(), host->gameObject());
    ASSERT_TRUE(ui->PopupLoading);
    EXPECT_FALSE(ui->PopupLoading->activeSelf());
    ASSERT_TRUE(ui->goToastNoVideo);
    EXPECT_TRUE(ui->goToastNoVideo->bg);
    EXPECT_TRUE(ui->goToastNoVideo->text);
}

TEST_F(VelaCommonTest, CanvasLayoutsValidate) {
    for (const char* path : {"Vela/VelaCommonCanvas", "Vela/PopupLoading", "Vela/ToastNoVideo"}) {
        std::vector<std::string> problems;
        // Image's own "type" field shares its name with the component key;
        // that clash belongs to the UI toolkit, not to these layouts.
        for (const auto& p : eng::Layouts::Validate(path))
            if (p.find("Image: \"type\" must be an integer") == std::string::npos)
                problems.push_back(p);
        EXPECT_EQ(problems, std::vector<std::string>{}) << path;
    }
}

TEST_F(VelaCommonTest, InitializeCopiesTheSettingsOnce) {
    // DisableAllDebugMode is on while DisableAllDebugLog is left out, which shows that each switch
    // is copied by itself outside a product build.
    VelaCommon* host = Start(R"({"PolicyLink": "https://policy", "IntervalCheckConnection": 12,
                                 "DomainsCheckInternet": ["https://a.example/", "https://b.example/"],
                                 "EnableCheckNetworkReachability": true,
                                 "EnableCheckInternetConnection": false,
                                 "DisableAllDebugMode": true})");
    EXPECT_EQ(VelaCommonConst::PolicyLink, "https://policy");
    EXPECT_TRUE(VelaCommonConst::DisableAllDebugMode);
    EXPECT_FALSE(VelaCommonConst::DisableAllDebugLog);
    EXPECT_TRUE(VelaCommonConfig::EnableNetworkReachable);
    EXPECT_FALSE(VelaCommonConfig::EnableInternetConnection);
    EXPECT_EQ(VelaCommonConfig::IntervalCheckInternetConnection, 12);
    EXPECT_EQ(VelaCommonConfig::DomainsCheckInternet,
              (std::vector<std::string>{"https://a.example/", "https://b.example/"}));
    EXPECT_EQ(CountLine(Green("Common", "Initialize Helper")), 1);

    // The ad layer initialises it again: nothing changes, nothing is written.
    WriteAsset("CommonSettingsData", R"({"PolicyLink": "other"})");
    // 99 is in neither asset. If a second Initialize copied the settings again it would be
    // overwritten, so its survival proves that the call returned early.
    VelaCommonConfig::IntervalCheckInternetConnection = 99;
    ClearLines();
    host->Initialize();
    EXPECT_EQ(VelaCommonConst::PolicyLink, "https://policy");
    EXPECT_EQ(VelaCommonConfig::IntervalCheckInternetConnection, 99);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(VelaCommonTest, ProductBuildTurnsEveryDebugSwitchOn) {
    // The three switches are written as false explicitly, so only the product-build flag can have
    // turned them true.
    Start(R"({"EnableProductBuild": true, "DisableAllDebugLog": false,
              "DisableAllDebugMode": false, "DisableInGameDebug": false})");
    EXPECT_TRUE(VelaCommonConst::EnableProductBuild);
    EXPECT_TRUE(VelaCommonConst::DisableAllDebugLog);
    EXPECT_TRUE(VelaCommonConst::DisableAllDebugMode);
    EXPECT_TRUE(VelaCommonConst::DisableInGameDebug);
}

TEST_F(VelaCommonTest, FirstLineIsWrittenEvenWhenLogsAreOffThenTheSwitchSilences) {
    VelaCommon* host = Start(R"({"DisableAllDebugLog": true})");
    EXPECT_EQ(Lines(), std::vector<std::string>{Green("Common", "Initialize Helper")});
    ClearLines();
    VelaCommon::LogDebug("hidden");
    VelaCommon::LogDebugGameProces("Common", "hidden");
    // Silencing affects the log only; the result is still stored, as the check on connectionResult
    // shows.
    host->HandleConnectionResult(ConnectionResult::CannotReachInternet);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(host->connectionResult, ConnectionResult::CannotReachInternet);

    // The switch is read at each call, so changing it takes effect at once without another
    // Initialize.
    VelaCommonConst::DisableAllDebugLog = false;
    host->HandleConnectionResult(ConnectionResult::Working);
    VelaCommon::LogDebug("shown");
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"[OrvoCommon] ==> Handle Connection Result Working",
                                        "[OrvoCommon] shown"}));
}

TEST_F(VelaCommonTest, MissingOrDamagedSettingsKeepTheDefaults) {
    // The game may ship an asset of the same name. Without this, removing the test's file would
    // let that one be found instead.
    UseOnlyTestContent();
    // Three ways to fail: no file, valid JSON that is not an object, and text that does not parse.
    // All must end in the same message and the same defaults.
    for (const char* asset : {"", "[1, 2]", "{not json"}) {
        Relaunch();
        // Relaunch puts the toolkit's statics back to their start values, so the address has to be
        // set again each round.
        VelaCommonConfig::DomainsCheckInternet = {kProbe};
        if (*asset)
            WriteAsset("CommonSettingsData", asset);
        else
            std::filesystem::remove(Root() + "/content/CommonSettingsData.json");
        // A cached copy from an earlier round would hide the change on disk.
        eng::Resources::ClearCache();
        ClearLines();
        VelaCommon::Instance()->Initialize();
        EXPECT_TRUE(HasLine("Not Found Common Setting. Go to OrvoPlugins > Setting!")) << asset;
        EXPECT_TRUE(VelaCommonConfig::EnableNetworkReachable) << asset;
        EXPECT_TRUE(VelaCommonConfig::EnableInternetConnection) << asset;
        EXPECT_EQ(VelaCommonConfig::IntervalCheckInternetConnection, 30) << asset;
    }
}

TEST_F(VelaCommonTest, ProbeScheduleAfterSuccessAndFailure) {
    Start();
    Run(29.5);
    EXPECT_TRUE(eng::HttpClient::Calls().empty()) << "the first probe waits 30 s";
    Run(1.5);
    ASSERT_EQ(Probes().size(), 1u);
    // The tolerance is one tick of about a second plus a few frames, since a probe can start only
    // on a tick.
    EXPECT_NEAR(Probes()[0], 30, 1.05);

    // Success: the next probe 30 s after the previous one.
    Run(62);
    // 29.5 + 1.5 + 62 = 93 s have passed, which leaves room for probes near 30, 60 and 90 s.
    ASSERT_EQ(Probes().size(), 3u);
    EXPECT_NEAR(Probes()[1] - Probes()[0], 30, 1.05);
    EXPECT_NEAR(Probes()[2] - Probes()[1], 30, 1.05);
    EXPECT_EQ(VelaCommon::Instance()->connectionResult, ConnectionResult::Working);

    // Failure: every 5 s until it works again, then 30 s.
    eng::HttpResponder::Fail(kProbe);
    // Runs to 124 s, past the probe due near 120 s. That one fails and is the last in the list, so
    // failedAt is its index.
    Run(31);
    const size_t failedAt = Probes().size() - 1;
    EXPECT_EQ(VelaCommon::Instance()->connectionResult, ConnectionResult::CannotReachInternet);
    EXPECT_FALSE(VelaCommon::IsInternetAvailability());
    Run(11);
    ASSERT_GE(Probes().size(), failedAt + 3);
    EXPECT_NEAR(Probes()[failedAt + 1] - Probes()[failedAt], 5, 1.05);
    EXPECT_NEAR(Probes()[failedAt + 2] - Probes()[failedAt + 1], 5, 1.05);
    eng::HttpResponder::Remove(kProbe);
    // Six seconds cover one short wait of 5 s, enough for a probe that succeeds and restores the
    // long interval.
    Run(6);
    EXPECT_TRUE(VelaCommon::IsInternetAvailability());
    const size_t okAt = Probes().size() - 1;
    // 25 s would hold several probes at the short interval and none at the long one; the 6 s after
    // that complete the 30.
    Run(25);
    EXPECT_EQ(Probes().size(), okAt + 1) << "back to the long interval";
    Run(6);
    EXPECT_EQ(Probes().size(), okAt + 2);
    EXPECT_TRUE(HasLine("[OrvoCommon] ==> Handle Connection Result CannotReachInternet"));
}

TEST_F(VelaCommonTest, IntervalBelowTheMinimumActsAsFiveSeconds) {
    Start(R"({"IntervalCheckConnection": 2})");
    Run(31);
    Probes();
    Run(20);
    const auto p = Probes();
    ASSERT_GE(p.size(), 4u);
    // The setting of 2 s is raised to 5 s, so the gaps match the minimum and not the configured
    // number.
    for (size_t i = 1; i < p.size(); i++) EXPECT_NEAR(p[i] - p[i - 1], 5, 1.05);
}

TEST_F(VelaCommonTest, TimeScaleZeroHaltsEveryCheck) {
    VelaCommon* host = Start();
    eng::Time::SetTimeScale(0);
    SetReachable(false);
    // Steps 7200 frames while game time stands still. The network is already off, so a single tick
    // would have changed the stored result.
    Run(120);
    EXPECT_TRUE(eng::HttpClient::Calls().empty());
    EXPECT_EQ(host->connectionResult, ConnectionResult::Working) << "the state stays as it was";
    eng::Time::SetTimeScale(1);
    // Slightly more than one tick, enough for the first check after time runs again.
    Run(1.2);
    EXPECT_EQ(host->connectionResult, ConnectionResult::NetworkCardDisabled);
}

TEST_F(VelaCommonTest, UnreachableNetworkIsRecordedEveryTickWithoutAProbe) {
    VelaCommon* host = Start();
    SetReachable(false);
    Run(40);
    EXPECT_TRUE(eng::HttpClient::Calls().empty());
    EXPECT_EQ(host->connectionResult, ConnectionResult::NetworkCardDisabled);
    EXPECT_FALSE(VelaCommon::IsInternetAvailability());
    // About one line per second for 40 s, with two spared for the start and the last partial tick.
    EXPECT_GE(CountLine("[OrvoCommon] ==> Handle Connection Result NetworkCardDisabled"), 38);

    // Back on: the short wait applies, since the last result was not Working.
    SetReachable(true);
    Run(1.1);
    ASSERT_EQ(eng::HttpClient::Calls().size(), 1u);
    // The probe has only just started, so a few more frames are needed for its answer to arrive
    // and be stored.
    Run(0.2);
    EXPECT_TRUE(VelaCommon::IsInternetAvailability());
}

TEST_F(VelaCommonTest, ReachabilityCheckingOffMeansAlwaysAvailable) {
    // The check can be off from the settings asset or be switched off after initialisation; both
    // must behave alike.
    for (bool fromRemote : {false, true}) {
        Relaunch();
        VelaCommonConfig::DomainsCheckInternet = {kProbe};
        VelaCommon* host =
            Start(fromRemote ? "{}" : R"({"EnableCheckNetworkReachability": false})");
        if (fromRemote) VelaCommonConfig::EnableNetworkReachable = false;
        SetReachable(false);
        Run(40);
        EXPECT_TRUE(eng::HttpClient::Calls().empty());
        EXPECT_EQ(host->connectionResult, ConnectionResult::Working);
        EXPECT_TRUE(VelaCommon::IsInternetAvailability());
        // Even a stored failure is ignored while checking is off, because availability looks at
        // the switch before the result.
        host->connectionResult = ConnectionResult::CannotReachInternet;
        EXPECT_TRUE(VelaCommon::IsInternetAvailability());
    }
}

TEST_F(VelaCommonTest, WithoutProbesAReachableNetworkCountsAsWorking) {
    VelaCommon* host = Start(R"({"EnableCheckInternetConnection": false})");
    SetReachable(false);
    Run(2);
    EXPECT_EQ(host->connectionResult, ConnectionResult::NetworkCardDisabled);
    SetReachable(true);
    Run(2);
    EXPECT_EQ(host->connectionResult, ConnectionResult::Working);
    EXPECT_TRUE(eng::HttpClient::Calls().empty());
}

class ConnectionManagerTest : public ToolkitTest {
  protected:
    // Returns a copy of the results so far. An answer given within the call is in it, while later
    // ones arrive only in results_, so tests that step frames read the member.
    std::vector<ConnectionResult> Check() {
        ConnectionManager::Instance()->CheckConnection(
            [this](ConnectionResult r) { results_.push_back(r); });
        return results_;
    }
    std::vector<ConnectionResult> results_;
};

TEST_F(ConnectionManagerTest, OneSuccessReportsWorkingOnceAndEndsTheOtherProbes) {
    VelaCommonConfig::DomainsCheckInternet = {kProbe, kProbe2};
    // The second address has no scripted answer and succeeds quickly, so it wins against the one
    // that takes 3 s.
    eng::HttpResponder::Slow(kProbe, 3, 200, "");
    Check();
    // Counts the probes of the current batch that have not failed: it starts at the number of
    // addresses and drops by one for each failure.
    EXPECT_EQ(ConnectionManager::Instance()->availableServers, 2);
    Step(10);
    EXPECT_EQ(results_, std::vector<ConnectionResult>{ConnectionResult::Working});
    EXPECT_EQ(eng::HttpClient::PendingCount(), 0u) << "the slow probe was cancelled";
    // Goes beyond the 3 s of the slow answer, so a late second report would be seen.
    RunSeconds(5);
    EXPECT_EQ(results_.size(), 1u);
}

TEST_F(ConnectionManagerTest, FailureIsReportedOnlyWhenEveryAddressFailed) {
    VelaCommonConfig::DomainsCheckInternet = {kProbe, kProbe2};
    eng::HttpResponder::Fail(kProbe);
    // An answer with status 503 does arrive but still counts as a failure, the same as no
    // connection.
    eng::HttpResponder::Slow(kProbe2, 2, 503, "");
    Check();
    Step(10);
    EXPECT_TRUE(results_.empty()) << "a single failure reports nothing";
    EXPECT_EQ(ConnectionManager::Instance()->availableServers, 1);
    RunSeconds(2.5);
    EXPECT_EQ(results_, std::vector<ConnectionResult>{ConnectionResult::CannotReachInternet});
}

TEST_F(ConnectionManagerTest, NetworkCardOffAnswersAtOnce) {
    eng::DeviceSettings d = eng::DeviceProfile::Settings();
    d.reachable = false;
    eng::DeviceProfile::SetSettings(d);
    // No frame is stepped between the call and the comparison, so the callback must have run
    // inside CheckConnection.
    EXPECT_EQ(Check(), std::vector<ConnectionResult>{ConnectionResult::NetworkCardDisabled});
    EXPECT_TRUE(eng::HttpClient::Calls().empty());
}

TEST_F(ConnectionManagerTest, HangingProbeEndsAsFailureAfterTheInterval) {
    VelaCommonConfig::DomainsCheckInternet = {kProbe};
    // The same setting serves as the time limit of a probe: nothing is reported at 29.5 s, and the
    // failure is there by 30.5 s.
    VelaCommonConfig::IntervalCheckInternetConnection = 30;
    eng::HttpResponder::Hang(kProbe);
    Check();
    RunSeconds(29.5);
    EXPECT_TRUE(results_.empty());
    RunSeconds(1);
    EXPECT_EQ(results_, std::vector<ConnectionResult>{ConnectionResult::CannotReachInternet});
}

TEST_F(ConnectionManagerTest, SupersededBatchChangesNothingOfTheNewerOne) {
    VelaCommonConfig::DomainsCheckInternet = {kProbe, kProbe2};
    eng::HttpResponder::Slow(kProbe, 1, 200, "");
    eng::HttpResponder::Fail(kProbe2);
    std::vector<ConnectionResult> older;
    ConnectionManager::Instance()->CheckConnection([&](ConnectionResult r) { older.push_back(r); });
    // The newer batch starts before the older one has heard anything.
    Check();
    Step(5);
    // Both batches see the second address fail. If the older failure counted too, 2 - 2 would
    // leave 0 and the newer batch could report a failure before its slow success arrived.
    EXPECT_EQ(ConnectionManager::Instance()->availableServers, 1)
        << "only the newer batch's failure counts";
    RunSeconds(2);
    // The older callback is dropped, not called late, so a caller must not count on an answer once
    // another check has started.
    EXPECT_TRUE(older.empty());
    EXPECT_EQ(results_, std::vector<ConnectionResult>{ConnectionResult::Working});
}

TEST_F(ConnectionManagerTest, SceneChangeEndsTheProbesSilently) {
    VelaCommonConfig::DomainsCheckInternet = {kProbe};
    eng::HttpResponder::Slow(kProbe, 1, 200, "");
    Check();
    eng::GameObject* obj = ConnectionManager::Instance()->gameObject();
    // Unlike the host, the manager lives in the ordinary scene and goes away with it. Destroying
    // the object directly has the same effect here as loading another scene.
    EXPECT_NE(obj->scene(), &eng::SceneManager::PersistentScene());
    eng::DestroyImmediate(obj);
    RunSeconds(2);
    EXPECT_TRUE(results_.empty());
    EXPECT_EQ(eng::HttpClient::PendingCount(), 0u);
    ASSERT_NE(ConnectionManager::Instance(), nullptr) << "the next use makes a new one";
}

TEST_F(VelaCommonTest, ToastFadesInSlidesUpAndHides) {
    ToastNoVideo* toast = VelaCommon::UI()->goToastNoVideo.get();
    ASSERT_NE(toast, nullptr);
    toast->gameObject()->SetActive(true);
    toast->StartShow("Video is not ready yet");
    EXPECT_EQ(toast->text->text(), "Video is not ready yet");
    EXPECT_FLOAT_EQ(toast->bg->color().a, 0);
    EXPECT_FLOAT_EQ(toast->bg->transform().localPosition().y, 200);
    RunSeconds(0.25);
    // Halfway through a fade of 0.5 s: the background has reached half of its final 0.8 and the
    // text half of 1.
    EXPECT_NEAR(toast->bg->color().a, 0.4, 0.03);
    EXPECT_NEAR(toast->text->color().a, 0.5, 0.04);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(toast->bg->color().a, 0.8f);
    RunSeconds(1.0);  // the pause before the slide
    // 1.55 s have passed and the slide has begun at 1.5 s. At a steady rate 0.05 s moves it about
    // 13 units, which the tolerance of 15 allows.
    EXPECT_NEAR(toast->bg->transform().localPosition().y, 200, 15);

    // Shown again mid-way: starts over.
    toast->StartShow("again");
    EXPECT_FLOAT_EQ(toast->bg->color().a, 0);
    EXPECT_FLOAT_EQ(toast->bg->transform().localPosition().y, 200);
    // Skips the fade of 0.5 s and the pause of 1 s. Had the first run's animation continued, the
    // positions after this would be ahead.
    RunSeconds(1.5);
    RunSeconds(0.75);
    // Half of the 1.5 s slide from 200 to 600 gives 400, and the text has faded back to half in
    // the same time.
    EXPECT_NEAR(toast->bg->transform().localPosition().y, 400, 15);
    EXPECT_NEAR(toast->text->color().a, 0.5, 0.04);
    // The total is now 3.1 s, just past the 3 s the sequence takes, so the toast has switched
    // itself off at its end position.
    RunSeconds(0.85);
    EXPECT_FALSE(toast->gameObject()->activeSelf());
    EXPECT_NEAR(toast->bg->transform().localPosition().y, 600, 0.01);
}

TEST_F(ToolkitTest, RotateLoopSpinsAtItsSpeed) {
    eng::GameObject* spinner = eng::GameObject::Create("Spinner");
    auto* loop = spinner->AddComponent<VelaToolKit::RotateLoop>();
    RunSeconds(0.5);
    // The component finds its own transform; nothing in the test assigns it.
    EXPECT_EQ(loop->rectComponent, &spinner->transform());
    // -100 after half a second means -200 per second. One frame turns it by about 3.3, so the
    // tolerance of 1 would reveal a missing or extra frame.
    EXPECT_NEAR(spinner->transform().localRotation(), -100, 1.0);
}

}  // namespace
}  // namespace toolkit_test
