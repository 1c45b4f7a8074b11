/*
 * Drives the start-up bridge between the remote configuration toolkit and the game, from the start
 * of the process to its effects in the preference store, the log and the analytics events. Most
 * tests seed stored values, a server answer or device settings, then call StartGame, which writes
 * the settings assets, creates the ad and bridge objects and steps frames until the fetch-done
 * line appears. Seeding therefore has to come before StartGame. The log is shared by everything a
 * test starts, so tests that start more than once clear it in between. The day counter is tested
 * apart from this, by calling its method directly on a bridge just created.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tests/services/ToolkitTestSupport.h"
#include "ads/AdsController.h"
#include "ads/Advertisements.h"
#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "foundation/StartupSignals.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/FirebaseAnalytics.h"
#include "platform/services/FirebaseApp.h"
#include "platform/services/FirebaseMessaging.h"
#include "services/AndroidUtil.h"
#include "services/VelaFirebase.h"
#include "startup/FireBaseController.h"

namespace toolkit_test {
namespace {

using eng::PlayerPrefs;
using nlohmann::ordered_json;

// Compared with whole log lines, so these texts must match the logged ones letter for letter,
// unusual spelling included.
constexpr const char* kFetchDoneLine = "Remote Fetch Done ==>";
constexpr const char* kAdsInitLine = "======> Start Init Ads";
constexpr const char* kMessageLine = "________________MessageReceived_________________";

// The game's 23 remote keys with the texts the settings asset gives them here.
const std::vector<std::pair<std::string, std::string>> kAssetKeys{
    {"user_win_percentage", "asset-win"},
    {"order_of_avatars", "asset-order"},
    {"preview_item", "False"},
    {"inter_open_tap", "False"},
    {"show_battle_when_first_play", "False"},
    {"level_start_show_doll_studio_invite", "3"},
    {"is_cross_promo_domain", "asset-cross"},
    {"level_difficult", "asset-difficult"},
    {"native_exit", "asset-native"},
    {"order_level_battle", "asset-levels"},
    {"session_show_rate", "1_4"},
    {"show_random_box", "True"},
    {"interval_random_box", "77"},
    {"interval_random_box_ads", "60"},
    {"show_local_noti", "D7"},
    {"show_mystery_box", "False"},
    {"wish_mysterybox", "True"},
    {"Show_frame", "False"},
    {"Halloween_frame", "True"},
    {"Normal_frame", "False"},
    {"Xmas_frame", "True"},
    {"update_gdpr", "False"},
    {"show_aoa_first_time", "1"},
};

// What the store holds after a copy: the stored key and its value (text, or
// the stored integer of a bool or int).
struct Stored {
    // The key as stored, which can differ from the remote key: preview_item is stored as
    // previewItem and Xmas_frame as Noel_frame.
    const char* key;
    // Decides how the row is checked: with a value the key is read as text, without one it is read
    // as an integer and compared with number.
    std::optional<std::string> text;
    int number = 0;
};
Stored Text(const char* key, std::string v) {
    return {key, std::move(v)};
}
// Also used for bools, which are stored as 0 or 1.
Stored Number(const char* key, int v) {
    return {key, std::nullopt, v};
}

// Fixture that starts the bridge in a simulated game process and records what it asks of others.
// The recorders hang on static hooks, so they are attached after each relaunch and taken off
// before the fixture goes.
class FireBaseControllerTest : public TrackingTest {
  protected:
    // Each start of the process, the first one in SetUp included.
    void Relaunch() override {
        // The base relaunch resets the toolkit's statics, so the recorders are attached after it;
        // attached earlier, they could be lost.
        TrackingTest::Relaunch();
        Listen();
    }
    // What the relay and the push messages ask for, recorded.
    void Listen() {
        // The handler is registered under this fixture's pointer, which is the key TearDown uses
        // to remove it. It takes the stored value at the moment of the event, which shows whether
        // the copy had already run.
        StartupSignals::OnRemoteFetchDoneEvent.Add([this] { relayed_.push_back(Snapshot()); },
                                                   this);
        FireBaseController::markGoTo = [this](bool battle) { goTo_.push_back(battle); };
    }
    void TearDown() override {
        // Both hooks capture this fixture and live in statics. Left in place, they would be called
        // on a destroyed object by a later test.
        StartupSignals::OnRemoteFetchDoneEvent.Remove(this);
        FireBaseController::markGoTo = nullptr;
        AndroidUtil::activity.reset();
        TrackingTest::TearDown();
    }

    static std::string Settings(
        bool enableFirebase = true,
        const std::vector<std::pair<std::string, std::string>>& keys = kAssetKeys) {
        // An ordered JSON object keeps the fields in the order written here. The game's keys go
        // into an array, so their order is that of the table passed in.
        ordered_json j = {{"debugMode", false},
                          {"enableFirebase", enableFirebase},
                          {"enableRemoteConfig", true},
                          {"enableAnalytics", true},
                          {"enableFCM", true},
                          {"enableAdjust", false},
                          {"notificationPermissionsAndroid", false}};
        j["CustomRemoteConfigs"] = ordered_json::array();
        for (const auto& [k, v] : keys)
            j["CustomRemoteConfigs"].push_back({{"key", k}, {"value", v}});
        return j.dump();
    }

    // The "Start" scene's run-long objects that the bridge talks to, then the
    // bridge itself; runs until the remote configuration is done.
    void StartGame(const std::string& settings = Settings()) {
        // Both assets are written before any component exists, so they are in place when the
        // bridge starts the toolkit.
        WriteAsset("CommonSettingsData",
                   std::string(R"({"DomainsCheckInternet": [")") + kProbe + R"("]})");
        WriteAsset("FirebaseSettingsData", settings);
        // The ad mediator of a fresh process too: each start starts ads anew.
        Advertisements::ResetForTests();
        // Created before the bridge, which starts ad mediation at the end of its sequence and
        // needs the controller by then.
        eng::GameObject::Create("AdsController")->AddComponent<AdsController>();
        controller_ =
            eng::GameObject::Create("FireBaseController")->AddComponent<FireBaseController>();
        // StepUntil gives -1 after 3000 frames without the line. It looks at the whole captured
        // log, so a test that starts the game again has to clear the lines first, or the old line
        // would end the wait after one frame.
        ASSERT_GE(StepUntil([this] { return HasLine(kFetchDoneLine); }), 0);
    }

    // The value of the first copied row when the relay ran.
    static std::string Snapshot() { return Data::User_win_percentage(); }

    static void ExpectStored(const std::vector<Stored>& expected) {
        for (const Stored& s : expected) {
            SCOPED_TRACE(s.key);
            // A missing key ends this helper, so the rows after it are not checked in that run.
            ASSERT_TRUE(PlayerPrefs::HasKey(s.key));
            // The fallbacks "<not text>" and -999 are values no row expects, so a key stored with
            // the wrong type fails and does not pass by way of a default.
            if (s.text)
                EXPECT_EQ(PlayerPrefs::GetString(s.key, "<not text>"), *s.text);
            else
                EXPECT_EQ(PlayerPrefs::GetInt(s.key, -999), s.number);
        }
    }

    // The pointers lead into the service's own event list. Callers fetch them again after new
    // events and do not keep them.
    static std::vector<const eng::AnalyticsEvent*> EventsNamed(const std::string& name) {
        std::vector<const eng::AnalyticsEvent*> out;
        for (const auto& e : eng::FirebaseAnalytics::Events())
            if (e.name == name) out.push_back(&e);
        return out;
    }
    static std::string TextParam(const eng::AnalyticsEvent* e, const std::string& name) {
        const auto* p = e ? e->Find(name) : nullptr;
        return p ? std::get<std::string>(p->value) : "<none>";
    }
    // Finds part of a line, unlike IndexOf, which wants the whole line. Gives -1 when nothing
    // matches.
    int IndexMentioning(const std::string& text) const {
        for (size_t i = 0; i < Lines().size(); i++)
            if (Lines()[i].find(text) != std::string::npos) return int(i);
        return -1;
    }

    FireBaseController* controller_ = nullptr;
    // One entry for each relayed fetch-done event, holding the win percentage text stored at that
    // moment.
    std::vector<std::string> relayed_;
    // One entry for each go-to request: true for battle, false for avatar.
    std::vector<bool> goTo_;
};

// ---- the copy of the remote keys ----

TEST_F(FireBaseControllerTest, CopiesEveryGameKeyInTableOrderAndABadValueKeepsOnlyItsOwnKey) {
    // Values from an earlier launch.
    Data::SetUser_win_percentage("old-win");
    // The asset says False and the server sends "yes". Only the earlier true explains a stored 1
    // afterwards, so neither the bad value nor the asset's default was copied.
    Data::SetPreviewItem(true);
    // Differs from the asset's 77, so finding 123 later proves that a bad server value leaves the
    // stored number alone.
    Data::SetInterval_random_box(123);
    // Starts as false so that the 1 expected under Noel_frame has to come from the remote
    // Xmas_frame.
    Data::SetNoel_frame(false);
    // The answer is set before the start, since the fetch happens during it. Its bools come as
    // "TRUE", "true" and "True", and all three have to be read as true.
    SetServer(R"({
      "user_win_percentage": "{\"win\":40}", "order_of_avatars": "3_1_2",
      "preview_item": "yes", "inter_open_tap": "TRUE",
      "show_battle_when_first_play": "true", "level_start_show_doll_studio_invite": "9",
      "is_cross_promo_domain": "promo", "level_difficult": "[\"Hard\"]",
      "native_exit": "exit", "order_level_battle": "[2,1]", "session_show_rate": "2_5",
      "show_random_box": "False", "interval_random_box": "soon",
      "interval_random_box_ads": "45", "show_local_noti": "D30", "show_mystery_box": "True",
      "wish_mysterybox": "False", "Show_frame": "True", "Halloween_frame": "False",
      "Normal_frame": "True", "Xmas_frame": "True", "update_gdpr": "True",
      "show_aoa_first_time": "0"
    })");
    StartGame();

    ExpectStored({
        Text("user_win_percentage", "{\"win\":40}"),
        Text("order_of_avatars", "3_1_2"),
        Number("previewItem", 1),  // "yes" is no bool: the earlier value stays
        Number("inter_open_tap", 1),
        Number("show_battle_when_first_play", 1),
        Number("level_start_show_doll_studio_invite", 9),
        Text("is_cross_promo_domain", "promo"),
        Text("level_difficult", "[\"Hard\"]"),
        Text("native_exit", "exit"),
        Text("order_level_battle", "[2,1]"),
        Text("session_show_rate", "2_5"),
        Number("show_random_box", 0),
        Number("interval_random_box", 123),  // "soon" is no number
        Number("interval_random_box_ads", 45),
        Text("show_local_noti", "D30"),
        Number("show_mystery_box", 1),
        Number("wish_mysterybox", 0),
        Number("Show_frame", 1),
        Number("Halloween_frame", 0),
        Number("Normal_frame", 1),
        Number("Noel_frame", 1),
        Number("update_gdpr", 1),
        Number("show_aoa_first_time", 0),
    });
    // The two renamed keys must not also appear under their remote names.
    EXPECT_FALSE(PlayerPrefs::HasKey("preview_item"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Xmas_frame"));

    // One error line per bad row, in table order, then ad mediation.
    const int badPreview = IndexMentioning("SaveDataConfig preview_item");
    // This search text is also the beginning of interval_random_box_ads. It is unambiguous here
    // because that row has the valid value 45 and logs no error.
    const int badInterval = IndexMentioning("SaveDataConfig interval_random_box");
    ASSERT_GE(badPreview, 0);
    // Each search gives -1 when it finds nothing, so with the first index known to be 0 or more,
    // this chain of comparisons also proves that the later lines exist.
    EXPECT_GT(badInterval, badPreview);
    EXPECT_GT(IndexOf(kAdsInitLine), badInterval);
    EXPECT_GT(IndexOf(kFetchDoneLine), IndexOf(kAdsInitLine));
    EXPECT_EQ(CountLine(kAdsInitLine), 1);

    // The loading overlay heard of it once, before the copy.
    EXPECT_EQ(relayed_, std::vector<std::string>{"old-win"});
}

// Every road to the end of the remote sequence copies the keys and starts ads,
// also the one where the start-up events fire inside the toolkit's start.
TEST_F(FireBaseControllerTest, EveryStartRoadCopiesTheAssetDefaultsAndStartsAds) {
    struct Road {
        const char* name;
        bool enableFirebase;
        void (*prepare)();
        const char* initLine;
    };
    // Being offline still reports a successful initialisation, because the dependency check
    // passes. A failed check and a switched-off service both report False, yet all three must end
    // in the same copied values.
    const Road roads[] = {
        {"offline", true, [] { eng::DeviceProfile::SetOnline(false); },
         "Init Firebase Success True"},
        {"dependency check fails", true,
         [] { eng::FirebaseApp::SetDependencyResult(eng::DependencyStatus::UnavailableMissing); },
         "Init Firebase Success False"},
        {"Firebase switched off", false, [] {}, "Init Firebase Success False"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Relaunch();
        // The previous road left its fetch-done line in the log; without clearing it, the wait in
        // StartGame would end too early.
        ClearLines();
        relayed_.clear();
        // All roads expect the same values, so those stored by the previous road would hide a copy
        // that did not happen. The wipe also puts the message count back to 0 for the check at the
        // end.
        PlayerPrefs::DeleteAll();
        road.prepare();
        StartGame(Settings(road.enableFirebase));

        // A sample with each kind of value: text, an integer, a key stored under another name, and
        // a flag given as "1".
        ExpectStored({Text("user_win_percentage", "asset-win"), Number("interval_random_box", 77),
                      Text("show_local_noti", "D7"), Number("Noel_frame", 1),
                      Number("show_aoa_first_time", 1)});
        EXPECT_TRUE(HasLine(road.initLine));
        EXPECT_EQ(CountLine(kAdsInitLine), 1);
        EXPECT_EQ(relayed_.size(), 1u);

        // Push messages are heard on every road.
        eng::FirebaseMessaging::InjectMessage({"sender", "m1", {}});
        StepUntil([this] { return HasLine(kMessageLine); }, 10);
        EXPECT_EQ(Data::Count_noti_receive(), 1);
    }
}

// ---- start-up ----

TEST_F(FireBaseControllerTest, CountryCodesAreLoggedCleanAndAFailedLookupDoesNotStopTheStart) {
    struct Case {
        const char* name;
        bool android;
        bool fails;
        const char* line;  // nullptr: no country line
    };
    // Control characters are dropped from the codes and the rest is joined: a line break inside
    // "vn", and an escape and a tab inside "gbx". The first row therefore expects one unbroken log
    // line.
    const Case cases[] = {
        {"codes", true, false, "Get Sim Operator: vn NetWork Contry Code: gbx"},
        {"lookup fails", true, true, nullptr},
        {"not Android", false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        ClearLines();
        // The activity is a static. Dropping it keeps the one made for an earlier case from being
        // used with this case's device.
        AndroidUtil::activity.reset();
        // Takes the current settings and changes a copy, so fields the case does not mention keep
        // their values. They are set before the start, when the codes are looked up.
        eng::DeviceSettings device = eng::DeviceProfile::Settings();
        device.android = c.android;
        device.simCountry = "v\nn";
        device.networkCountry = "gb\x1b\tx";
        device.countryLookupFails = c.fails;
        eng::DeviceProfile::SetSettings(device);
        StartGame();

        if (c.line)
            EXPECT_TRUE(HasLine(c.line));
        else
            EXPECT_FALSE(Mentions("NetWork Contry Code"));
        // Compares both ways: the failing lookup has to be logged, and the other two cases must
        // not log one. The second of these is a device that is not Android, where no lookup is
        // reported at all.
        EXPECT_EQ(c.fails, Mentions("DetectCountry")) << "a failure is logged";
        EXPECT_EQ(CountLine(kAdsInitLine), 1);
        // The asset's value arrived, so the copy ran to its end even after a failed lookup.
        EXPECT_EQ(PlayerPrefs::GetInt("interval_random_box", -1), 77);
    }
}

TEST_F(FireBaseControllerTest, ASecondCopyRemovesItselfAndTheLaunchNumberReachesTheRateCheck) {
    // Has to exist for the rate check at the end, which goes through its static instance.
    eng::GameObject::Create("SeamlessData")->AddComponent<SeamlessData>();
    StartGame();  // "session_show_rate" is "1_4"; this is launch 1
    FireBaseController* first = FireBaseController::instance.get();
    ASSERT_EQ(first, controller_);

    // Held by a Ref because it turns false once the object is destroyed; a raw pointer could not
    // be tested after that.
    eng::Ref<eng::GameObject> again = eng::GameObject::Create("FireBaseController");
    again->AddComponent<FireBaseController>();
    Step(2);
    EXPECT_EQ(FireBaseController::instance.get(), first);
    EXPECT_FALSE(again) << "the second copy destroys its object";
    // Still one dependency check and one ads start, so the second copy went away without running
    // the start-up again.
    EXPECT_EQ(eng::FirebaseApp::CheckCount(), 1);
    EXPECT_EQ(CountLine(kAdsInitLine), 1);

    // Launch 1 is in "1_4" but not in "2_5". The setting changes between the two calls with no
    // restart, so the check reads the stored text each time it is called.
    EXPECT_TRUE(SeamlessData::instance->CheckShowRate());
    Data::SetSession_show_rate("2_5");
    EXPECT_FALSE(SeamlessData::instance->CheckShowRate());
}

TEST_F(FireBaseControllerTest, ButtonUsesAreLoggedAsUsingElement) {
    FireBaseController::SubmitEventClickBt("BtEarly");  // before the toolkit runs: nothing
    StartGame();
    FireBaseController::SubmitEventClickBt("BtSave");
    // One event and not two: the early button use is dropped, not held back and sent once the
    // toolkit runs.
    const auto events = EventsNamed("using_element");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(TextParam(events[0], "element"), "BtSave");
}

// ---- push messages ----

TEST_F(FireBaseControllerTest, PushMessagesCountLogAndAskForAGoToAQuarterSecondLater) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> data;
        std::vector<std::string> lines;  // after the received line
        std::vector<bool> goTo;
    };
    // The key of a data entry decides the action, not its value: "any" still asks for the battle.
    // Entries are logged in the order sent, with control characters removed, so "a", a line break,
    // "b" and 0x7f become "ab". A message with no data logs nothing more and asks for nothing.
    const Case cases[] = {
        {"no data", {}, {}, {}},
        {"battle",
         {{"battle", "any"}},
         {"data:", "  battle: any", "________________Action Go Battle_________________"},
         {true}},
        {"avatar and others",
         {{"note", "a\nb\x7f"}, {"avatar", "7"}},
         {"data:", "  note: ab", "  avatar: 7",
          "________________Action Go Avatar_________________"},
         {false}},
    };
    StartGame();
    // Noted before any message, to show later that the bridge reports a go-to through the hook and
    // leaves the active scene as it is.
    const std::string scene = eng::SceneManager::ActiveSceneName();
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLines();
        goTo_.clear();
        eng::FirebaseMessaging::InjectMessage({"sender", c.name, c.data});
        ASSERT_GE(StepUntil([this] { return HasLine(kMessageLine); }, 10), 0);
        count++;

        EXPECT_EQ(Data::Count_noti_receive(), count);
        const auto events = EventsNamed("notifcation_firebase_receive");
        // Events pile up over the cases, as the stored count does, so their number equals the
        // count and the newest one belongs to this case.
        ASSERT_EQ(events.size(), size_t(count));
        EXPECT_EQ(TextParam(events.back(), "value"), std::to_string(count));

        const int at = IndexOf(kMessageLine);
        // Takes everything logged after the received line, so an extra line fails as well as a
        // missing one. It is read before more frames run, which could add lines of their own.
        std::vector<std::string> after(Lines().begin() + at + 1, Lines().end());
        EXPECT_EQ(after, c.lines);

        // 0.25 s of game time: 15 frames.
        Step(13);
        EXPECT_TRUE(goTo_.empty());
        Step(4);
        EXPECT_EQ(goTo_, c.goTo);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), scene);
    }
}

TEST_F(FireBaseControllerTest, PushCountContinuesFromTheStoredCount) {
    // Set before the start: 41 stored and two messages give 42 and 43, so counting goes on from
    // earlier launches.
    Data::SetCount_noti_receive(41);
    StartGame();
    eng::FirebaseMessaging::InjectMessage({"sender", "a", {}});
    // Both messages wait before a frame runs. Each event still has to carry its own number, 42
    // then 43, and not the final count twice.
    eng::FirebaseMessaging::InjectMessage({"sender", "b", {}});
    StepUntil([this] { return CountLine(kMessageLine) == 2; }, 10);
    EXPECT_EQ(Data::Count_noti_receive(), 43);
    const auto events = EventsNamed("notifcation_firebase_receive");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(TextParam(events[0], "value"), "42");
    EXPECT_EQ(TextParam(events[1], "value"), "43");
}

// ---- the daily reward's day counter ----

double UnixOf(int year, int month, int day) {
    // The date type counts its seconds from another origin, so the seconds of 1 January 1970 are
    // taken off. The time is noon, which keeps the date well away from midnight: 2 January 1970
    // gives 86400 + 43200 = 129600.
    const int64_t epoch = eng::DateTime{1970, 1, 1}.TotalSeconds();
    return double(eng::DateTime{year, month, day, 12}.TotalSeconds() - epoch);
}

TEST_F(FireBaseControllerTest, DayCounterAdvancesTheCalendarFromTheLocalDate) {
    struct Day {
        int y, m, d;
    };
    // One stored state, today's date and the expected outcome. Two dates are stored because they
    // drive different counters: oldDay decides whether countDay moves, savedDay how far the
    // calendar day moves.
    struct Case {
        const char* name;
        // False marks a first run: countDay starts at 0 whatever was stored, the calendar day
        // stays, and blank dates are not reported as damaged.
        bool firstDone;
        const char* oldDay;
        const char* savedDay;
        Day today;
        // expected
        int countDay;
        // The starting 2 plus the whole days since savedDay. From 15 March to 20 May that is 16 +
        // 30 + 20 = 66, giving 68. From 1 March 2023 to 1 March 2024 it is 366, because 29
        // February 2024 lies between. A clock set back or an unreadable date adds nothing.
        int calendarDay;
        // Becomes today except when the clock was set back. Then the later date stays, so days
        // already counted are not counted again: with 10 May saved, 12 May adds 2 and not 10.
        const char* savedAfter;
        // False only for the row where today equals oldDay.
        bool popup;
    };
    // Stored before each case: countDay 3, calendar day 2.
    const Case cases[] = {
        {"first run", false, " ", " ", {2024, 5, 2}, 0, 2, "02-05-2024", true},
        {"next day", true, "01-05-2024", "01-05-2024", {2024, 5, 2}, 4, 3, "02-05-2024", true},
        {"same day", true, "02-05-2024", "02-05-2024", {2024, 5, 2}, 3, 2, "02-05-2024", false},
        // Whole calendar days between the two dates, across month and year ends.
        {"31st to 1st", true, "31-03-2024", "31-03-2024", {2024, 4, 1}, 4, 3, "01-04-2024", true},
        {"31 Jan to 1 Feb", true, "31-01-2025", "31-01-2025", {2025, 2, 1}, 4, 3, "01-02-2025", true},
        {"28 Feb to 1 Mar, leap year",
         true,
         "28-02-2024",
         "28-02-2024",
         {2024, 3, 1},
         4,
         4,
         "01-03-2024",
         true},
        {"28 Feb to 1 Mar", true, "28-02-2025", "28-02-2025", {2025, 3, 1}, 4, 3, "01-03-2025", true},
        {"15 March to 20 May",
         true,
         "15-03-2024",
         "15-03-2024",
         {2024, 5, 20},
         4,
         2 + 66,
         "20-05-2024",
         true},
        {"31 Dec to 1 Jan", true, "31-12-2024", "31-12-2024", {2025, 1, 1}, 4, 3, "01-01-2025", true},
        {"later year", true, "30-12-2023", "30-12-2023", {2024, 1, 2}, 4, 5, "02-01-2024", true},
        {"a year and a day", true, "01-03-2023", "01-03-2023", {2024, 3, 1}, 4, 2 + 366, "01-03-2024", true},
        {"clock set back",
         true,
         "10-05-2024",
         "10-05-2024",
         {2024, 5, 2},
         4,
         2,
         "10-05-2024",
         true},
        {"clock back to the saved day after it was set back",
         true,
         "02-05-2024",
         "10-05-2024",
         {2024, 5, 12},
         4,
         4,
         "12-05-2024",
         true},
        {"a saved day that does not exist",
         true,
         "01-05-2024",
         "31-02-2024",
         {2024, 5, 2},
         4,
         2,
         "02-05-2024",
         true},
        {"damaged saved day",
         true,
         "01-05-2024",
         "1.5.2024",
         {2024, 5, 2},
         4,
         2,
         "02-05-2024",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        ClearLines();
        // Wipes what the previous case stored before this one writes its own state.
        PlayerPrefs::DeleteAll();
        // The wall clock outlives a relaunch, so each case sets its own. The offset of 0 makes the
        // local date the one named in the row.
        eng::WallClock::SetFixed(UnixOf(c.today.y, c.today.m, c.today.d), 0);
        Data::SetTheFisrtDay(c.firstDone);
        Data::SetOldDay(c.oldDay);
        Data::SetSaveDayForDaily(c.savedDay);
        Data::SetCountDay(3);
        Data::SetCountDayForDaily(2);
        // Created first, because the bridge's day counter reports the popup through this object.
        auto* seamless = eng::GameObject::Create("SeamlessData")->AddComponent<SeamlessData>();
        auto* bridge =
            eng::GameObject::Create("FireBaseController")->AddComponent<FireBaseController>();

        // Called directly, with no frames run and no toolkit started, so the stored values change
        // through this one call.
        bridge->CountDaySubmitEvent();

        // The date takes ten characters and the closing zero, which fits into 16.
        char today[16];
        std::snprintf(today, sizeof today, "%02d-%02d-%04d", c.today.d, c.today.m, c.today.y);
        EXPECT_TRUE(Data::TheFisrtDay());
        // oldDay takes today's date in every case, even when the clock was set back, unlike the
        // saved day checked below.
        EXPECT_EQ(Data::OldDay(), today);
        EXPECT_EQ(Data::CountDay(), c.countDay);
        EXPECT_EQ(Data::CountDayForDaily(), c.calendarDay);
        EXPECT_EQ(Data::SaveDayForDaily(), c.savedAfter);
        EXPECT_EQ(seamless->showPopupDaily, c.popup);
        // The warning is expected for exactly two rows, picked by their names, so renaming those
        // cases means changing this line too. 31-02-2024 has the right form but is no real day and
        // counts as damaged just like 1.5.2024.
        EXPECT_EQ(Mentions("is not a date"), std::string(c.name) == "damaged saved day" ||
                                                 std::string(c.name).find("does not exist") !=
                                                     std::string::npos);
    }
}

}  // namespace
}  // namespace toolkit_test
