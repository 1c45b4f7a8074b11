/*
 * Checks that seven local reminders are scheduled once per install, at the first pause or quit,
 * with times and texts picked by a stored set name. Tests build the component with numbered texts,
 * or load the game's own layout, then either call CreateNoti directly or send a pause or quit
 * through the engine. The results are read back from the scheduler's list and the log. A stored
 * flag carries the once-only rule across launches, so tests with several rows wipe the stored
 * state before each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "foundation/Data.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/WallClock.h"
#include "platform/services/NotificationScheduler.h"
#include "services/LocalNotifications.h"

namespace toolkit_test {
namespace {

using eng::NotificationScheduler;

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

// Numbered texts such as "t7-0" and "t7-1" make a swapped title, body, set or position visible.
std::vector<std::string> Texts(const std::string& prefix, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; i++) out.push_back(prefix + std::to_string(i));
    return out;
}

class LocalNotificationsTest : public ToolkitTest {
  protected:
    // A fresh install: no stored values, nothing scheduled.
    void FreshInstall() {
        Relaunch();
        eng::PlayerPrefs::DeleteAll();
        // Scheduled reminders are kept apart from the player prefs, so wiping the prefs alone
        // would leave the last row's reminders in the list.
        std::filesystem::remove(Root() + "/data/notifications.json");
        NotificationScheduler::Reset();
    }
    // The days are left at the component's own defaults. Fewer than seven texts make the
    // scheduling run short on purpose.
    LocalNotifications* Make(int texts = 7) {
        eng::GameObject* obj = eng::GameObject::Create("LocalNotifications");
        auto* n = obj->AddComponent<LocalNotifications>();
        n->listTitleD7 = Texts("t7-", texts);
        n->listContentD7 = Texts("c7-", texts);
        n->listTitleD30 = Texts("t30-", texts);
        n->listContentD30 = Texts("c30-", texts);
        return n;
    }
    // Seconds from now to each scheduled fire time, in schedule order.
    static std::vector<int64_t> Offsets() {
        // Exact seconds can be compared because the clock is fixed and does not follow the frames.
        const int64_t now = eng::WallClock::Now().TotalSeconds();
        std::vector<int64_t> out;
        for (const auto& n : NotificationScheduler::List())
            out.push_back(n.fireTime.TotalSeconds() - now);
        return out;
    }
};

TEST_F(LocalNotificationsTest, ReminderTimesAndTextsFollowTheStoredSet) {
    // In both sets the first reminder comes after an hour; the sets differ in the days that
    // follow.
    const std::vector<int64_t> d7{kHour,    2 * kDay, 3 * kDay, 4 * kDay,
                                  5 * kDay, 6 * kDay, 7 * kDay};
    const std::vector<int64_t> d30{kHour,     3 * kDay,  5 * kDay, 7 * kDay,
                                   10 * kDay, 14 * kDay, 30 * kDay};
    struct Case {
        const char* stored;  // nullptr: never written
        bool isD7;
    };
    // Only the exact text "D7" picks the seven-day set. Lower case, a trailing space, an empty
    // string and an unset value all fall to the other one.
    for (const Case& c : {Case{"D7", true}, Case{nullptr, false}, Case{"", false},
                          Case{"d7", false}, Case{"D7 ", false}, Case{"D30", false}}) {
        SCOPED_TRACE(c.stored ? std::string("\"") + c.stored + "\"" : "unset");
        FreshInstall();
        // A null row leaves the key unwritten, which is a different case from storing an empty
        // string.
        if (c.stored) Data::SetShow_local_noti(c.stored);
        Make()->CreateNoti();

        EXPECT_EQ(Offsets(), c.isD7 ? d7 : d30);
        const auto list = NotificationScheduler::List();
        ASSERT_EQ(list.size(), 7u);
        // With the letter and the index this gives names such as "t7-3" for a title and "c30-3"
        // for a body.
        const std::string set = c.isD7 ? "7-" : "30-";
        for (int i = 0; i < 7; i++) {
            EXPECT_EQ(list[i].title, "t" + set + std::to_string(i));
            EXPECT_EQ(list[i].body, "c" + set + std::to_string(i));
            EXPECT_EQ(list[i].channelId, "channel_id");
        }
        const auto channels = NotificationScheduler::Channels();
        ASSERT_EQ(channels.size(), 1u);
        EXPECT_EQ(channels[0].id, "channel_id");
        EXPECT_EQ(channels[0].name, "Default Channel");
        EXPECT_EQ(channels[0].description, "Generic notifications");
        EXPECT_EQ(channels[0].importance, eng::NotificationImportance::Default);
        EXPECT_TRUE(HasLine("=======> create noti <========="));
    }
}

// The days come from the scene's list, not from the code.
TEST_F(LocalNotificationsTest, D30DaysAreTheSceneList) {
    LocalNotifications* n = Make();
    // The leading 99 must not show up: the first reminder is an hour away whatever the list says,
    // and days are read from the second entry on.
    n->listDayD30 = {99, 2, 4, 6, 8, 12, 60};
    n->CreateNoti();
    EXPECT_EQ(Offsets(), (std::vector<int64_t>{kHour, 2 * kDay, 4 * kDay, 6 * kDay, 8 * kDay,
                                               12 * kDay, 60 * kDay}));
}

TEST_F(LocalNotificationsTest, ScheduledOncePerInstallAtTheFirstPauseOrQuit) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*first)();
    };
    const Case cases[] = {
        {"pause", [] { eng::Engine::Get().SendPause(true); }},
        {"quit", [] { eng::Engine::Get().SendQuit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshInstall();
        // Every load of "Start" adds a copy; the stored flag keeps it to one.
        Make();
        Make();
        Step();
        // True means that the scheduling is still to be done; the first pause or quit turns it to
        // false.
        EXPECT_TRUE(Data::Create_noti());
        eng::Engine::Get().SendPause(false);  // a resume schedules nothing
        EXPECT_TRUE(NotificationScheduler::List().empty());

        c.first();
        // Two copies hear the same event, so a count of 14 would mean that the second one ignored
        // the flag.
        EXPECT_EQ(NotificationScheduler::List().size(), 7u);
        EXPECT_FALSE(Data::Create_noti());

        eng::Engine::Get().SendPause(true);
        eng::Engine::Get().SendQuit();
        EXPECT_EQ(NotificationScheduler::List().size(), 7u);

        // The next launch of the same install schedules nothing either.
        Relaunch();
        // The prefs are not wiped this time, so the new copy finds the flag already false.
        Make();
        Step();
        eng::Engine::Get().SendPause(true);
        EXPECT_EQ(NotificationScheduler::List().size(), 7u);
        // One line for all the pauses, quits and both launches of this row.
        EXPECT_EQ(CountLine("=======> create noti <========="), 1);
        // Otherwise the next row's count would include this row's line.
        ClearLines();
    }
}

// With four texts, reminders 0 to 3 are scheduled and the fifth finds no text. The failure is
// logged under the method's name, and the closing line of a full run is not written.
TEST_F(LocalNotificationsTest, FewerTextsThanRemindersKeepsThoseScheduledAndTriesNoMore) {
    Make(4);
    eng::Engine::Get().SendPause(true);
    const auto list = NotificationScheduler::List();
    ASSERT_EQ(list.size(), 4u);
    // No set is stored here, so the texts come from the D30 lists.
    EXPECT_EQ(list.back().title, "t30-3");
    // The flag is cleared even though the run failed, which is why the second pause below adds
    // nothing.
    EXPECT_FALSE(Data::Create_noti());
    EXPECT_TRUE(Mentions("LocalNotifications::CreateNoti"));
    EXPECT_FALSE(HasLine("=======> create noti <========="));

    eng::Engine::Get().SendPause(true);
    EXPECT_EQ(NotificationScheduler::List().size(), 4u);
}

TEST_F(LocalNotificationsTest, ABadChannelIsLoggedNotThrown) {
    LocalNotifications* n = Make();
    // An empty channel ID makes the scheduling fail. The error must end up in the log, since an
    // exception thrown out of a pause or quit would reach the engine.
    n->ID_channel = "";
    EXPECT_NO_THROW(n->CreateNoti());
    EXPECT_TRUE(NotificationScheduler::List().empty());
    EXPECT_TRUE(Mentions("LocalNotifications::CreateNoti"));
}

// The game's own reminder content: seven of each text, the stock days.
TEST_F(LocalNotificationsTest, TheStartSceneContentSchedulesSevenRemindersWithText) {
    for (const char* set : {"D7", "D30"}) {
        SCOPED_TRACE(set);
        FreshInstall();
        Data::SetShow_local_noti(set);
        eng::GameObject* obj = eng::Layouts::Instantiate("UI/Start/LocalNotifications");
        ASSERT_NE(obj, nullptr);
        auto* n = obj->GetComponent<LocalNotifications>();
        ASSERT_NE(n, nullptr);
        // The leading 1 is never used as a day, as the first reminder comes after an hour.
        EXPECT_EQ(n->listDayD30, (std::vector<int>{1, 3, 5, 7, 10, 14, 30}));
        eng::Engine::Get().SendPause(true);
        const auto list = NotificationScheduler::List();
        ASSERT_EQ(list.size(), 7u);
        for (const auto& item : list) {
            EXPECT_FALSE(item.title.empty());
            EXPECT_FALSE(item.body.empty());
        }
        // Catches content in which one title was repeated for every reminder.
        EXPECT_NE(list[0].title, list[1].title);
    }
}

}  // namespace
}  // namespace toolkit_test
