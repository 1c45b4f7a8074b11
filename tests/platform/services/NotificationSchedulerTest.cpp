/*
 * Checks that channels and scheduled notifications are kept in notifications.json and come back
 * after NotificationScheduler::Reset(). A channel has to be registered before Schedule may name
 * it, and ids count up from 1 across restarts. The wall clock is fixed by ServiceTest, so fire
 * times can be compared exactly.
 */
#include <filesystem>

#include "platform/services/NotificationScheduler.h"
#include "platform/services/ServiceTestSupport.h"

namespace eng::test {
namespace {

using NotificationSchedulerTest = ServiceTest;

TEST_F(NotificationSchedulerTest, ChannelsAndNotificationsSurviveARestart) {
    NotificationScheduler::RegisterChannel({"channel_id", "Default Channel",
                                            "Generic notifications",
                                            NotificationImportance::Default});
    const DateTime now = WallClock::Now();
    std::vector<int> ids;
    // The fire times lie one to seven hours ahead, in the same order as the ids.
    for (int i = 0; i < 7; i++)
        ids.push_back(NotificationScheduler::Schedule(
            "Title " + std::to_string(i), "Body", now.AddSeconds(3600.0 * (i + 1)), "channel_id"));
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));

    NotificationScheduler::Reset();  // a new run reads the data folder
    const auto list = NotificationScheduler::List();
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[0].title, "Title 0");
    EXPECT_EQ(list[0].channelId, "channel_id");
    // Now() is local time: the clock stands at 10:00 UTC and the offset of seven hours makes it
    // 17:00. The first notification, one hour on, is therefore due at 18:00.
    EXPECT_EQ(now, (DateTime{2024, 5, 2, 17, 0, 0}));
    EXPECT_EQ(list[0].fireTime, (DateTime{2024, 5, 2, 18, 0, 0}));
    EXPECT_EQ(list[6].fireTime.TotalSeconds(), now.TotalSeconds() + 7 * 3600);
    const auto channels = NotificationScheduler::Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].name, "Default Channel");
    EXPECT_EQ(channels[0].description, "Generic notifications");
    // Ids go on after a restart.
    EXPECT_EQ(NotificationScheduler::Schedule("t", "b", now, "channel_id"), 8);
}

TEST_F(NotificationSchedulerTest, RegisteringAgainRenamesButKeepsImportance) {
    NotificationScheduler::RegisterChannel({"c", "Old", "d", NotificationImportance::High});
    // The id is the same, so this updates the existing entry instead of adding one. The new name
    // is taken, but the new importance is ignored.
    NotificationScheduler::RegisterChannel({"c", "New", "d2", NotificationImportance::Low});
    const auto channels = NotificationScheduler::Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].name, "New");
    EXPECT_EQ(channels[0].importance, NotificationImportance::High);
}

TEST_F(NotificationSchedulerTest, RefusesUnknownChannelsAndEmptyIds) {
    EXPECT_THROW(NotificationScheduler::RegisterChannel({"", "n", "d"}), std::invalid_argument);
    EXPECT_THROW(NotificationScheduler::Schedule("t", "b", WallClock::Now(), "nope"),
                 std::invalid_argument);
    // The refused Schedule call threw before it added anything.
    EXPECT_TRUE(NotificationScheduler::List().empty());
}

TEST_F(NotificationSchedulerTest, ADamagedFileIsMovedAsideNotWiped) {
    // The text breaks off inside a key, so it cannot be parsed. List() then returns nothing
    // instead of throwing.
    WriteText(Data() + "/notifications.json", "{\"nextId\": 3, \"chann");
    EXPECT_TRUE(NotificationScheduler::List().empty());
    EXPECT_TRUE(std::filesystem::exists(Data() + "/notifications.json.damaged"));
    EXPECT_EQ(ReadText(Data() + "/notifications.json.damaged"), "{\"nextId\": 3, \"chann");
    NotificationScheduler::RegisterChannel({"c", "n", "d"});
    // The id is 1 and not 3: nothing is salvaged from the damaged file, not even its nextId.
    EXPECT_EQ(NotificationScheduler::Schedule("t", "b", WallClock::Now(), "c"), 1);
}

}  // namespace
}  // namespace eng::test
