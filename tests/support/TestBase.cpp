/*
 * Gives each test a fresh process state and its own folder, and drives the main loop for it. SetUp
 * creates the folder, captures the log, resets the shared state and then opens the store; TearDown
 * resets again before closing the store and deleting the folder. Relaunch uses the same reset but
 * keeps the store and folder. The frame helpers step the engine, while the remaining ones read
 * recorded events and captured lines.
 */
#include "tests/support/TestBase.h"

#include <stdlib.h>

#include <filesystem>
#include <variant>

#include "ads/Advertisements.h"
#include "ads/SupportedAdvertisers.h"
#include "foundation/GameHost.h"
#include "editor/TemplatePortrait.h"
#include "foundation/Data.h"
#include "foundation/PopupError.h"
#include "foundation/SeamlessData.h"
#include "foundation/StartupSignals.h"
#include "foundation/Wallet.h"
#include "platform/Engine.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/services/Services.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Touch.h"
#include "services/AndroidUtil.h"
#include "services/VelaCommon.h"
#include "services/VelaCommonConfig.h"
#include "services/VelaCommonConst.h"
#include "services/VelaFirebase.h"
#include "startup/FireBaseController.h"

namespace testsupport {
namespace {

using VelaToolKit::SupportedAdvertisers;

// What the process had before the first test changed anything.
struct Initial {
    // SetAdapterFactory hands back the factory it replaces, so reading the original also clears
    // it; ResetProcessState must install it again.
    Advertisements::AdapterFactory admob =
        Advertisements::SetAdapterFactory(SupportedAdvertisers::Admob, nullptr);
    Advertisements::AdapterFactory appLovin =
        Advertisements::SetAdapterFactory(SupportedAdvertisers::AppLovin, nullptr);
    int framesToLoad = eng::SceneManager::framesToLoad;
};

const Initial& Process() {
    // Built on the first call only, so later resets get the same starting values whatever a test
    // has changed since.
    static const Initial initial;
    return initial;
}

}  // namespace

void ResetProcessState() {
    // Must come before anything is reset, or the first call would record values already altered.
    const Initial& initial = Process();
    eng::Engine::Get().Reset();
    eng::MainThread::Clear();
    eng::Time::SetRealClockSimulated(true);
    eng::Time::Reset();
    eng::Time::SetTimeScale(1);
    eng::SceneManager::ClearRegistry();
    eng::SceneManager::framesToLoad = initial.framesToLoad;
    eng::WallClock::UseSystem();
    eng::WallClock::SetFollowFrames(true);
    eng::Services::ResetAll();
    eng::Services::SetWindowMode(false);
    eng::Input::Reset();
    eng::EventSystem::Reset();
    eng::Screen::Reset();
    eng::Audio::ClearPlayed();
    eng::Audio::ClearCache();
    eng::Random::Reset();
    eng::Paths::SetContentDirs({});  // the build's folders
    eng::Paths::SetPicturesDir("");
    eng::Resources::ClearCache();

    // The game's process-long state.
    Advertisements::ResetForTests();
    // Needed on the first reset too, since taking the Initial snapshot left both factories null.
    Advertisements::SetAdapterFactory(SupportedAdvertisers::Admob, initial.admob);
    Advertisements::SetAdapterFactory(SupportedAdvertisers::AppLovin, initial.appLovin);
    VelaFirebase::ResetForTests();
    VelaCommon::ResetForTests();
    VelaCommonConst::ResetForTests();
    VelaCommonConfig::ResetForTests();
    AndroidUtil::activity.reset();
    StartupSignals::OnRemoteFetchDoneEvent.Clear();
    FireBaseController::markGoTo = nullptr;
    PopupError::OnCloseInBattle.Clear();
    SeamlessData::SetLaunchNumberSource(nullptr);
    GameHost::Fake(nullptr);
    TemplatePortrait::ClearCache();
    Wallet::BalanceChanged.Clear();
    Data::ResetForTests();
    // An observer left by a test may refer to locals that no longer exist.
    eng::PlayerPrefs::SetWriteObserver(nullptr);
}

void TestBase::SetUp() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "dollivo-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so tmpl then holds the folder's real name.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    ASSERT_TRUE(eng::MakeDirs(DataDir(), 0700));
    eng::Paths::SetDataDir(DataDir());
    eng::Log::SetQuiet(true);
    // Set ahead of the reset, so lines logged during it are captured too. The sink holds this, so
    // TearDown has to remove it before the fixture is destroyed.
    eng::Log::SetSink([this](eng::LogLevel level, std::string_view line) {
        log_.push_back({level, std::string(line)});
        lines_.emplace_back(line);
        // Called last, so an override already finds the line in CapturedLog and LogLines.
        OnLog(level, line);
    });
    ResetProcessState();
    if (openPrefs_) ASSERT_TRUE(eng::PlayerPrefs::Open(DataDir() + "/prefs.db"));
}

void TestBase::TearDown() {
    ResetProcessState();
    eng::PlayerPrefs::Close();
    eng::Log::SetSink(nullptr);
    eng::Log::SetQuiet(false);
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing, so leftover
    // files don't fail the test.
    std::filesystem::remove_all(root_, ec);
}

void TestBase::Relaunch() {
    // The machine's clock goes on from where the last run left it.
    const bool fixed = eng::WallClock::IsFixed();
    // Read before ResetProcessState, which puts the wall clock back on system time. A clock fixed
    // at 1000 with offset 3600 is fixed at the same pair again; one that wasn't fixed stays on
    // system time.
    const double now = eng::WallClock::UnixNow();
    const int offset = eng::WallClock::UtcOffsetSeconds();
    ResetProcessState();
    if (fixed) eng::WallClock::SetFixed(now, offset);
}

void TestBase::Frames(int n) {
    for (int i = 0; i < n; i++) eng::Engine::Get().Step(kFrame);
}

void TestBase::RunSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.33 s is 19.8 frames, which becomes 20.3 and runs
    // 20, where plain truncation would run 19.
    Frames(int(seconds * 60 + 0.5));
}

void TestBase::RunGameTime(double seconds) {
    eng::Engine::Get().RunFor(seconds, kFrame);
}

int TestBase::RunUntil(const std::function<bool()>& done, int max) {
    for (int i = 1; i <= max; i++) {
        Frames(1);
        // Tested only after a frame, so a condition that already holds still costs one frame and
        // returns 1, never 0.
        if (done()) return i;
    }
    return -1;
}

void TestBase::Tap(std::string_view path) {
    // TapPath returns an error text, empty when the tap worked. EXPECT records the failure and
    // lets the test go on.
    const std::string error = eng::TapPath(path);
    EXPECT_EQ(error, "") << "tap " << path;
}

std::vector<eng::AnalyticsEvent> TestBase::EventsNamed(std::string_view name) {
    std::vector<eng::AnalyticsEvent> out;
    for (const eng::AnalyticsEvent& e : eng::FirebaseAnalytics::Events())
        if (e.name == name) out.push_back(e);
    return out;
}

std::string TestBase::Param(const eng::AnalyticsEvent& e, std::string_view name) {
    const eng::AnalyticsParameter* p = e.Find(name);
    if (!p) return "<missing>";
    // get_if yields null when the value holds another type, which keeps a wrong kind apart from a
    // missing parameter.
    const auto* s = std::get_if<std::string>(&p->value);
    return s ? *s : "<not text>";
}

std::vector<std::string> TestBase::LinesOf(eng::LogLevel level) const {
    std::vector<std::string> out;
    for (const LoggedLine& l : log_)
        if (l.level == level) out.push_back(l.text);
    return out;
}

bool TestBase::Logged(std::string_view text) const {
    // Looks within single lines, so text spanning two log calls isn't found.
    for (const LoggedLine& l : log_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

void TestBase::ClearLog() {
    // Both lists are emptied together because lines_ repeats the texts of log_ index for index.
    log_.clear();
    lines_.clear();
}

}  // namespace testsupport
