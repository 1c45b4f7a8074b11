/*
 * Checks the local Remote Config: registered defaults, fetching, activation, storage between runs
 * and text conversions. Values move in two steps. A fetch brings JSON from the server address and
 * holds it aside, and only an activation makes it visible to GetValue and stores it for the next
 * run. A read takes the active value first, then the registered default, then a static zero value,
 * and Source tells which one it was. Completion callbacks arrive on later frames, so the fixture's
 * helpers step frames until they do.
 */
#include <cmath>
#include <filesystem>
#include <optional>

#include "platform/services/DeviceProfile.h"
#include "platform/services/FirebaseRemoteConfig.h"
#include "platform/services/HttpClient.h"
#include "platform/services/HttpResponder.h"
#include "platform/services/ServiceSupport.h"
#include "platform/services/ServiceTestSupport.h"

namespace eng::test {
namespace {

class RemoteConfigTest : public ServiceTest {
  protected:
    // The base set-up has to run first. The defaults registered here are what the tests expect to
    // read before an activation. The settings are a time-out of 2000 ms and a minimum interval of
    // 0, so repeated fetches are not throttled unless a test raises it.
    void SetUp() override {
        ServiceTest::SetUp();
        FirebaseRemoteConfig::SetDefaultsAsync({{"banner_type", "Adaptive"},
                                                {"max_retry_load_ad", 0},
                                                {"use_collapsible_banner", true},
                                                {"interval_collapsible_banner_from_start", 0},
                                                {"ratio", 0.5}});
        FirebaseRemoteConfig::SetConfigSettingsAsync({2000, 0});
    }
    // The server is a JSON file under the test root, reached through a file URL. Calling this
    // again replaces both the content and the address.
    void Serve(const std::string& json) {
        const std::string path = Root() + "/server/remote.json";
        WriteText(path, json);
        FirebaseRemoteConfig::SetServerUrl(services_detail::FileUrl(path));
    }
    // Fetches, steps frames until it completes and checks it came on a later frame.
    TaskStatus Fetch(double cacheExpiration = 0, int maxFrames = 500) {
        std::optional<TaskStatus> status;
        // Taken before the call, so that the comparison with the callback's frame can show that a
        // fetch does not complete in the frame it was started in.
        const int64_t called = Time::frameCount();
        int64_t at = -1;
        FirebaseRemoteConfig::FetchAsync(cacheExpiration, [&](TaskStatus s) {
            status = s;
            at = Time::frameCount();
        });
        EXPECT_FALSE(status);
        RunUntil([&] { return status.has_value(); }, maxFrames);
        EXPECT_TRUE(status.has_value());
        EXPECT_GT(at, called);
        // Canceled is used only when no callback came. It differs from both results the tests
        // expect, so the caller's own check fails as well.
        return status.value_or(TaskStatus::Canceled);
    }
    // Returns what the callback reports: true when fetched values became active, false when there
    // was nothing new to activate.
    bool Activate() {
        std::optional<bool> activated;
        FirebaseRemoteConfig::ActivateAsync([&](bool a) { activated = a; });
        EXPECT_FALSE(activated);
        RunUntil([&] { return activated.has_value(); }, 1000);
        EXPECT_TRUE(activated.has_value());
        return activated.value_or(false);
    }
};

TEST_F(RemoteConfigTest, DefaultsAndStaticValues) {
    auto v = FirebaseRemoteConfig::GetValue("banner_type");
    EXPECT_EQ(v.StringValue(), "Adaptive");
    EXPECT_EQ(v.Source(), ValueSource::Default);
    EXPECT_TRUE(FirebaseRemoteConfig::GetValue("use_collapsible_banner").BooleanValue());
    EXPECT_EQ(FirebaseRemoteConfig::GetValue("max_retry_load_ad").LongValue(), 0);
    EXPECT_EQ(FirebaseRemoteConfig::GetValue("ratio").DoubleValue(), 0.5);

    // This key has no default and was not fetched. It reads as false, 0, 0.0 and empty text
    // without throwing, whereas an empty remote text throws in the conversions.
    auto none = FirebaseRemoteConfig::GetValue("remove_native_ad_when_remove_ads");
    EXPECT_EQ(none.Source(), ValueSource::Static);
    EXPECT_FALSE(none.BooleanValue());
    EXPECT_EQ(none.LongValue(), 0);
    EXPECT_EQ(none.DoubleValue(), 0.0);
    EXPECT_EQ(none.StringValue(), "");
}

TEST_F(RemoteConfigTest, ConversionsFollowThePhoneSdk) {
    // Builds a value directly from text, so the conversions are checked without a fetch.
    auto value = [](const char* text) { return ConfigValue(text, ValueSource::Remote); };
    // Outer spaces and letter case are ignored, but only the words true and false count: "1" and
    // "yes" throw instead of being read as true.
    for (const char* t : {"true", "TRUE", "True", " true "})
        EXPECT_TRUE(value(t).BooleanValue()) << t;
    EXPECT_FALSE(value("False").BooleanValue());
    for (const char* t : {"1", "0", "yes", "", "truth"})
        EXPECT_THROW(value(t).BooleanValue(), ConfigFormatError) << t;

    EXPECT_EQ(value("42").LongValue(), 42);
    EXPECT_EQ(value(" -7 ").LongValue(), -7);
    EXPECT_EQ(value("+3").LongValue(), 3);
    // The largest 64-bit value still fits, and the number one higher, in the list below, must
    // throw rather than wrap or clamp.
    EXPECT_EQ(value("9223372036854775807").LongValue(), INT64_MAX);
    // The whole text has to be a decimal integer. "12a" is not cut short to 12, "1.5" is not
    // rounded, and only one sign is allowed.
    for (const char* t : {"1.5", "abc", "", "9223372036854775808", "+-1", "--1", "12a", "0x10"})
        EXPECT_THROW(value(t).LongValue(), ConfigFormatError) << t;

    EXPECT_EQ(value("1.5").DoubleValue(), 1.5);
    EXPECT_EQ(value("-0.25").DoubleValue(), -0.25);
    EXPECT_EQ(value("1e3").DoubleValue(), 1000.0);
    EXPECT_EQ(value(" 60 ").DoubleValue(), 60.0);
    // isnan is needed because NaN compares unequal even to itself.
    EXPECT_TRUE(std::isnan(value("NaN").DoubleValue()));
    EXPECT_TRUE(std::isinf(value("-Infinity").DoubleValue()));
    // The special names depend on case: "NaN" and "-Infinity" are read above, but "nan" and "inf"
    // throw. The C function strtod would accept both of those and "0x10" as well, so it cannot
    // serve as the only check.
    for (const char* t : {"abc", "", "inf", "nan", "0x10", "1,5", "+-2"})
        EXPECT_THROW(value(t).DoubleValue(), ConfigFormatError) << t;
}

TEST_F(RemoteConfigTest, FetchThenActivateMakesServerValuesActive) {
    Serve(R"({"banner_type": "Collapsible", "max_retry_load_ad": 5, "use_collapsible_banner": false,
              "admob_key": {"banner_id": "b"}})");
    EXPECT_EQ(Fetch(), TaskStatus::Completed);
    ConfigInfo info = FirebaseRemoteConfig::Info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(info.fetchTime, (DateTime{2024, 5, 2, 10, 0, 0}));
    ASSERT_EQ(FirebaseRemoteConfig::Fetches().size(), 1u);
    // The setting is in milliseconds and the record in seconds, so 2000 becomes 2.0.
    EXPECT_EQ(FirebaseRemoteConfig::Fetches()[0].timeout, 2.0);
    // Fetched but not yet active.
    EXPECT_EQ(FirebaseRemoteConfig::GetValue("banner_type").StringValue(), "Adaptive");

    EXPECT_TRUE(Activate());
    auto v = FirebaseRemoteConfig::GetValue("banner_type");
    EXPECT_EQ(v.StringValue(), "Collapsible");
    EXPECT_EQ(v.Source(), ValueSource::Remote);
    EXPECT_EQ(FirebaseRemoteConfig::GetValue("max_retry_load_ad").LongValue(), 5);
    EXPECT_FALSE(FirebaseRemoteConfig::GetValue("use_collapsible_banner").BooleanValue());
    // A nested object is read as compact JSON text, so the space after its colon is gone.
    EXPECT_EQ(FirebaseRemoteConfig::GetValue("admob_key").StringValue(), R"({"banner_id":"b"})");
    // A key the server does not have reads its registered default.
    auto missing = FirebaseRemoteConfig::GetValue("interval_collapsible_banner_from_start");
    EXPECT_EQ(missing.Source(), ValueSource::Default);
    EXPECT_EQ(missing.LongValue(), 0);
    // The first activation used up the fetched values, so a second one without another fetch
    // reports false.
    EXPECT_FALSE(Activate());  // nothing new
}

TEST_F(RemoteConfigTest, ActivatedValuesPersistAcrossRuns) {
    Serve(R"({"banner_type": "Collapsible"})");
    Fetch();
    Activate();

    // Reset clears what is held in memory, including the defaults from SetUp. The value and the
    // fetch time can therefore only come from the data folder.
    FirebaseRemoteConfig::Reset();  // next run: no fetch, no defaults yet
    auto v = FirebaseRemoteConfig::GetValue("banner_type");
    EXPECT_EQ(v.StringValue(), "Collapsible");
    EXPECT_EQ(v.Source(), ValueSource::Remote);
    EXPECT_EQ(FirebaseRemoteConfig::Info().fetchTime, (DateTime{2024, 5, 2, 10, 0, 0}));

    // A damaged store is moved aside; the values fall back to the defaults.
    FirebaseRemoteConfig::Reset();
    // The stored value is a number where text is expected, which is enough to treat the store as
    // damaged. The Reset just before makes the next read open this file instead of using values
    // already loaded.
    WriteText(Data() + "/remote_config.json", R"({"active": {"banner_type": 3}})");
    // The source is Static and not Default because Reset also dropped the registered defaults.
    EXPECT_EQ(FirebaseRemoteConfig::GetValue("banner_type").Source(), ValueSource::Static);
    EXPECT_TRUE(std::filesystem::exists(Data() + "/remote_config.json.damaged"));
}

TEST_F(RemoteConfigTest, FetchFailuresLeaveTheActiveValues) {
    // Each setup prepares one way for a fetch to fail. The deeply nested document has 100000 open
    // brackets and must end as an ordinary failed fetch, not exhaust the stack.
    struct Case {
        const char* name;
        std::function<void()> setup;
    };
    const std::vector<Case> cases = {
        {"no server", [] { FirebaseRemoteConfig::SetServerUrl(""); }},
        {"missing file",
         [this] { FirebaseRemoteConfig::SetServerUrl("file://" + Root() + "/none"); }},
        {"not an object", [this] { Serve("[1, 2]"); }},
        {"not json", [this] { Serve("{\"a\": "); }},
        {"nested too deep",
         [this] { Serve("{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}"); }},
        {"server error",
         [] {
             // The body is a valid JSON object, so only the status 500 can make this fetch fail.
             HttpResponder::Ok("https://rc.test/", 500, "{}");
             FirebaseRemoteConfig::SetServerUrl("https://rc.test/");
         }},
        {"offline",
         [this] {
             // The server is a local file, which HttpClient can read even offline, so this failure
             // has to come from the fetch looking at the online setting itself.
             Serve(R"({"banner_type": "X"})");
             DeviceProfile::SetOnline(false);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Going offline outlasts the case that does it, so each round starts online again,
        // whatever the order of the cases.
        DeviceProfile::SetOnline(true);
        c.setup();
        EXPECT_EQ(Fetch(), TaskStatus::Faulted);
        const ConfigInfo info = FirebaseRemoteConfig::Info();
        EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Error);
        // A failed fetch leaves nothing to activate, so the default stays readable after each
        // case.
        EXPECT_FALSE(Activate());
        EXPECT_EQ(FirebaseRemoteConfig::GetValue("banner_type").StringValue(), "Adaptive");
    }
}

TEST_F(RemoteConfigTest, FetchTimeOutAndPendingStatus) {
    HttpResponder::Hang("https://rc.test/");
    FirebaseRemoteConfig::SetServerUrl("https://rc.test/");
    std::optional<TaskStatus> status;
    FirebaseRemoteConfig::FetchAsync(0, [&](TaskStatus s) { status = s; });
    // 60 frames are one second, half of the time-out, so the fetch must still be pending.
    Frames(60);
    EXPECT_EQ(FirebaseRemoteConfig::Info().lastFetchStatus, LastFetchStatus::Pending);
    // The 2000 ms fetch time-out, on the engine's real clock: 120 frames in all.
    EXPECT_EQ(RunUntil([&] { return status.has_value(); }), 60);
    EXPECT_EQ(*status, TaskStatus::Faulted);
    EXPECT_EQ(FirebaseRemoteConfig::Info().lastFetchStatus, LastFetchStatus::Failure);
}

TEST_F(RemoteConfigTest, ThrottledInsideTheMinimumInterval) {
    Serve(R"({"banner_type": "Collapsible"})");
    FirebaseRemoteConfig::SetConfigSettingsAsync({2000, 60000});
    EXPECT_EQ(Fetch(), TaskStatus::Completed);
    // The minimum interval is measured on the wall clock, while the time-out above follows the
    // engine clock that frames advance. 30 seconds are inside the interval of 60000 ms.
    WallClock::Advance(30);
    EXPECT_EQ(Fetch(), TaskStatus::Faulted);
    ConfigInfo info = FirebaseRemoteConfig::Info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Throttled);
    // The end is the successful fetch at 10:00:00 plus 60 seconds.
    EXPECT_EQ(info.throttledEndTime, (DateTime{2024, 5, 2, 10, 1, 0}));
    // A throttled attempt is still recorded, with an empty address, so the next fetch has index 2.
    EXPECT_EQ(FirebaseRemoteConfig::Fetches()[1].url, "");  // no request went out

    // Now 61 seconds have passed since the successful fetch but only 31 since the throttled one.
    // The success below shows that a throttled attempt does not restart the interval.
    WallClock::Advance(31);
    EXPECT_EQ(Fetch(), TaskStatus::Completed);
    EXPECT_EQ(FirebaseRemoteConfig::Fetches()[2].status, LastFetchStatus::Success);
}

TEST_F(RemoteConfigTest, RecentFetchIsReusedWithinTheCacheExpiration) {
    Serve(R"({"banner_type": "Collapsible"})");
    Fetch();
    const size_t calls = HttpClient::Calls().size();
    WallClock::Advance(100);
    // The last fetch is 100 seconds old and up to 3600 is accepted, so this completes without a
    // request. An expiration of 0 below makes a new request.
    EXPECT_EQ(Fetch(3600), TaskStatus::Completed);
    EXPECT_EQ(HttpClient::Calls().size(), calls);
    EXPECT_EQ(Fetch(0), TaskStatus::Completed);
    EXPECT_EQ(HttpClient::Calls().size(), calls + 1);
}

TEST_F(RemoteConfigTest, SlowActivationCompletesAfterItsDelay) {
    Serve(R"({"banner_type": "Collapsible"})");
    Fetch();
    FirebaseRemoteConfig::SetActivationDelay(2.0);
    std::optional<bool> activated;
    FirebaseRemoteConfig::ActivateAsync([&](bool a) { activated = a; });
    // Two seconds are 120 frames at 60 per second. After 119 the old value must still be read; the
    // next frame changes the value and calls back together.
    Frames(119);
    EXPECT_FALSE(activated);
    EXPECT_EQ(FirebaseRemoteConfig::GetValue("banner_type").StringValue(), "Adaptive");
    Frame();
    ASSERT_TRUE(activated);
    EXPECT_TRUE(*activated);
    EXPECT_EQ(FirebaseRemoteConfig::GetValue("banner_type").StringValue(), "Collapsible");
}

TEST_F(RemoteConfigTest, SettingsAndDefaultsCompleteOnALaterFrame) {
    int done = 0;
    FirebaseRemoteConfig::SetDefaultsAsync({{"k", "v"}}, [&](TaskStatus s) {
        EXPECT_EQ(s, TaskStatus::Completed);
        done++;
    });
    FirebaseRemoteConfig::SetConfigSettingsAsync({1000, 0}, [&](TaskStatus) { done++; });
    // The settings are readable at once; only the completion callbacks wait for the next frame.
    EXPECT_EQ(FirebaseRemoteConfig::Settings().fetchTimeoutInMilliseconds, 1000u);
    MainThread::Pump();
    EXPECT_EQ(done, 0);
    Frame();
    EXPECT_EQ(done, 2);
    // Registering replaces the earlier defaults.
    EXPECT_EQ(FirebaseRemoteConfig::GetValue("banner_type").Source(), ValueSource::Static);
    EXPECT_EQ(FirebaseRemoteConfig::GetValue("k").StringValue(), "v");
}

}  // namespace
}  // namespace eng::test
