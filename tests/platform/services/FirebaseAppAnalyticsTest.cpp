/*
 * Checks the simulated Firebase start-up check and the analytics log. The dependency check is
 * given a status and a number of frames, and its callback must deliver that status after exactly
 * that many. Analytics calls take effect at once: accepted events and user properties are kept in
 * memory and also written to analytics.jsonl in the data folder, one JSON object per line. The
 * tests compare both places, and names that break the rules must appear in neither list in memory.
 */
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/DeviceProfile.h"
#include "platform/services/FirebaseAnalytics.h"
#include "platform/services/FirebaseApp.h"
#include "platform/services/ServiceTestSupport.h"

namespace eng::test {
namespace {

using FirebaseAppTest = ServiceTest;

TEST_F(FirebaseAppTest, DependencyCheckAnswersAfterTheProfilesFrames) {
    struct Case {
        DependencyStatus status;
        int frames;
    };
    for (const Case c :
         {Case{DependencyStatus::Available, 1}, Case{DependencyStatus::UnavailableOther, 5},
          Case{DependencyStatus::UnavailableUpdateRequired, 2}}) {
        SCOPED_TRACE(ToString(c.status));
        FirebaseApp::SetDependencyResult(c.status, c.frames);
        std::optional<DependencyStatus> got;
        FirebaseApp::CheckAndFixDependenciesAsync([&](DependencyStatus s) { got = s; });
        MainThread::Pump();
        EXPECT_FALSE(got);
        // RunUntil returns the number of frames it stepped, so a delay of 5 must give exactly 5.
        // The limit of 20 lies well above the longest delay.
        EXPECT_EQ(RunUntil([&] { return got.has_value(); }, 20), c.frames);
        EXPECT_EQ(*got, c.status);
        // The text form must survive a round trip, since profiles name the status as text.
        EXPECT_EQ(ParseDependencyStatus(ToString(c.status)), c.status);
    }
    EXPECT_EQ(FirebaseApp::CheckCount(), 3);
    EXPECT_FALSE(ParseDependencyStatus("Maybe"));
}

using FirebaseAnalyticsTest = ServiceTest;

// Uses ordered_json because the plain json type sorts its keys, which would hide a wrong parameter
// order. A malformed line makes parse throw and fails the test.
std::vector<nlohmann::ordered_json> JsonLines(const std::string& path) {
    std::vector<nlohmann::ordered_json> out;
    std::istringstream in(ReadText(path));
    for (std::string line; std::getline(in, line);)
        out.push_back(nlohmann::ordered_json::parse(line));
    return out;
}

TEST_F(FirebaseAnalyticsTest, EventsKeepTheirTypedParametersInOrder) {
    FirebaseAnalytics::LogEvent("loading_start");
    FirebaseAnalytics::LogEvent("using_element", "element", "button_download");
    // The plain int must be stored as int64_t. The std::get calls below throw if a parameter holds
    // another type, so they check the type as well as the value.
    FirebaseAnalytics::LogEvent("setting_sound", "value", 1);
    FirebaseAnalytics::LogEvent("loading_end", "loading_time", 2.5);
    FirebaseAnalytics::LogEvent("ad_inter_call_show", {{"ad_platform", "Admob"},
                                                       {"ad_duration", int64_t(1200)},
                                                       {"value", 0.25},
                                                       {"ad_first", std::string("TRUE")}});
    FirebaseAnalytics::SetUserProperty("day_count", "day_2");
    FirebaseAnalytics::SetUserProperty("day_count", "day_3");

    const auto& events = FirebaseAnalytics::Events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_TRUE(events[0].params.empty());
    EXPECT_EQ(std::get<std::string>(events[1].params[0].value), "button_download");
    EXPECT_EQ(std::get<int64_t>(events[2].params[0].value), 1);
    EXPECT_EQ(std::get<double>(events[3].params[0].value), 2.5);
    ASSERT_EQ(events[4].params.size(), 4u);
    EXPECT_EQ(events[4].params[1].name, "ad_duration");
    EXPECT_EQ(std::get<int64_t>(events[4].Find("ad_duration")->value), 1200);
    // In memory the later value replaces the earlier one, while the log file keeps both settings.
    EXPECT_EQ(FirebaseAnalytics::UserProperty("day_count"), "day_3");

    // The file has the same, with types and order intact.
    const auto lines = JsonLines(Data() + "/analytics.jsonl");
    // Five events and then two property changes make seven lines in call order, so lines[6] is the
    // second change of day_count.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[2]["event"], "setting_sound");
    EXPECT_TRUE(lines[2]["params"]["value"].is_number_integer());
    EXPECT_TRUE(lines[3]["params"]["loading_time"].is_number_float());
    EXPECT_EQ(lines[4]["params"].dump(),
              R"({"ad_platform":"Admob","ad_duration":1200,"value":0.25,"ad_first":"TRUE"})");
    EXPECT_EQ(lines[6]["userProperty"], "day_count");
    EXPECT_EQ(lines[6]["value"], "day_3");
    EXPECT_EQ(lines[0]["time"], "2024-05-02T17:00:00");
}

TEST_F(FirebaseAnalyticsTest, NamesFirebaseWouldRejectAreDropped) {
    // These names are empty, start with a digit, contain a space or hyphen, or use the reserved
    // prefixes firebase_ and ga_.
    for (const std::string bad : {"", "9lives", "has space", "firebase_x", "ga_thing", "a-b"})
        FirebaseAnalytics::LogEvent(bad);
    // 41 characters is one over the limit; the name of 40 at the end is accepted.
    FirebaseAnalytics::LogEvent(std::string(41, 'a'));
    // A bad parameter name drops the whole event, not just the parameter.
    FirebaseAnalytics::LogEvent("ok_event", "bad name", "v");
    // This name has 27 characters. User property names have a lower limit, 24, than event names.
    FirebaseAnalytics::SetUserProperty("a_name_longer_than_24_chars", "v");
    EXPECT_TRUE(FirebaseAnalytics::Events().empty());
    EXPECT_TRUE(FirebaseAnalytics::UserPropertyLog().empty());
    EXPECT_TRUE(LogMentions("analytics: event name rejected"));

    FirebaseAnalytics::LogEvent(std::string(40, 'a'));
    EXPECT_EQ(FirebaseAnalytics::Events().size(), 1u);
}

}  // namespace
}  // namespace eng::test
