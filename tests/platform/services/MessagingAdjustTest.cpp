/*
 * Drives the push messaging and Adjust services through their public calls and checks what reaches
 * handlers, the log and the data folder. Messaging is asynchronous: tokens and messages reach
 * their handlers during a later Frame(), never inside the call that injects them or adds the
 * handler. Adjust works at once: a tracked item is in its in-memory list and in adjust.jsonl
 * without a frame being stepped. Both fixture names are aliases of ServiceTest.
 */
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "platform/Guard.h"
#include "platform/services/Adjust.h"
#include "platform/services/FirebaseMessaging.h"
#include "platform/services/ServiceTestSupport.h"

namespace eng::test {
namespace {

using MessagingTest = ServiceTest;

TEST_F(MessagingTest, TokenArrivesLaterIsKeptPerInstallAndIsNeverLogged) {
    std::vector<std::string> tokens;
    FirebaseMessaging::AddTokenReceived([&](const std::string& t) { tokens.push_back(t); });
    // Pumping the main thread alone delivers nothing. The token needs a full Frame(), which also
    // advances time and pumps the services.
    MainThread::Pump();
    EXPECT_TRUE(tokens.empty());
    Frame();
    ASSERT_EQ(tokens.size(), 1u);
    const std::string token = tokens[0];
    EXPECT_GT(token.size(), 100u);

    struct stat st {};
    ASSERT_EQ(::stat((Data() + "/messaging_token").c_str(), &st), 0);
    // The mask drops the file type bits from st_mode, so only the permission bits are compared.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    Services::ResetAll();  // a new run, same data folder
    FirebaseMessaging::AddTokenReceived([&](const std::string& t) { tokens.push_back(t); });
    Frame();
    // The count also shows that the first handler did not survive ResetAll. Both lambdas push into
    // the same vector, so two live handlers would have made it 3.
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[1], token);

    FirebaseMessaging::InjectToken("refreshed-token-value");
    Frame();
    EXPECT_EQ(tokens.back(), "refreshed-token-value");
    // The log is searched last, when both token values have been through the service.
    for (const auto& line : LogLines()) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find("refreshed-token-value"), std::string::npos) << line;
    }
}

TEST_F(MessagingTest, MessagesKeepTheirDataOrderAndWaitForAHandler) {
    FirebaseMessaging::InjectMessage({"", "", {{"battle", "1"}, {"avatar", "2"}, {"z", "3"}}});
    FirebaseMessaging::InjectMessage({});
    Frames(5);  // nobody listens yet: the messages wait

    std::vector<FirebaseMessage> got;
    const auto h =
        FirebaseMessaging::AddMessageReceived([&](const FirebaseMessage& m) { got.push_back(m); });
    // Adding a handler does not call it on the spot. The backlog comes with the next frame, in the
    // order it was injected.
    EXPECT_TRUE(got.empty());
    Frame();
    ASSERT_EQ(got.size(), 2u);
    ASSERT_EQ(got[0].data.size(), 3u);
    EXPECT_EQ(got[0].data[0], (std::pair<std::string, std::string>{"battle", "1"}));
    EXPECT_EQ(got[0].data[2].first, "z");
    EXPECT_TRUE(got[1].data.empty());
    EXPECT_FALSE(got[0].from.empty());

    FirebaseMessaging::InjectMessage({"sender", "", {{"k", "v"}}});
    EXPECT_EQ(got.size(), 2u);  // never inside the call
    Frame();
    EXPECT_EQ(got.size(), 3u);

    FirebaseMessaging::RemoveMessageReceived(h);
    FirebaseMessaging::InjectMessage({});
    Frames(3);
    EXPECT_EQ(got.size(), 3u);
    // Injected() counts what was put in, not what was delivered: two before the handler, one with
    // it and one after its removal make 4, while got stays at 3.
    EXPECT_EQ(FirebaseMessaging::Injected().size(), 4u);
}

TEST_F(MessagingTest, PushDataIsLoggedWithoutControlCharacters) {
    FirebaseMessaging::InjectMessage({"x\x1b[2J", "", {{"ke\ny", "va\rl\x07ue"}}});
    // No frame has been stepped, so the log line comes from InjectMessage itself. Control
    // characters are dropped, not replaced, which is why the broken-up key and value read as
    // key=value again.
    EXPECT_TRUE(LogMentions("key=value"));
    // The characters are read as unsigned so that bytes of 0x80 and above do not turn negative and
    // fail the comparison.
    for (const auto& line : LogLines())
        for (unsigned char c : line) EXPECT_GE(c, 0x20) << line;
}

using AdjustTest = ServiceTest;

TEST_F(AdjustTest, EventsAndRevenueAreRecordedAndAppended) {
    AdjustEvent ev("tok123");
    ev.AddPartnerParameter("ad_platform", "Admob");
    ev.AddPartnerParameter("ad_duration", "1200");
    ev.AddPartnerParameter("ad_platform", "AppLovin");  // replaced in place
    Adjust::TrackEvent(ev);
    AdjustAdRevenue rev("applovin_max_sdk");
    rev.SetRevenue(0.0125, "USD");
    rev.SetAdRevenueNetwork("AppLovin");
    rev.SetAdRevenueUnit("unit-1");
    rev.SetAdRevenuePlacement("inter");
    Adjust::TrackAdRevenue(rev);
    Adjust::TrackEvent(AdjustEvent(""));  // no token: not tracked

    ASSERT_EQ(Adjust::Events().size(), 1u);
    EXPECT_EQ(Adjust::Events()[0].partnerParameters,
              (std::vector<std::pair<std::string, std::string>>{{"ad_platform", "AppLovin"},
                                                                {"ad_duration", "1200"}}));
    ASSERT_EQ(Adjust::AdRevenues().size(), 1u);
    EXPECT_EQ(Adjust::AdRevenues()[0].adRevenueUnit, "unit-1");

    const std::string text = ReadText(Data() + "/adjust.jsonl");
    const auto nl = text.find('\n');
    ASSERT_NE(nl, std::string::npos);
    // An ordered parse keeps the keys as they stand in the file. The default json type would sort
    // ad_duration before ad_platform and hide the insertion order checked below.
    const auto first = nlohmann::ordered_json::parse(text.substr(0, nl));
    // The rest of the text must be exactly one JSON value, since a third record would make the
    // parse throw. The newline at the end is only whitespace to the parser.
    const auto second = nlohmann::ordered_json::parse(text.substr(nl + 1));
    EXPECT_EQ(first["event"], "tok123");
    EXPECT_EQ(first["partnerParameters"].dump(),
              R"({"ad_platform":"AppLovin","ad_duration":"1200"})");
    EXPECT_EQ(second["adRevenue"], "applovin_max_sdk");
    EXPECT_EQ(second["revenue"], 0.0125);
    EXPECT_EQ(second["currency"], "USD");
    EXPECT_EQ(second["network"], "AppLovin");
    EXPECT_EQ(second["placement"], "inter");
}

TEST_F(AdjustTest, CanBeToldToThrowSoGuardsAreExercised) {
    Adjust::SetThrow("adjust exploded");
    // The setting stays in force after one throw: the guarded call below fails too. Neither call
    // leaves a record, so the throw comes before anything is stored.
    EXPECT_THROW(Adjust::TrackEvent(AdjustEvent("t")), std::runtime_error);
    EXPECT_FALSE(Guard("adjust", [] { Adjust::TrackAdRevenue(AdjustAdRevenue("admob_sdk")); }));
    EXPECT_TRUE(Adjust::Events().empty());
    EXPECT_TRUE(Adjust::AdRevenues().empty());
    Adjust::SetThrow("");
    Adjust::TrackEvent(AdjustEvent("t"));
    EXPECT_EQ(Adjust::Events().size(), 1u);
}

}  // namespace
}  // namespace eng::test
