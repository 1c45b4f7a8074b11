/*
 * Tests the start-up service end to end against fake platform services: counting sessions and
 * active days, when its two start events fire, and the one-time notification permission request. A
 * test usually sets the clock, stored preferences, settings or server text first, then boots and
 * steps frames until the remote sequence reports done. It then reads the recorded analytics
 * events, Adjust tokens, log lines and stored record. Preferences outlive a relaunch, so several
 * tests chain launches whose results depend on the ones before. The fixture's recorded lists of
 * raised events tell whether something fired inside the initialising call or on a later frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/services/Adjust.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/FirebaseAnalytics.h"
#include "platform/services/FirebaseApp.h"
#include "platform/services/FirebaseMessaging.h"
#include "platform/services/HttpResponder.h"
#include "services/VelaAdjust.h"
#include "services/VelaAnalytics.h"
#include "services/VelaCommonConst.h"
#include "services/VelaFirebase.h"
#include "services/VelaFirebaseData.h"
#include "services/VelaLevelTracking.h"
#include "services/VelaRemoteConfig.h"

namespace toolkit_test {
namespace {

using eng::FirebaseAnalytics;
using eng::PlayerPrefs;
using VelaToolKit::VelaFirebaseData;

// Names come out in logging order, so comparing the whole vector catches a wrong order, a missing
// event and an extra one together.
std::vector<std::string> FirebaseEventNames() {
    std::vector<std::string> out;
    for (const auto& e : FirebaseAnalytics::Events()) out.push_back(e.name);
    return out;
}

std::vector<std::string> AdjustTokens() {
    std::vector<std::string> out;
    for (const auto& e : eng::Adjust::Events()) out.push_back(e.token);
    return out;
}

// Returns -999 for a missing parameter, a value no test here expects, so a lost parameter fails as
// a plain mismatch. A parameter of another type makes std::get throw instead of being converted.
int64_t IntParam(const eng::AnalyticsEvent& e, const std::string& name) {
    const auto* p = e.Find(name);
    return p ? std::get<int64_t>(p->value) : -999;
}

// Gives the first event with that name, or null. The pointer refers to the recorded event and not
// to a copy, so read it before stepping on or launching again.
const eng::AnalyticsEvent* FindEvent(const std::string& name) {
    for (const auto& e : FirebaseAnalytics::Events())
        if (e.name == name) return &e;
    return nullptr;
}

// Adds repeatable launches to the tracking fixture. Launch leaves the record unsaved; a test that
// needs it in the next launch sends a pause or quit itself.
class VelaFirebaseTest : public TrackingTest {
  protected:
    // One launch on the current wall clock: boot, run until the remote
    // sequence is done, then pause (which saves the record).
    VelaFirebase* Launch(const std::string& settings = DefaultSettings(),
                         const std::string& server = "") {
        Relaunch();
        // Both lists have to be emptied before the wait below. An entry left from the previous
        // launch would satisfy StepUntil at once, and the test would look at a half-started
        // service.
        initialized_.clear();
        fetchDone_.clear();
        if (!server.empty()) SetServer(server);
        Boot(settings);
        StepUntil([this] { return !fetchDone_.empty(); });
        // Two extra frames let work that follows the fetch-done event settle before a test looks
        // at the results.
        Step(2);
        return VelaFirebase::instance.get();
    }
    // The offset is in seconds east of UTC: -5 * 3600 shows up as -05:00 in the stored date.
    void SetClock(double unix, int offset = kOffset) { eng::WallClock::SetFixed(unix, offset); }
    std::string Stored() const { return PlayerPrefs::GetString("VelaFirebaseUserActive"); }
};

TEST_F(VelaFirebaseTest, FirstLaunchCountsSessionOneDayZeroAndSendsTheFirstOpenEvents) {
    VelaFirebase* fb = Launch();
    ASSERT_TRUE(fb->userActiveData);
    EXPECT_EQ(fb->userActiveData->UserActiveSession, 1);
    EXPECT_EQ(fb->userActiveData->UserActiveDay, 0);
    EXPECT_TRUE(fb->IsUserFirstOpen);
    // The first launch counts as a day change although the day number stays 0, so this flag alone
    // does not mean that a day event was sent.
    EXPECT_TRUE(fb->IsUserActiveDayChange);
    EXPECT_EQ(FirebaseEventNames(),
              (std::vector<std::string>{"loading_start", "campaign_first_open",
                                        "campaign_session_1", "general_user_active"}))
        << "no day event for day 0";
    const auto* active = FindEvent("general_user_active");
    ASSERT_NE(active, nullptr);
    // Pins the number and order of the parameters as well as their values: day comes first, then
    // session.
    ASSERT_EQ(active->params.size(), 2u);
    EXPECT_EQ(active->params[0].name, "day");
    EXPECT_EQ(active->params[1].name, "session");
    EXPECT_EQ(IntParam(*active, "day"), 0);
    EXPECT_EQ(IntParam(*active, "session"), 1);
    EXPECT_EQ(FirebaseAnalytics::UserProperty("day_count"), "day_0");
    EXPECT_EQ(FirebaseAnalytics::UserProperty("session_count"), "session_1");
    EXPECT_EQ(VelaFirebaseData::propertyDay(), 0);
    EXPECT_EQ(VelaFirebaseData::propertySession(), 1);
    EXPECT_TRUE(HasLine(White("[User Active] Session 1, Day 0")));

    // Nothing is stored until the application pauses.
    EXPECT_FALSE(PlayerPrefs::HasKey("VelaFirebaseUserActive"));
    // A pause message carrying false is a resume and must not write. The next one, carrying true,
    // is what saves the record.
    eng::Engine::Get().SendPause(false);
    EXPECT_FALSE(PlayerPrefs::HasKey("VelaFirebaseUserActive"));
    eng::Engine::Get().SendPause(true);
    // Comparing the full text fixes the key names, their order and the date form: local midnight
    // of the active day with its UTC offset, not the moment of launch.
    EXPECT_EQ(
        Stored(),
        R"({"UserActiveSession":1,"UserActiveDay":0,"LastActiveDateTime":"2024-05-02T00:00:00+07:00"})");
}

// The rows form one history: each launch loads what the row before it saved, so reordering or
// removing a row changes the numbers expected in later ones.
TEST_F(VelaFirebaseTest, LaterLaunchesCountSessionsAndOneDayPerNewDate) {
    // A stored text without an offset matches as a prefix, leaving the offset open for that row.
    // The first and last rows spell it out.
    struct Case {
        const char* what;
        double unix;
        int offset;
        int session, day;
        bool dayEvent;
        const char* stored;  // the day kept afterwards
    };
    const double day = 86400;
    // Days count distinct later dates, not elapsed time: going from 3 May to 8 May raises the day
    // from 1 to 2. Back on 4 May the session still counts, but the day stays 2 and 8 May is kept.
    // In the new zone, 10 hours pass while the offset drops by 12, so the local clock reads 2
    // hours earlier than in the "five days on" row, still on 8 May.
    const Case cases[] = {
        {"first", kNow, kOffset, 1, 0, false, "2024-05-02T00:00:00+07:00"},
        {"same day", kNow + 3 * 3600, kOffset, 2, 0, false, "2024-05-02T00:00:00"},
        {"next day", kNow + day, kOffset, 3, 1, true, "2024-05-03T00:00:00"},
        {"five days on", kNow + 6 * day, kOffset, 4, 2, true, "2024-05-08T00:00:00"},
        {"clock set back", kNow + 2 * day, kOffset, 5, 2, false, "2024-05-08T00:00:00"},
        // Flying west: still 8 May in the new zone, not a new day.
        {"new time zone", kNow + 6 * day + 10 * 3600, -5 * 3600, 6, 2, false,
         "2024-05-08T00:00:00"},
        {"next day there", kNow + 7 * day + 10 * 3600, -5 * 3600, 7, 3, true,
         "2024-05-09T00:00:00-05:00"},
    };
    for (const Case& c : cases) {
        SetClock(c.unix, c.offset);
        VelaFirebase* fb = Launch();
        EXPECT_EQ(fb->userActiveData->UserActiveSession, c.session) << c.what;
        EXPECT_EQ(fb->userActiveData->UserActiveDay, c.day) << c.what;
        // The first session is the exception: the flag is set there without a day event.
        EXPECT_EQ(fb->IsUserActiveDayChange, c.dayEvent || c.session == 1) << c.what;
        const std::string dayEvent = "campaign_day_" + std::to_string(c.day);
        EXPECT_EQ(FindEvent(dayEvent) != nullptr, c.dayEvent) << c.what;
        EXPECT_EQ(FindEvent("campaign_first_open") != nullptr, c.session == 1) << c.what;
        const std::string sessionEvent = "campaign_session_" + std::to_string(c.session);
        // Session events stop after the fifth, so sessions 6 and 7 must be counted in the record
        // without sending one.
        EXPECT_EQ(FindEvent(sessionEvent) != nullptr, c.session <= 5) << c.what;
        // Quitting saves the record just as pausing does. Without it the next row would load the
        // older record and its session number would be one too low.
        eng::Engine::Get().SendQuit();
        EXPECT_NE(Stored().find(c.stored), std::string::npos) << c.what << ": " << Stored();
    }
}

// The first launch saves session 1. The second counts 2 in memory but is dropped, so the third
// loads 1 again and arrives at 2, not 3.
TEST_F(VelaFirebaseTest, LaunchEndingWithoutPauseOrQuitIsNotKept) {
    Launch();
    eng::Engine::Get().SendPause(true);
    Launch();  // no pause, no quit
    VelaFirebase* fb = Launch();
    EXPECT_EQ(fb->userActiveData->UserActiveSession, 2);
}

TEST_F(VelaFirebaseTest, DamagedOrWronglyTypedRecordStartsAFreshOne) {
    // One bad field discards the whole record rather than being patched: a number given as text, a
    // negative day, a date that cannot be parsed, 30 February, or a fractional session. A usable
    // count beside it, such as session 3, is lost too.
    for (const char* text :
         {"{oops", "[1,2]", "", R"({"UserActiveSession":"3","UserActiveDay":1})",
          R"({"UserActiveSession":3,"UserActiveDay":-1})",
          R"({"UserActiveSession":3,"UserActiveDay":1,"LastActiveDateTime":"yesterday"})",
          R"({"UserActiveSession":3,"UserActiveDay":1,"LastActiveDateTime":"2024-02-30T00:00:00"})",
          R"({"UserActiveSession":3.5,"UserActiveDay":1})"}) {
        // Must be written before the launch, because the record is loaded during boot. Launch does
        // not save, so each round starts from its own text.
        PlayerPrefs::SetString("VelaFirebaseUserActive", text);
        VelaFirebase* fb = Launch();
        EXPECT_EQ(fb->userActiveData->UserActiveSession, 1) << text;
        EXPECT_EQ(fb->userActiveData->UserActiveDay, 0) << text;
        EXPECT_TRUE(fb->IsUserFirstOpen) << text;
        EXPECT_NE(FindEvent("campaign_first_open"), nullptr) << text;
    }
    // A record written by another writer in the same form reads back.
    PlayerPrefs::SetString(
        "VelaFirebaseUserActive",
        R"({"UserActiveSession":9,"UserActiveDay":4,"LastActiveDateTime":"2024-05-01T00:00:00.0000000+07:00"})");
    // The launch falls on 2 May and the record says 1 May, so session 9 becomes 10 and day 4
    // becomes 5. The seven fractional digits in the time must not make the record count as
    // damaged.
    VelaFirebase* fb = Launch();
    EXPECT_EQ(fb->userActiveData->UserActiveSession, 10);
    EXPECT_EQ(fb->userActiveData->UserActiveDay, 5);
    EXPECT_FALSE(fb->IsUserFirstOpen);
}

TEST_F(VelaFirebaseTest, InitializeRunsOncePerProcess) {
    Boot();
    VelaFirebase* fb = VelaFirebase::Instance();
    // Boot has already initialised the service. This second call must not add components, count
    // another session or repeat the dependency check.
    fb->Initialize();
    EXPECT_EQ(fb->gameObject()->GetComponents<VelaAnalytics>().size(), 1u);
    EXPECT_EQ(fb->userActiveData->UserActiveSession, 1);
    EXPECT_EQ(eng::FirebaseApp::CheckCount(), 1);
    // The static accessors must lead to the same objects the service holds in its fields,
    // otherwise callers would configure one instance and use another.
    EXPECT_EQ(VelaFirebase::Analytics(), fb->analytics.get());
    EXPECT_EQ(VelaAnalytics::Instance(), fb->analytics.get());
    EXPECT_EQ(VelaToolKit::VelaRemoteConfig::Instance(), fb->remoteConfig.get());
    EXPECT_EQ(VelaToolKit::VelaAdjust::Instance(), fb->adjust.get());
    EXPECT_EQ(VelaLevelTracking::Instance(), fb->levelTracking.get());
    EXPECT_EQ(fb->gameObject()->name(), "VelaFirebase");
}

TEST_F(VelaFirebaseTest, ComponentsTakeTheirSwitchesFromTheSettings) {
    std::string settings = DefaultSettings();
    // The 20 is the length of the text searched for and has to change with it. If the settings no
    // longer contain that text, replace throws std::out_of_range, so the test cannot quietly run
    // on unchanged settings.
    settings.replace(settings.find("\"enableAdjust\": true"), 20, "\"enableAdjust\": false");
    Boot(settings);
    VelaFirebase* fb = VelaFirebase::Instance();
    EXPECT_TRUE(fb->analytics->EnableAnalytics);
    EXPECT_TRUE(fb->analytics->EnableDebug);
    EXPECT_TRUE(fb->remoteConfig->EnableRemoteConfig);
    EXPECT_TRUE(fb->remoteConfig->EnableDebug);
    EXPECT_FALSE(fb->adjust->EnableAdjust);
    EXPECT_TRUE(fb->adjust->enableDebug);
    // The event-to-token table is loaded even with Adjust switched off, so tokens can still be
    // looked up.
    ASSERT_EQ(fb->adjust->customAdjustEvents.size(), 4u);
    EXPECT_EQ(fb->adjust->GetToken("item_unlock"), "tok_unlock");
    EXPECT_FALSE(fb->levelTracking->eventLevelPlay.has_value());
}

TEST_F(VelaFirebaseTest, DebugLinesNeedDebugModeAndToolkitLogsOn) {
    // The default settings turn debugging on, as the previous test shows. DisableAllDebugLog in
    // the second text overrides that, leaving enableDebug false.
    Boot(DefaultSettings(), R"({"DisableAllDebugLog": true})");
    StepUntil([this] { return !fetchDone_.empty(); });
    EXPECT_FALSE(VelaFirebase::Instance()->enableDebug);
    // Of the toolkit's lines only the host's first one and the two ungated
    // remote-config lines remain.
    for (const auto& l : Lines())
        if (l.find("<color=") != std::string::npos || l.find("[OrvoCommon]") != std::string::npos)
            EXPECT_TRUE(l == Green("Common", "Initialize Helper") ||
                        l == Green("Remote Config", "Import default data") ||
                        l == Green("Remote Config", "Set Real Time remote"))
                << l;
    // The loop above would also pass on an empty log, so this line proves that something was
    // recorded.
    EXPECT_TRUE(HasLine(Green("Remote Config", "Import default data")));
}

// ---- the firing table, road by road ----

TEST_F(VelaFirebaseTest, FirebaseOffRaisesBothEventsInsideInitialize) {
    std::string settings = DefaultSettings();
    settings.replace(settings.find("\"enableFirebase\": true"), 22, "\"enableFirebase\": false");
    Boot(settings);
    EXPECT_EQ(firedInside_, (std::vector<std::string>{"initialized", "fetchDone"}));
    ASSERT_EQ(initialized_.size(), 1u);
    EXPECT_FALSE(initialized_[0].value);
    VelaFirebase* fb = VelaFirebase::Instance();
    EXPECT_FALSE(fb->remoteConfig->IsFetchSuccess);
    // Done and success are separate: the sequence counts as finished here although nothing was
    // fetched.
    EXPECT_TRUE(fb->remoteConfig->IsFetchDone);
    EXPECT_EQ(eng::FirebaseApp::CheckCount(), 0);
    // The custom list still holds the asset's texts.
    EXPECT_TRUE(fb->remoteConfig->GetBoolCustomConfig("show_random_box"));

    // A subscriber that comes after the call hears nothing, ever.
    int late = 0;
    fb->OnRemoteFetchDoneEvent.Add([&] { late++; });
    RunSeconds(10);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(fetchDone_.size(), 1u);
    // Events reached Adjust only.
    EXPECT_TRUE(FirebaseAnalytics::Events().empty());
    EXPECT_EQ(AdjustTokens(), (std::vector<std::string>{"tok_first", "tok_active"}));
}

TEST_F(VelaFirebaseTest, FailedDependencyCheckRaisesBothOnLaterSteps) {
    eng::FirebaseApp::SetDependencyResult(eng::DependencyStatus::UnavailableMissing, 3);
    Boot();
    // Unlike the switched-off case, nothing may fire inside the call, which leaves callers time to
    // subscribe after Initialize returns.
    EXPECT_TRUE(firedInside_.empty());
    StepUntil([this] { return !fetchDone_.empty(); });
    ASSERT_EQ(initialized_.size(), 1u);
    EXPECT_FALSE(initialized_[0].value);
    EXPECT_GT(initialized_[0].frame, bootFrame_);
    ASSERT_EQ(fetchDone_.size(), 1u);
    // Fetch-done may share a frame with initialized but must not come before it.
    EXPECT_GE(fetchDone_[0], initialized_[0].frame);
    VelaFirebase* fb = VelaFirebase::Instance();
    EXPECT_FALSE(fb->remoteConfig->IsFetchSuccess);
    EXPECT_FALSE(fb->analytics->IsFirebaseInitialized);
    EXPECT_TRUE(HasLine(White("Could not resolve all Firebase dependencies: UnavailableMissing")));
    EXPECT_TRUE(HasLine(Green("Firebase", "Firebase Initialized: False")));
    // Running on for ten seconds shows that neither event is raised a second time and that no
    // held-back events reach Firebase late.
    RunSeconds(10);
    EXPECT_TRUE(FirebaseAnalytics::Events().empty()) << "Firebase Analytics stays idle";
    EXPECT_EQ(fetchDone_.size(), 1u);
    EXPECT_EQ(initialized_.size(), 1u);
}

TEST_F(VelaFirebaseTest, SuccessfulCheckThenOfflineProbe) {
    // The connectivity probe gets no answer at all, so its timeout has to end the wait.
    eng::HttpResponder::Hang(kProbe);
    Boot();
    StepUntil([this] { return !initialized_.empty(); });
    ASSERT_EQ(initialized_.size(), 1u);
    EXPECT_TRUE(initialized_[0].value);
    EXPECT_GT(initialized_[0].frame, bootFrame_);
    const int64_t initFrame = initialized_[0].frame;
    // Stops just short of the five-second limit to show that the sequence does not give up early.
    RunSeconds(4.8);
    EXPECT_TRUE(fetchDone_.empty()) << "the probe waits up to 5 s";
    StepUntil([this] { return !fetchDone_.empty(); });
    ASSERT_EQ(fetchDone_.size(), 1u);
    // Frames run at 60 per second, so about 300 frames are expected between the two events, with
    // 12 frames of tolerance.
    EXPECT_NEAR(double(fetchDone_[0] - initFrame) / 60.0, 5.0, 0.2);
    // Being offline still sets the success flag, whereas a failed fetch clears it. The flag
    // therefore does not prove that values came from the server.
    EXPECT_TRUE(VelaFirebase::Instance()->remoteConfig->IsFetchSuccess);
    EXPECT_TRUE(HasLine(White("RemoteConfig error with no internet!")));
    EXPECT_TRUE(HasLine(Green("Firebase", "Firebase Initialized: True")));
    RunSeconds(5);
    EXPECT_EQ(fetchDone_.size(), 1u);
}

TEST_F(VelaFirebaseTest, SuccessfulCheckAndFetchFinishWithTheActivation) {
    SetServer(R"({"interval_random_box": "45"})");
    Boot();
    StepUntil([this] { return !fetchDone_.empty(); });
    ASSERT_EQ(initialized_.size(), 1u);
    EXPECT_TRUE(initialized_[0].value);
    EXPECT_GT(fetchDone_[0], initialized_[0].frame);
    VelaFirebase* fb = VelaFirebase::Instance();
    EXPECT_TRUE(fb->remoteConfig->IsFetchSuccess);
    // The server sends the number as text, "45", and the integer getter has to convert it.
    EXPECT_EQ(fb->remoteConfig->GetIntCustomConfig("interval_random_box"), 45);
    RunSeconds(3);
    EXPECT_EQ(fetchDone_.size(), 1u);
}

TEST_F(VelaFirebaseTest, FailedFetchFinishesAtOnceWithoutSuccess) {
    // No server address: the fetch fails.
    Boot();
    StepUntil([this] { return !fetchDone_.empty(); });
    VelaFirebase* fb = VelaFirebase::Instance();
    EXPECT_TRUE(initialized_.at(0).value);
    EXPECT_FALSE(fb->remoteConfig->IsFetchSuccess);
    // After a failed fetch the getters still answer, here with the default value.
    EXPECT_EQ(fb->remoteConfig->GetStringCustomConfig("session_show_rate"), "2_5_8");
    RunSeconds(3);
    EXPECT_EQ(fetchDone_.size(), 1u);
}

TEST_F(VelaFirebaseTest, InitializedHandlersRunBeforeAnalyticsIsMarkedInitialised) {
    // The assets are written by hand instead of through Boot, because the handler is to be added
    // between Initialize and the first step. They must exist before Initialize reads them.
    WriteAsset("CommonSettingsData",
               std::string(R"({"DomainsCheckInternet": [")") + kProbe + "\"]}");
    WriteAsset("FirebaseSettingsData", DefaultSettings());
    VelaFirebase* fb = VelaFirebase::Instance();
    fb->Initialize();
    // Subscribing after Initialize works because the event fires on a later step. The handler logs
    // while analytics is not yet marked initialised, so Firebase drops the event but Adjust
    // receives it, ahead of the launch's own tokens.
    fb->OnFirebaseInitializedEvent.Add([fb](bool) { fb->analytics->LogEvent("item_unlock"); });
    StepUntil([fb] { return fb->remoteConfig->IsFetchDone; });
    EXPECT_EQ(FindEvent("item_unlock"), nullptr);
    EXPECT_EQ(AdjustTokens().front(), "tok_unlock");
}

TEST_F(VelaFirebaseTest, ThrowingSubscriberDoesNotStallTheStart) {
    VelaFirebase* fb = VelaFirebase::Instance();
    // Added before Boot, so the exception is thrown while the start sequence is raising the event.
    // The sequence has to carry on to fetch-done all the same.
    fb->OnFirebaseInitializedEvent.Add([](bool) { throw std::runtime_error("bridge failed"); });
    Boot();
    StepUntil([this] { return !fetchDone_.empty(); }, 600);
    EXPECT_EQ(fetchDone_.size(), 1u);
    EXPECT_TRUE(fb->IsCheckDependencyFirebaseDone);
}

TEST_F(VelaFirebaseTest, MessagingHooksLogTheSenderButNeverTheToken) {
    Boot();
    StepUntil([this] { return !fetchDone_.empty(); });
    eng::FirebaseMessaging::InjectMessage({"sender-42", "m1", {{"battle", "1"}}});
    Step(3);
    const std::string token = eng::FirebaseMessaging::Token();
    // An empty token would make the final check meaningless, so the test stops here without one.
    ASSERT_FALSE(token.empty());
    EXPECT_TRUE(HasLine(Green("Firebase Messaging", "Initialize done")));
    EXPECT_TRUE(HasLine(White("Received Registration Token")));
    EXPECT_TRUE(HasLine(White("Received a new message from: sender-42")));
    // The log may say that a token arrived but must not contain its text anywhere.
    EXPECT_FALSE(Mentions(token));
}

// ---- notification permission ----

class PermissionTest : public VelaFirebaseTest {
  protected:
    // Starts from the current device settings and replaces three fields, leaving the others alone.
    // The tests call it after Launch and before Ask.
    void Device(int api, eng::PermissionAnswer answer = eng::PermissionAnswer::Grant,
                bool android = true) {
        eng::DeviceSettings d = eng::DeviceProfile::Settings();
        d.apiLevel = api;
        d.permission = answer;
        d.android = android;
        eng::DeviceProfile::SetSettings(d);
    }
    void Ask() {
        VelaFirebase::instance->RequestNotificationPermissionsAndroid13();
        // The answer arrives through a callback, so a few frames must pass before its events and
        // log lines can be checked.
        Step(3);
    }
};

TEST_F(PermissionTest, AskedOncePerInstallAndAnswered) {
    for (auto answer : {eng::PermissionAnswer::Grant, eng::PermissionAnswer::Deny}) {
        // Clearing the preferences stands for a fresh install. Otherwise the mark left by the
        // Grant round would keep the Deny round from asking.
        PlayerPrefs::DeleteAll();
        Launch();
        Device(34, answer);
        Ask();
        ASSERT_EQ(eng::DeviceProfile::PermissionRequests().size(), 1u);
        EXPECT_EQ(eng::DeviceProfile::PermissionRequests()[0].permission,
                  "android.permission.POST_NOTIFICATIONS");
        // The mark is set whatever the answer, so a refusal is not followed by another request.
        EXPECT_TRUE(VelaFirebaseData::requestPermissionAndroid13());
        EXPECT_NE(FindEvent("permission_view"), nullptr);
        const bool granted = answer == eng::PermissionAnswer::Grant;
        EXPECT_EQ(FindEvent("allow_access_click") != nullptr, granted);
        EXPECT_EQ(FindEvent("not_allow_click") != nullptr, !granted);
        EXPECT_TRUE(HasLine(granted ? "android.permission.POST_NOTIFICATIONS "
                                      "PermissionCallbacks_PermissionGranted ++"
                                    : "android.permission.POST_NOTIFICATIONS "
                                      "PermissionCallbacks_PermissionDenied ++"));
        Ask();
        Launch();
        Device(34, answer);
        Ask();
        // The recorded requests start over with the relaunch, so an empty list means that this run
        // asked nothing. The stored mark is what prevents it.
        EXPECT_TRUE(eng::DeviceProfile::PermissionRequests().empty()) << "asked in an earlier run";
    }
}

TEST_F(PermissionTest, OldAndroidIsMarkedButNeverAsked) {
    Launch();
    // API level 32 is just below Android 13 (level 33), where this runtime permission first
    // exists.
    Device(32);
    Ask();
    EXPECT_TRUE(eng::DeviceProfile::PermissionRequests().empty());
    EXPECT_EQ(FindEvent("permission_view"), nullptr);
    // The mark is set even though no dialog appeared, which is why the later launch on level 34
    // stays silent too.
    EXPECT_TRUE(VelaFirebaseData::requestPermissionAndroid13());
    Launch();
    Device(34);  // updated later: still never asked
    Ask();
    EXPECT_TRUE(eng::DeviceProfile::PermissionRequests().empty());
}

TEST_F(PermissionTest, SwitchedOffAsksNothingAndMarksNothing) {
    std::string settings = DefaultSettings();
    settings.replace(settings.find("\"notificationPermissionsAndroid\": true"), 38,
                     "\"notificationPermissionsAndroid\": false");
    Launch(settings);
    Device(34);
    Ask();
    EXPECT_TRUE(eng::DeviceProfile::PermissionRequests().empty());
    // Unlike on an old Android version, the mark stays unset, so this run does not use up the
    // install's single request.
    EXPECT_FALSE(VelaFirebaseData::requestPermissionAndroid13());
}

TEST_F(PermissionTest, RemoteSwitchDecides) {
    // The settings asset allows asking, but the server's text "false" overrides it. Launch waits
    // for fetch-done, so the remote value is in place before Ask runs.
    Launch(DefaultSettings(), R"({"notification_permissions_android": "false"})");
    EXPECT_FALSE(VelaFirebase::instance->remoteConfig->NotificationPermissionsAndroid);
    Device(34);
    Ask();
    EXPECT_TRUE(eng::DeviceProfile::PermissionRequests().empty());
}

}  // namespace
}  // namespace toolkit_test
