/*
 * Runs the remote configuration through whole process starts and checks what the game can read
 * afterwards. A start registers the defaults, probes the connection, fetches, activates, reads the
 * toolkit's keys and then the game's own keys, and fires one done event. The tests bend one step
 * at a time, with a failed probe, a throttled fetch, a slow activation or a bad value, and look at
 * which values are kept. Activated values live in the data folder and outlast a relaunch, so tests
 * with several starts depend on their order. Server texts and delays have to be set before the
 * boot that uses them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ToolkitTestSupport.h"
#include "platform/WallClock.h"
#include "platform/services/FirebaseRemoteConfig.h"
#include "platform/services/HttpClient.h"
#include "platform/services/HttpResponder.h"
#include "services/VelaCommonConfig.h"
#include "services/VelaFirebase.h"
#include "services/VelaRemoteConfig.h"

namespace toolkit_test {
namespace {

using eng::FirebaseRemoteConfig;
using VelaToolKit::VelaRemoteConfig;

class VelaRemoteConfigTest : public TrackingTest {
  protected:
    // The object belongs to the current VelaFirebase instance, so a test has to ask for it again
    // after each relaunch instead of keeping the old pointer.
    VelaRemoteConfig* Remote() const { return VelaFirebase::instance->remoteConfig.get(); }
    // Boots and runs until the done event.
    VelaRemoteConfig* Run(const std::string& settings = DefaultSettings()) {
        Boot(settings);
        StepUntil([this] { return !fetchDone_.empty(); });
        return Remote();
    }
    // A new process on the same data folder, with the device online.
    void NextRun() {
        // The recorded events are cleared along with the relaunch. Run waits until fetchDone_ is
        // not empty, so an entry left from the last process would end that wait at once.
        Relaunch();
        initialized_.clear();
        fetchDone_.clear();
    }
    // Tags of the yellow lines written from the toolkit keys' reading on.
    std::vector<std::string> YellowTagsFromReading() const {
        // A tag is the text between the opening colour mark and the next '<'. A line that starts
        // with "[<color=yellow>banner_type<" gives "banner_type"; lines that start otherwise are
        // skipped.
        std::vector<std::string> out;
        const std::string open = "[<color=yellow>";
        const int from = IndexOf(White("== Init Mobile Ads Remote Config =="));
        // IndexOf gives a negative number when the heading was not written. The search then covers
        // the whole log instead of starting from a huge unsigned index.
        for (size_t i = size_t(std::max(from, 0)); i < Lines().size(); i++) {
            const std::string& l = Lines()[i];
            if (l.rfind(open, 0) == 0)
                out.push_back(l.substr(open.size(), l.find('<', open.size()) - open.size()));
        }
        return out;
    }
};

TEST_F(VelaRemoteConfigTest, DefaultsAreRegisteredInOrderWithTheirTextForms) {
    VelaRemoteConfig* rc = Run();
    const auto& d = FirebaseRemoteConfig::RegisteredDefaults();
    // Order and spelling both count in this comparison. The game's entries come first with the
    // asset's own text, such as "True", and the toolkit's follow with lower-case bools.
    // remove_native_ad_when_remove_ads has no registered default.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"show_random_box", "True"},
        {"interval_random_box", "300"},
        {"session_show_rate", "2_5_8"},
        {"interval_appopen_from_start", "0"},
        {"interval_between_appopen", "0"},
        {"interval_between_appopen_interstitial", "0"},
        {"interval_between_appopen_rewarded", "0"},
        {"interval_interstitial_from_start", "0"},
        {"interval_between_interstitial", "0"},
        {"interval_between_interstitial_appopen", "0"},
        {"interval_between_interstitial_rewarded", "0"},
        {"max_retry_load_ad", "0"},
        {"wait_addition_retry_load_ad", "0"},
        {"enable_show_loading_ads", "false"},
        {"time_show_loading_ads", "0"},
        {"notification_permissions_android", "true"},
        {"enable_network_reachable", "true"},
        {"enable_internet_connection", "true"},
        {"interval_check_internet_connection", "30"},
        {"banner_type", "Adaptive"},
        {"banner_position", "Bottom"},
        {"use_collapsible_banner", "true"},
        {"interval_collapsible_banner_from_start", "0"},
        {"show_collapsible_banner_on_refresh", "true"},
        {"hide_banner_when_show_appopen", "true"},
        {"hide_banner_when_show_interstitial", "true"},
        {"hide_banner_when_show_rewarded", "true"},
        {"interval_beetween_collasible_banner", "0"},
        {"mrec_position", "BottomCenter"},
        {"admob_key", ""},
        {"applovin_key", ""},
        {"ads_order", ""},
        {"rate_order", ""},
    };
    EXPECT_EQ(d, expected);
    // Written in every build, and before registration completes.
    const int imported = IndexOf(Green("Remote Config", "Import default data"));
    ASSERT_GE(imported, 0);
    // The two lines must be neighbours, while the ready line may come any time later, because
    // registration completes on its own.
    EXPECT_EQ(IndexOf(Green("Remote Config", "Set Real Time remote")), imported + 1);
    EXPECT_GT(IndexOf(White("RemoteConfig configured and ready!")), imported + 1);
    EXPECT_TRUE(HasLine(White("Custom Remote Config session_show_rate 2_5_8")));
    (void)rc;
}

TEST_F(VelaRemoteConfigTest, SuccessfulFetchReadsTheServerValues) {
    // An ad key is a JSON object carried as text inside the server's JSON, hence the escaped
    // quotes. It is parsed a second time when the key is read.
    SetServer(R"({"banner_type": "Collapsible", "max_retry_load_ad": "7",
                  "use_collapsible_banner": "false", "interval_between_interstitial": "25",
                  "admob_key": "{\"banner_id\": \"b-1\", \"rewarded_id\": \"r-1\"}",
                  "ads_order": "{\"Admob\":1}", "interval_check_internet_connection": "60",
                  "enable_network_reachable": "false",
                  "interval_random_box": "45", "show_random_box": "False"})");
    VelaRemoteConfig* rc = Run();
    EXPECT_TRUE(rc->IsFetchSuccess);
    EXPECT_EQ(rc->BannerType, "Collapsible");
    EXPECT_EQ(rc->MaxRetryLoadAd, 7);
    EXPECT_FALSE(rc->UseCollapsibleBanner);
    EXPECT_FLOAT_EQ(rc->IntervalBetweenInterstitial, 25);
    // No server value: the registered default, not the initial 60.
    EXPECT_FLOAT_EQ(rc->IntervalCollapsibleBannerFromStart, 0);
    ASSERT_TRUE(rc->AdmobKey);
    // Members missing from the key's JSON become empty text, so one id can be sent without the
    // others.
    EXPECT_EQ(rc->AdmobKey->banner_id, "b-1");
    EXPECT_EQ(rc->AdmobKey->rewarded_id, "r-1");
    EXPECT_EQ(rc->AdmobKey->interstitial_id, "");
    EXPECT_FALSE(rc->ApplovinKey) << "empty text: kept (none on a first read)";
    EXPECT_EQ(rc->AdOrderJson, "{\"Admob\":1}");
    // Neither the server nor the registered defaults hold this key, and the field reads as false.
    EXPECT_FALSE(rc->RemoveNativeAdsWhenRemoveAds);
    // The connectivity values are stored in VelaCommonConfig and not in the remote config object.
    // The server's 60 replaces the default of 30.
    EXPECT_EQ(VelaCommonConfig::IntervalCheckInternetConnection, 60);
    EXPECT_FALSE(VelaCommonConfig::EnableNetworkReachable);
    EXPECT_EQ(rc->GetIntCustomConfig("interval_random_box"), 45);
    EXPECT_FALSE(rc->GetBoolCustomConfig("show_random_box"));
    // The server does not send this key, so the getter returns the text from the settings asset.
    EXPECT_EQ(rc->GetStringCustomConfig("session_show_rate"), "2_5_8");

    ASSERT_EQ(FirebaseRemoteConfig::Fetches().size(), 1u);
    EXPECT_DOUBLE_EQ(FirebaseRemoteConfig::Fetches()[0].timeout, 2.0);
    // A minimum interval of 0 keeps the SDK from answering out of its cache, so each start asks
    // the server again.
    EXPECT_EQ(FirebaseRemoteConfig::Settings().minimumFetchIntervalInMilliseconds, 0u);
    // The probe is the first HTTP call of the run, because its result decides whether there is a
    // fetch at all.
    ASSERT_EQ(eng::HttpClient::Calls().at(0).url, kProbe);
    EXPECT_DOUBLE_EQ(eng::HttpClient::Calls().at(0).timeout, 5.0);
    EXPECT_TRUE(HasLine(White("Fetch completed successfully!")));
    EXPECT_TRUE(Mentions("Remote data loaded and ready (last fetch time "));
    EXPECT_TRUE(HasLine(Yellow("banner_type", "Collapsible")));
    // The line prints the parsed bool: the server sent "false" and the log shows "False".
    EXPECT_TRUE(HasLine(Yellow("use_collapsible_banner", "False")));
    EXPECT_TRUE(HasLine(Yellow("interval_between_interstitial", "25")));
    EXPECT_FALSE(Mentions("[<color=yellow>interval_check_internet_connection"))
        << "the connectivity keys are read without a line";
    EXPECT_TRUE(HasLine(Green("Remote Config", "Fetch Done")));
}

TEST_F(VelaRemoteConfigTest, FailedThrottledOrPendingFetchFinishesAtOnceWithTheInitialValues) {
    enum class Road { Failed, Throttled, Pending };
    // Each road gets a process of its own, and the server is set after the relaunch and before
    // Run. All three must end alike: done, without success, and with nothing read.
    for (Road road : {Road::Failed, Road::Throttled, Road::Pending}) {
        NextRun();
        std::string line;
        if (road == Road::Failed) {
            // This road sets up no server, which is enough to make the fetch fail.
            line = "Fetch failed for unknown reason";
        } else if (road == Road::Throttled) {
            SetServer(R"({"banner_type": "Collapsible"})");
            // The throttle ends an hour after the test's clock, far beyond the length of the run.
            FirebaseRemoteConfig::SetServerThrottle(kNow + 3600);
            line = "Fetch throttled until ";
        } else {
            // Another fetch is still out when this one fails.
            const std::string slow = "https://remote.example/config";
            // The reply takes 30 seconds, so this fetch is still open while the toolkit makes its
            // own call and finishes.
            eng::HttpResponder::Slow(slow, 30, 200, R"({"banner_type": "Collapsible"})");
            FirebaseRemoteConfig::SetServerUrl(slow);
            FirebaseRemoteConfig::FetchAsync(0, {});
            line = "Latest Fetch call still pending.";
        }
        VelaRemoteConfig* rc = Run();
        ASSERT_EQ(fetchDone_.size(), 1u);
        EXPECT_FALSE(rc->IsFetchSuccess);
        EXPECT_TRUE(rc->IsFetchDone);
        EXPECT_EQ(rc->BannerType, "Adaptive");
        // 60 is the field's initial value, while the registered default is 0. Seeing 60 proves
        // that the toolkit's keys were not read on this road.
        EXPECT_FLOAT_EQ(rc->IntervalCollapsibleBannerFromStart, 60);
        EXPECT_EQ(rc->GetIntCustomConfig("interval_random_box"), 300);
        EXPECT_TRUE(Mentions(line)) << line;
        EXPECT_TRUE(HasLine(White("Fetch encountered an error.")));
        // Two seconds are longer than the one-second activation time-out. If that timer were still
        // running, it would add a second done event or turn the success flag on.
        RunSeconds(2);
        EXPECT_EQ(fetchDone_.size(), 1u);
        EXPECT_FALSE(rc->IsFetchSuccess) << "the activation time-out does not run after done";
    }
}

TEST_F(VelaRemoteConfigTest, OfflineUsesTheDefaultsOrTheValuesOfAnEarlierRun) {
    // With the probe failing, no fetch is made. The run still counts as a success, since the
    // values already on the device are read.
    eng::HttpResponder::Fail(kProbe);
    VelaRemoteConfig* rc = Run();
    EXPECT_TRUE(rc->IsFetchSuccess);
    EXPECT_EQ(rc->GetIntCustomConfig("interval_random_box"), 300) << "first install: the asset's";
    EXPECT_FLOAT_EQ(rc->IntervalCollapsibleBannerFromStart, 0) << "the registered default";
    EXPECT_TRUE(FirebaseRemoteConfig::Fetches().empty());

    NextRun();
    // This middle run is online and activates the two values. The offline run after it must find
    // them again in the data folder.
    SetServer(R"({"interval_random_box": "45", "max_retry_load_ad": "7"})");
    rc = Run();
    EXPECT_EQ(rc->GetIntCustomConfig("interval_random_box"), 45);

    NextRun();
    eng::HttpResponder::Fail(kProbe);
    rc = Run();
    EXPECT_TRUE(rc->IsFetchSuccess);
    EXPECT_EQ(rc->GetIntCustomConfig("interval_random_box"), 45) << "activated in the earlier run";
    EXPECT_EQ(rc->MaxRetryLoadAd, 7);
}

TEST_F(VelaRemoteConfigTest, SlowActivationFinishesOneRealSecondAfterTheFetch) {
    SetServer(R"({"interval_random_box": "45", "banner_type": "Smart"})");
    // Three seconds are well past the one-second limit, so the done event has to come from the
    // time-out and not from the activation.
    FirebaseRemoteConfig::SetActivationDelay(3);
    Boot();
    // The limit counts from the end of the fetch, not from the boot, so the time is taken in the
    // first step that no longer sees the fetch pending.
    StepUntil([] {
        return !FirebaseRemoteConfig::Fetches().empty() &&
               FirebaseRemoteConfig::Fetches()[0].status != eng::LastFetchStatus::Pending;
    });
    const double fetched = eng::Time::realtimeSinceStartup();
    StepUntil([this] { return !fetchDone_.empty(); });
    EXPECT_NEAR(eng::Time::realtimeSinceStartup() - fetched, 1.0, 0.05);
    VelaRemoteConfig* rc = Remote();
    EXPECT_TRUE(rc->IsFetchSuccess);
    EXPECT_EQ(rc->GetIntCustomConfig("interval_random_box"), 300) << "the values held before";
    EXPECT_EQ(rc->BannerType, "Adaptive");

    // The activation's own completion reads the new values; no second event.
    RunSeconds(2.5);
    // The done event came about 1 second after the fetch. Another 2.5 seconds pass the 3 seconds
    // of the activation, and its completion then replaces the old values.
    EXPECT_EQ(rc->GetIntCustomConfig("interval_random_box"), 45);
    EXPECT_EQ(rc->BannerType, "Smart");
    EXPECT_EQ(fetchDone_.size(), 1u);
    EXPECT_EQ(CountLine(Green("Remote Config", "Fetch Done")), 1);
}

TEST_F(VelaRemoteConfigTest, ActivationTimeOutCountsRealTimeNotGameTime) {
    SetServer(R"({"interval_random_box": "45"})");
    FirebaseRemoteConfig::SetActivationDelay(3);
    Boot();
    // A time scale of 0 stops game time while real time runs on. A wait measured in game time
    // would not end, and the done event would not come.
    eng::Time::SetTimeScale(0);
    StepUntil([this] { return !fetchDone_.empty(); }, 200);
    ASSERT_EQ(fetchDone_.size(), 1u) << "a halted game clock does not hold up the start";
}

TEST_F(VelaRemoteConfigTest, BadValueEndsTheReadingOfTheRemainingFields) {
    // "abc" is no number, and it ends the toolkit's pass at max_retry_load_ad. Keys read before it
    // take the server's values; those after it keep what they had, although the server sends good
    // texts for them.
    SetServer(R"({"interval_between_interstitial_rewarded": "5",
                  "remove_native_ad_when_remove_ads": "true",
                  "max_retry_load_ad": "abc",
                  "wait_addition_retry_load_ad": "9", "banner_type": "Smart",
                  "enable_internet_connection": "false",
                  "interval_random_box": "45"})");
    VelaRemoteConfig* rc = Run();
    EXPECT_FLOAT_EQ(rc->IntervalBetweenInterstitialRewarded, 5);
    // This key is the last one read before the bad one, so it marks the point up to which values
    // are taken.
    EXPECT_TRUE(rc->RemoveNativeAdsWhenRemoveAds);
    EXPECT_EQ(rc->MaxRetryLoadAd, 0);
    EXPECT_FLOAT_EQ(rc->WaitAdditionRetryLoadAd, 0);
    EXPECT_EQ(rc->BannerType, "Adaptive");
    EXPECT_FLOAT_EQ(rc->IntervalCollapsibleBannerFromStart, 60) << "never read";
    // The server sends "false" for this key, but it comes after the bad one in the reading order,
    // so the switch stays on.
    EXPECT_TRUE(VelaCommonConfig::EnableInternetConnection);
    EXPECT_TRUE(Mentions("max_retry_load_ad")) << "an error line names the key";
    // The game's keys are a pass of their own.
    EXPECT_EQ(rc->GetIntCustomConfig("interval_random_box"), 45);
    EXPECT_EQ(fetchDone_.size(), 1u);

    // The toolkit's keys are read, and logged, in their fixed order up to the bad one.
    std::vector<std::string> tags = YellowTagsFromReading();
    // The order in which the fields are read is fixed, and it decides what a bad value cuts off.
    // Moving a key in the code means moving it here too. The bad key has no yellow line of its
    // own.
    const std::vector<std::string> order{"admob_key",
                                         "applovin_key",
                                         "ads_order",
                                         "rate_order",
                                         "notification_permissions_android",
                                         "interval_appopen_from_start",
                                         "interval_between_appopen",
                                         "interval_between_appopen_interstitial",
                                         "interval_between_appopen_rewarded",
                                         "interval_interstitial_from_start",
                                         "interval_between_interstitial",
                                         "interval_between_interstitial_appopen",
                                         "interval_between_interstitial_rewarded",
                                         "remove_native_ad_when_remove_ads"};
    ASSERT_GE(tags.size(), order.size());
    EXPECT_EQ(std::vector<std::string>(tags.begin(), tags.begin() + order.size()), order);
    EXPECT_EQ(tags[order.size()], "show_random_box") << "then the game's keys";
}

TEST_F(VelaRemoteConfigTest, UnreadableAdKeyOrSwitchStopsAtOnce) {
    // Three texts that can't be read: a JSON array where an object is needed, broken JSON, and "1"
    // for a bool. Their keys come before banner_type in the reading order, so "Smart" must not
    // arrive.
    for (const char* server :
         {R"({"admob_key": "[1, 2]", "banner_type": "Smart"})",
          R"({"admob_key": "{bad", "banner_type": "Smart"})",
          R"({"notification_permissions_android": "1", "banner_type": "Smart"})"}) {
        NextRun();
        SetServer(server);
        VelaRemoteConfig* rc = Run();
        EXPECT_FALSE(rc->AdmobKey) << server;
        EXPECT_EQ(rc->BannerType, "Adaptive") << server;
        // Success stands for the fetch, not for the reading, so it stays true when a value can't
        // be parsed.
        EXPECT_TRUE(rc->IsFetchSuccess) << server;
    }
}

TEST_F(VelaRemoteConfigTest, WholeSecondsOnlyForTheIntervalFields) {
    // The field is a float, but its text must be a whole number: "12.5" is refused, and the
    // reading stops there, so banner_type keeps its initial value.
    SetServer(R"({"interval_appopen_from_start": "12.5", "banner_type": "Smart"})");
    VelaRemoteConfig* rc = Run();
    EXPECT_FLOAT_EQ(rc->IntervalAppOpenFromStart, 0);
    EXPECT_EQ(rc->BannerType, "Adaptive");
}

TEST_F(VelaRemoteConfigTest, TypedGettersParseTheStandardForms) {
    Boot();
    VelaRemoteConfig* rc = Remote();
    // The list is replaced by hand, so the getters are tested on their own, without a fetch. "int"
    // appears twice, at the start and at the end, to show which entry is found.
    rc->customRemoteConfigs = {{"int", " -7 "}, {"big", "99999999999"}, {"real", "2.5"},
                               {"exp", "1e3"},  {"yes", "TRUE"},        {"no", "false"},
                               {"one", "1"},    {"word", "yes"},        {"dec", "3.5"},
                               {"empty", ""},   {"json", "{\"a\":1}"},  {"int", "5"}};
    EXPECT_EQ(rc->GetIntCustomConfig("int"), -7) << "the first entry wins";
    EXPECT_EQ(rc->GetLongCustomConfig("big"), 99999999999LL);
    // 99999999999 is larger than a 32-bit int can hold. The int getter throws rather than return a
    // cut-off number, while the long getter reads the same entry.
    EXPECT_THROW(rc->GetIntCustomConfig("big"), eng::ConfigFormatError);
    EXPECT_THROW(rc->GetIntCustomConfig("dec"), eng::ConfigFormatError);
    EXPECT_THROW(rc->GetIntCustomConfig("empty"), eng::ConfigFormatError);
    EXPECT_DOUBLE_EQ(rc->GetDoubleCustomConfig("real"), 2.5);
    EXPECT_DOUBLE_EQ(rc->GetDoubleCustomConfig("exp"), 1000);
    EXPECT_FLOAT_EQ(rc->GetFloatCustomConfig("real"), 2.5f);
    EXPECT_THROW(rc->GetDoubleCustomConfig("word"), eng::ConfigFormatError);
    EXPECT_TRUE(rc->GetBoolCustomConfig("yes"));
    EXPECT_FALSE(rc->GetBoolCustomConfig("no"));
    EXPECT_THROW(rc->GetBoolCustomConfig("one"), eng::ConfigFormatError);
    EXPECT_THROW(rc->GetBoolCustomConfig("word"), eng::ConfigFormatError);
    EXPECT_EQ(rc->GetStringCustomConfig("json"), "{\"a\":1}");
    // Keys that no entry holds.
    EXPECT_EQ(rc->GetIntCustomConfig("Int"), 0) << "keys compare exactly";
    EXPECT_EQ(rc->GetLongCustomConfig("none"), 0);
    EXPECT_EQ(rc->GetDoubleCustomConfig("none"), 0.0);
    EXPECT_EQ(rc->GetFloatCustomConfig("none"), 0.f);
    EXPECT_EQ(rc->GetStringCustomConfig("none"), std::nullopt);
    EXPECT_FALSE(rc->GetBoolCustomConfig("none"));
}

TEST_F(VelaRemoteConfigTest, RuntimeEntriesComeFirstAndRepeatsAreSkipped) {
    std::string settings = DefaultSettings();
    // Inserting in front of show_random_box puts this entry ahead of the asset's own
    // interval_random_box, whose 300 then becomes the repeat that is skipped.
    settings.replace(settings.find("{\"key\": \"show_random_box\""), 0,
                     R"({"key": "interval_random_box", "value": "999"}, )");
    Boot(settings);
    StepUntil([this] { return !initialized_.empty(); });
    VelaRemoteConfig* rc = Remote();
    EXPECT_EQ(rc->GetIntCustomConfig("interval_random_box"), 999) << "the first occurrence wins";
    EXPECT_TRUE(HasLine(White("ERROR: Editor Remote Config Duplicate Key interval_random_box")));

    // This key is in the asset but not yet among the runtime entries, so it is accepted. Only a
    // repeat among the runtime entries or an empty key is refused with false.
    EXPECT_TRUE(rc->SetRuntimeCustomConfig("show_random_box", "False"));
    EXPECT_TRUE(rc->SetRuntimeCustomConfig("extra", "1"));
    EXPECT_FALSE(rc->SetRuntimeCustomConfig("extra", "2"));
    EXPECT_FALSE(rc->SetRuntimeCustomConfig("", "2"));
    EXPECT_TRUE(HasLine(White("ERROR: Set Runtime Remote Config Duplicate Key extra")));
    EXPECT_TRUE(HasLine(White("[ERROR] Set Runtime Remote Config Key is Null Or Empty")));
    // Initialize builds the list again, with the runtime entries first in the order they were set.
    // The asset's show_random_box is now the repeat, so the runtime "False" is what the getter
    // finds.
    rc->Initialize();
    ASSERT_GE(rc->customRemoteConfigs.size(), 2u);
    EXPECT_EQ(rc->customRemoteConfigs[0].key, "show_random_box");
    EXPECT_EQ(rc->customRemoteConfigs[1].key, "extra");
    EXPECT_FALSE(rc->GetBoolCustomConfig("show_random_box"));
    EXPECT_TRUE(HasLine(White("ERROR: Editor Remote Config Duplicate Key show_random_box")));
}

TEST_F(VelaRemoteConfigTest, DoneStepRunsOnce) {
    VelaRemoteConfig* rc = Run();
    // Run has already finished the sequence once. The failed, timed-out and completed roads all
    // end in the done step, so it has to ignore further calls.
    rc->SetFetchDone();
    rc->SetFetchDone();
    EXPECT_EQ(fetchDone_.size(), 1u);
    EXPECT_EQ(CountLine(Green("Remote Config", "Fetch Done")), 1);
}

TEST_F(VelaRemoteConfigTest, RealTimeUpdateReadsAgainWithoutLines) {
    SetServer(R"({"banner_type": "Smart"})");
    VelaRemoteConfig* rc = Run();
    EXPECT_EQ(rc->BannerType, "Smart");
    // The new text is fetched by the test itself before the handler is called, so the SDK already
    // has it when the update is announced.
    SetServer(R"({"banner_type": "Banner"})");
    bool fetched = false;
    FirebaseRemoteConfig::FetchAsync(0, [&](eng::TaskStatus) { fetched = true; });
    StepUntil([&] { return fetched; });
    // The first read has logged its yellow lines. They are cleared so that the check below sees
    // just what the update writes.
    ClearLines();
    rc->ConfigUpdateListenerEventHandler({"banner_type", "ads_order"}, "");
    Step(3);
    EXPECT_EQ(rc->BannerType, "Banner");
    EXPECT_TRUE(HasLine(White("Updated keys: banner_type, ads_order")));
    EXPECT_TRUE(HasLine(Green("Remote Config", "Get Data Real Time")));
    EXPECT_FALSE(HasLine(Yellow("banner_type", "Banner")));
    // A text in the second argument marks a failed listener: the handler writes the error line
    // with that text.
    rc->ConfigUpdateListenerEventHandler({}, "socket closed");
    EXPECT_TRUE(HasLine("Error occurred while listening: socket closed"));
}

}  // namespace
}  // namespace toolkit_test
