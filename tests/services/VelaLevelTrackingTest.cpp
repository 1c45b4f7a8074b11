// Level sessions: the start and end events in both sinks, the first-time and
// win markers, the amounts left out at -1, and the record the ad layer counts in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ToolkitTestSupport.h"
#include "platform/Object.h"
#include "platform/PlayerPrefs.h"
#include "platform/services/Adjust.h"
#include "platform/services/FirebaseAnalytics.h"
#include "services/LevelTrackingEvent.h"
#include "services/LevelTrackingMode.h"
#include "services/VelaAdjust.h"
#include "services/VelaAnalytics.h"
#include "services/VelaLevelTracking.h"

namespace toolkit_test {
namespace {

using eng::Adjust;
using eng::FirebaseAnalytics;
using Pairs = std::vector<std::pair<std::string, std::string>>;
using VelaToolKit::LevelTrackingMode;
using VelaToolKit::LevelTrackingResult;

// The stored type goes into the text as s, i or d, so an expectation also fails when a count is
// sent as text. std::to_string writes a double with six decimals, which turns 0.5 into
// "d:0.500000". A value that is neither text nor integer must be a double, or std::get throws.
std::string Show(const eng::AnalyticsParameter& p) {
    if (const auto* s = std::get_if<std::string>(&p.value)) return p.name + "=s:" + *s;
    if (const auto* i = std::get_if<int64_t>(&p.value)) return p.name + "=i:" + std::to_string(*i);
    return p.name + "=d:" + std::to_string(std::get<double>(p.value));
}

std::vector<std::string> ShowAll(const eng::AnalyticsEvent& e) {
    std::vector<std::string> out;
    for (const auto& p : e.params) out.push_back(Show(p));
    return out;
}

// Every test starts with the toolkit fully started and both sinks empty. SetUp waits for the
// remote configuration's done event before it takes the tracking instance, then clears the sinks,
// so events logged during start-up can't be taken for level events.
class LevelTrackingTest : public TrackingTest {
  protected:
    void SetUp() override {
        TrackingTest::SetUp();
        Boot();
        StepUntil([this] { return !fetchDone_.empty(); });
        tracking = VelaLevelTracking::Instance();
        ASSERT_NE(tracking, nullptr);
        ASSERT_TRUE(VelaAnalytics::Instance()->IsFirebaseInitialized);
        // Each event name gets its own Adjust token here, and Last finds the Adjust events by
        // these tokens. An event added to a test needs an entry here and a branch in Last.
        VelaToolKit::VelaAdjust::Instance()->customAdjustEvents = {{"level_start", "tok_start", ""},
                                                                   {"level_end", "tok_end", ""}};
        Clear();
    }
    static void Clear() {
        FirebaseAnalytics::Reset();
        Adjust::Reset();
    }
    // The last Firebase event of that name, with the Adjust event sent with it.
    static std::pair<std::vector<std::string>, Pairs> Last(const std::string& name) {
        // Each match overwrites the one before, so the last event of that name wins. With no match
        // the list stays empty, and comparing it with an expected list then fails.
        std::vector<std::string> firebase;
        for (const auto& e : FirebaseAnalytics::Events())
            if (e.name == name) firebase = ShowAll(e);
        Pairs adjust;
        // A name other than "level_start" is looked up under the end token, so Last serves just
        // the two level events.
        const std::string token = name == "level_start" ? "tok_start" : "tok_end";
        for (const auto& e : Adjust::Events())
            if (e.token == token) adjust = e.partnerParameters;
        return {firebase, adjust};
    }

    VelaLevelTracking* tracking = nullptr;
};

TEST_F(LevelTrackingTest, StartSendsTheLevelModeAmountsAndFirstTimeToBothSinks) {
    tracking->LogLevelStart(3, int(LevelTrackingMode::battle), 120, 7);
    auto [firebase, adjust] = Last("level_start");
    EXPECT_EQ(firebase, (std::vector<std::string>{
                            "level_name=s:level_3", "level_mode=s:battle", "resource_amount=i:120",
                            "resource_amount_type_2=i:7", "is_first_time=s:True"}));
    EXPECT_EQ(adjust, (Pairs{{"level_name", "level_3"},
                             {"level_mode", "battle"},
                             {"resource_amount", "120"},
                             {"resource_amount_type_2", "7"},
                             {"is_first_time", "True"}}));
    EXPECT_TRUE(tracking->isLoged);
    EXPECT_TRUE(tracking->eventLevelPlay->isFirstTimeStart);
    // The marker's key is the level name with a suffix: "level_3" plus "FirstTimeStart". It lives
    // in PlayerPrefs, and it makes the second start below report False.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("level_3FirstTimeStart", 0), 1);

    // The second start of the level, with untracked amounts.
    Clear();
    // An amount of -1 drops the parameter instead of sending -1: the five parameters of the first
    // start become three, in the same order.
    tracking->LogLevelStart(3, int(LevelTrackingMode::easy), -1, -1);
    std::tie(firebase, adjust) = Last("level_start");
    EXPECT_EQ(firebase, (std::vector<std::string>{"level_name=s:level_3", "level_mode=s:easy",
                                                  "is_first_time=s:False"}));
    EXPECT_EQ(
        adjust,
        (Pairs{{"level_name", "level_3"}, {"level_mode", "easy"}, {"is_first_time", "False"}}));
}

TEST_F(LevelTrackingTest, EndCarriesTheSessionAndFirebaseGetsTheAmountLeft) {
    tracking->LogLevelStart(5, int(LevelTrackingMode::normal), 100, 40);
    Step(150);  // 2.5 s of game time: 2 whole seconds
    // Firebase's amount left is start plus in minus out. The first kind gives 100 + 30 - 10 = 120
    // and the second 40 + 1 - 4 = 37, the values expected in "level_end" below.
    tracking->SetresourceIn(30);
    tracking->SetresourceOut(10);
    tracking->SetresourceInType2(1);
    tracking->SetresourceOutType2(4);
    tracking->SetinterShow(2);
    tracking->SetvideoReward(1);
    tracking->SetbannerShow(3);
    tracking->SetaoaShow(1);
    tracking->SetrevenueInLevel(0.5);
    tracking->LogLevelEnd(int(LevelTrackingResult::win));

    auto [firebase, adjust] = Last("level_end");
    // The session is won, yet is_win is 0, because the win marker is read before this end sets it.
    // The native and mrec counts were not set, and they are sent as 0 rather than left out.
    const std::vector<std::string> tail{"result=i:1",
                                        "is_first_time=s:True",
                                        "is_win=i:0",
                                        "play_time=i:2",
                                        "inter_show=i:2",
                                        "video_reward=i:1",
                                        "banner_show=i:3",
                                        "native_show=i:0",
                                        "mrec_show=i:0",
                                        "aoa_show=i:1",
                                        "revenue_in_level=d:0.500000"};
    std::vector<std::string> expected{"level_name=s:level_5",   "level_mode=s:normal",
                                      "resource_amount=i:120",  "resource_in=i:30",
                                      "resource_out=i:10",      "resource_amount_type_2=i:37",
                                      "resource_in_type_2=i:1", "resource_out_type_2=i:4"};
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(firebase, expected);
    // Adjust gets the amounts as they were at the start.
    ASSERT_EQ(adjust.size(), expected.size());
    // Both sinks use the same parameter order, so the positions can be read off the expected list:
    // 2 and 5 are the two amounts and 9 is is_first_time.
    EXPECT_EQ(adjust[2], (std::pair<std::string, std::string>{"resource_amount", "100"}));
    EXPECT_EQ(adjust[5], (std::pair<std::string, std::string>{"resource_amount_type_2", "40"}));
    EXPECT_EQ(adjust[9], (std::pair<std::string, std::string>{"is_first_time", "True"}));
    // Adjust takes its parameters as text, so the revenue arrives in the short form "0.5", without
    // the padding Show gives the Firebase double.
    EXPECT_EQ(adjust.back(), (std::pair<std::string, std::string>{"revenue_in_level", "0.5"}));

    // A fresh record takes the ad counts that follow.
    ASSERT_TRUE(tracking->eventLevelPlay.has_value());
    // The end replaces the record instead of removing it. Ads shown between two levels can
    // therefore still be counted, starting from 0 and under no level name.
    EXPECT_EQ(tracking->interShow(), 0);
    EXPECT_EQ(tracking->levelName(), "");
}

TEST_F(LevelTrackingTest, UntrackedAmountsLeaveTheirThreeParametersOut) {
    // Just the first amount is untracked. Its in and out values go with it, while the second kind
    // keeps all three parameters, with in and out at 0.
    tracking->LogLevelStart(1, int(LevelTrackingMode::offer), -1, 9);
    tracking->LogLevelEnd(int(LevelTrackingResult::lose));
    auto [firebase, adjust] = Last("level_end");
    // The range below reads five elements, so a shorter list has to stop the test here.
    ASSERT_GE(firebase.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(firebase.begin(), firebase.begin() + 5),
              (std::vector<std::string>{"level_name=s:level_1", "level_mode=s:offer",
                                        "resource_amount_type_2=i:9", "resource_in_type_2=i:0",
                                        "resource_out_type_2=i:0"}));
    for (const auto& [name, value] : adjust) {
        EXPECT_NE(name, "resource_amount");
        EXPECT_NE(name, "resource_in");
        EXPECT_NE(name, "resource_out");
    }
    // The same parameters are dropped from both sinks; only the amount values may differ between
    // them.
    EXPECT_EQ(adjust.size(), firebase.size());
}

TEST_F(LevelTrackingTest, ALevelReportsAWinOnlyWhenItWasWonBefore) {
    struct Play {
        int level;
        int result;
        int isWin;          // sent in "level_end"
        const char* first;  // "is_first_time" of the end
    };
    // The plays share one PlayerPrefs store, so their order is part of the test: each row depends
    // on the markers left by the rows above it. Results 1, 2 and 3 count as wins here and 0 as a
    // loss.
    const std::vector<Play> plays{
        {2, 0, 0, "True"},   // lost: no marker
        {2, 3, 0, "False"},  // first win sets the marker
        {2, 1, 1, "False"},  // won again
        {2, 0, 0, "False"},  // a loss after wins
        {4, 2, 0, "True"},   // another level has its own markers
    };
    for (const Play& p : plays) {
        // Clearing before each play makes sure that Last can't return the end event of an earlier
        // row when the current one sends none.
        Clear();
        tracking->LogLevelStart(p.level, 0, -1, -1);
        tracking->LogLevelEnd(p.result);
        auto [firebase, adjust] = Last("level_end");
        const std::string win = "is_win=i:" + std::to_string(p.isWin);
        EXPECT_NE(std::find(firebase.begin(), firebase.end(), win), firebase.end())
            << p.level << " result " << p.result;
        EXPECT_NE(
            std::find(firebase.begin(), firebase.end(), std::string("is_first_time=s:") + p.first),
            firebase.end())
            << p.level << " result " << p.result;
        EXPECT_NE(std::find(adjust.begin(), adjust.end(),
                            std::pair<std::string, std::string>{"is_win", std::to_string(p.isWin)}),
                  adjust.end());
    }
    // The marker is a plain 1, not the result number: level 4 was won with result 2 and still
    // stores 1. The closing loss on level 2 did not clear its marker.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("level_2result", 0), 1);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("level_4result", 0), 1);
}

TEST_F(LevelTrackingTest, AnEndWithoutAStartDoesNothing) {
    // No start has made a record yet, so the end has nothing to report, and it must not create a
    // record either.
    tracking->LogLevelEnd(1);
    EXPECT_TRUE(FirebaseAnalytics::Events().empty());
    EXPECT_FALSE(tracking->eventLevelPlay.has_value());

    // Nor does a second end, nor an end after the record was refreshed.
    tracking->LogLevelStart(6, 0, -1, -1);
    tracking->LogLevelEnd(1);
    // The first end left a fresh record behind, so having a record is not enough for an end to be
    // sent. The level must also have been started since.
    tracking->LogLevelEnd(1);
    tracking->LogLevelStart(7, 0, -1, -1);
    tracking->RefreshLevelEvent();
    tracking->LogLevelEnd(1);
    int ends = 0;
    // The comparison adds 1 for a match and 0 otherwise. Of the four ends called, just the first
    // one for level 6 is sent.
    for (const auto& e : FirebaseAnalytics::Events()) ends += e.name == "level_end";
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("level_7FirstTimeEnd", 0), 0);
}

TEST_F(LevelTrackingTest, RecordsAreMadeOnlyByAStartOrAFreshRecordAfterOne) {
    EXPECT_FALSE(tracking->eventLevelPlay.has_value());
    tracking->RereshLogLevelEvent();
    EXPECT_FALSE(tracking->eventLevelPlay.has_value()) << "no level was ever started";
    // Reading a count without a record throws instead of returning 0, so a caller has to be sure
    // that a record exists.
    EXPECT_THROW(tracking->interShow(), eng::NullReferenceError);

    tracking->LogLevelStart(1, 0, -1, -1);
    tracking->SetmrecShow(4);
    tracking->RereshLogLevelEvent();
    EXPECT_EQ(tracking->mrecShow(), 4) << "a record that exists is kept";
    // Removing the record by hand shows the other side: once a level has been started, the same
    // call that did nothing above makes a new record with its counts at 0.
    tracking->eventLevelPlay.reset();
    tracking->RereshLogLevelEvent();
    ASSERT_TRUE(tracking->eventLevelPlay.has_value());
    EXPECT_EQ(tracking->mrecShow(), 0);
}

TEST_F(LevelTrackingTest, AnalyticsOffSendsNothingAndKeepsTheMarkers) {
    // The switch is turned off after SetUp, when Firebase is already initialized, so it is this
    // flag alone that holds the events back. The markers must stay unset too, or a first start
    // that was never sent would be used up.
    VelaAnalytics::Instance()->EnableAnalytics = false;
    tracking->LogLevelStart(8, 0, 10, -1);
    tracking->LogLevelEnd(1);
    EXPECT_TRUE(FirebaseAnalytics::Events().empty());
    EXPECT_TRUE(Adjust::Events().empty());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("level_8FirstTimeStart", 0), 0);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("level_8result", 0), 0);
}

TEST_F(LevelTrackingTest, AModeOutsideTheMembersIsSentAsItsNumber) {
    // The mode comes in as a plain int, so nothing stops a number without a member. It is sent as
    // its digits, and the start still goes through.
    tracking->LogLevelStart(1, 12, -1, -1);
    EXPECT_EQ(tracking->levelMode(), "12");
    EXPECT_EQ(Last("level_start").first.at(1), "level_mode=s:12");
}

}  // namespace
}  // namespace toolkit_test
