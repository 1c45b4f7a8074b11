/*
 * Feeds word lists to HandleServiceCommand and checks the effect through the services themselves.
 * The return value only says whether the first word is a service command: a known command with bad
 * arguments still returns true and puts its complaint in error. Listings are returned in out as
 * JSON. The last test leaves the commands aside and checks that Services::ResetAll cancels work in
 * progress.
 */
#include <optional>

#include "platform/services/DeviceProfile.h"
#include "platform/services/FirebaseAnalytics.h"
#include "platform/services/FirebaseMessaging.h"
#include "platform/services/FirebaseRemoteConfig.h"
#include "platform/services/Gallery.h"
#include "platform/services/HttpClient.h"
#include "platform/services/HttpResponder.h"
#include "platform/services/NotificationScheduler.h"
#include "platform/services/ServiceCommands.h"
#include "platform/services/ServiceTestSupport.h"

namespace eng::test {
namespace {

class ServiceCommandsTest : public ServiceTest {
  protected:
    // Each call starts with an empty out object, while error is passed in as the previous call
    // left it.
    bool Run(std::vector<std::string> words) {
        out = nlohmann::json::object();
        return HandleServiceCommand(words, out, error);
    }
    nlohmann::json out;
    std::string error;
};

TEST_F(ServiceCommandsTest, OtherWordsAreNotOurs) {
    EXPECT_FALSE(Run({}));
    EXPECT_FALSE(Run({"tap", "Canvas/Button"}));
    // Command words are case-sensitive: "remote" is known, "Remote" is not.
    EXPECT_FALSE(Run({"Remote", "x"}));
}

TEST_F(ServiceCommandsTest, RemoteSetsTheServerContent) {
    // The space in the file name checks that such a path still works once it has become the remote
    // config URL.
    WriteText(Root() + "/my remote.json", R"({"banner_type": "Collapsible"})");
    ASSERT_TRUE(Run({"remote", Root() + "/my remote.json"}));
    EXPECT_EQ(error, "");
    std::optional<TaskStatus> status;
    FirebaseRemoteConfig::SetConfigSettingsAsync({2000, 0});
    FirebaseRemoteConfig::FetchAsync(0, [&](TaskStatus s) { status = s; });
    ASSERT_GT(RunUntil([&] { return status.has_value(); }, 100), 0);
    EXPECT_EQ(*status, TaskStatus::Completed);

    const std::string before = DeviceProfile::Settings().remoteConfigUrl;
    WriteText(Root() + "/bad.json", "[1]");
    // The four cases are no path, a file that is not there, valid JSON that is not an object, and
    // one word too many.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"remote"},
                                                {"remote", Root() + "/none.json"},
                                                {"remote", Root() + "/bad.json"},
                                                {"remote", "a", "b"}}) {
        EXPECT_TRUE(Run(bad));
        EXPECT_FALSE(error.empty());
    }
    // A refused command leaves the URL of the last good one in place.
    EXPECT_EQ(DeviceProfile::Settings().remoteConfigUrl, before);
}

TEST_F(ServiceCommandsTest, PushInjectsAMessageWithOrderedPairs) {
    std::vector<FirebaseMessage> got;
    FirebaseMessaging::AddMessageReceived([&](const FirebaseMessage& m) { got.push_back(m); });
    // Each word is split at its first equals sign, so the URL keeps the one in its query. A word
    // that ends in the sign gives an empty value.
    ASSERT_TRUE(Run({"push", "battle=1", "url=https://x.test/?a=b", "empty="}));
    EXPECT_EQ(error, "");
    Frame();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].data, (std::vector<std::pair<std::string, std::string>>{
                               {"battle", "1"}, {"url", "https://x.test/?a=b"}, {"empty", ""}}));

    ASSERT_TRUE(Run({"push"}));  // a message without data
    EXPECT_EQ(error, "");
    // The first word has no equals sign, the second has no key before it.
    for (const char* bad : {"novalue", "=x"}) {
        // A good pair comes first to show that one bad word refuses the whole command, not just
        // that pair.
        EXPECT_TRUE(Run({"push", "a=1", bad}));
        EXPECT_FALSE(error.empty());
    }
    Frame();
    EXPECT_EQ(got.size(), 2u);  // the bad commands injected nothing
}

TEST_F(ServiceCommandsTest, OfflineAndOnline) {
    // The canned answer is there all along, so the failure below can only come from being offline.
    HttpResponder::Ok("https://probe.test/", 200, "");
    ASSERT_TRUE(Run({"offline"}));
    EXPECT_FALSE(HttpClient::NetworkReachable());
    std::optional<bool> ok;
    HttpClient::Get(
        "https://probe.test/", [&](const HttpResponse& r) { ok = r.ok(); }, 5);
    Frame();
    // An unset optional is not equal to false, so this also fails if the callback never ran.
    EXPECT_EQ(ok, false);
    ASSERT_TRUE(Run({"online"}));
    EXPECT_TRUE(HttpClient::NetworkReachable());
    // The extra word is an error, yet the command still counts as handled.
    EXPECT_TRUE(Run({"online", "now"}));
    EXPECT_FALSE(error.empty());
}

TEST_F(ServiceCommandsTest, ListsNotificationsAndAnalyticsEvents) {
    NotificationScheduler::RegisterChannel(
        {"channel_id", "Default Channel", "Generic notifications"});
    NotificationScheduler::Schedule("Come back", "Your avatar waits",
                                    DateTime{2024, 5, 3, 18, 0, 0}, "channel_id");
    ASSERT_TRUE(Run({"notifications"}));
    ASSERT_EQ(out["notifications"].size(), 1u);
    EXPECT_EQ(out["notifications"][0]["title"], "Come back");
    EXPECT_EQ(out["notifications"][0]["fireTime"], "2024-05-03T18:00:00");
    EXPECT_EQ(out["notifications"][0]["channel"], "channel_id");

    FirebaseAnalytics::LogEvent("ad_inter_call_show", {{"zeta", "z"}, {"alpha", int64_t(1)}});
    ASSERT_TRUE(Run({"analytics"}));
    ASSERT_EQ(out["events"].size(), 1u);
    EXPECT_EQ(out["events"][0]["event"], "ad_inter_call_show");
    // The parameters are an array of name and value objects, which keeps zeta before alpha. A
    // plain JSON object would sort its keys. The integer stays a number, without quotes.
    EXPECT_EQ(out["events"][0]["params"].dump(),
              R"([{"name":"zeta","value":"z"},{"name":"alpha","value":1}])");
}

TEST_F(ServiceCommandsTest, ResetDropsCallbacksThatWereStillOnTheirWay) {
    int calls = 0;
    // A gallery save, a permission request and a web request are all left unanswered, and they
    // share one counter.
    Gallery::SaveImage({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0}, "Avatar", "a",
                       [&](bool, const std::string&) { calls++; });
    DeviceProfile::RequestPermission("p", [&](const std::string&) { calls++; }, {});
    HttpResponder::Hang("https://hang.test/");
    HttpClient::Get(
        "https://hang.test/", [&](const HttpResponse&) { calls++; }, 1);
    Services::ResetAll();
    // At 1/60 s a frame this is two seconds, room for a surviving callback to show up late.
    Frames(120);
    EXPECT_EQ(calls, 0);
    // The reset also clears the records of past saves and calls.
    EXPECT_TRUE(Gallery::Saves().empty());
    EXPECT_TRUE(HttpClient::Calls().empty());
}

}  // namespace
}  // namespace eng::test
