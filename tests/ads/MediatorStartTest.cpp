// Mediator start-up: the object, run-once initialisation, the settings import
// with the remote overlay, the networks, the consent walk, network start, the
// waterfalls and the ad-order text.
#include <algorithm>
#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "ads/ConsentPopup.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/ads/MaxSdk.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/HttpClient.h"
#include "platform/services/HttpResponder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "services/VelaCommon.h"
#include "services/VelaCommonConst.h"
#include "services/VelaFirebase.h"
#include "services/VelaRemoteConfig.h"

namespace adstest {
namespace {

using VelaToolKit::SupportedAdvertisers;

// Reduces a list of advertisers to their names and keeps the list's order, so a waterfall can be
// compared with the expected names in one check: a wrong order fails just as a missing network
// does.
std::vector<std::string> Networks(const std::vector<Advertiser>& list) {
    std::vector<std::string> out;
    for (const Advertiser& a : list) out.push_back(ToString(a.advertiser));
    return out;
}

using Names = std::vector<std::string>;

// Adds nothing to the fixture; it gives the tests below a suite name of their own.
class MediatorTest : public AdsTest {};

TEST_F(MediatorTest, InstanceIsOnePersistentObject) {
    // Asking for the instance is enough to make the object, but not to initialise it: the flag
    // checked at the end is still false. Tests can therefore prepare the mediator between
    // Instance() and Initialize().
    Advertisements* ads = Advertisements::Instance();
    EXPECT_EQ(Advertisements::Instance(), ads);
    ASSERT_TRUE(Advertisements::go);
    EXPECT_EQ(Advertisements::go->name(), "ZodedAdsScripts");
    EXPECT_EQ(Advertisements::go->scene(), &eng::SceneManager::PersistentScene());
    // As made: the pacing defaults and empty lists.
    EXPECT_EQ(ads->intervalBetweenInterstitial, 5);
    EXPECT_EQ(ads->maxRetryLoadAd, 10);
    EXPECT_EQ(ads->intervalBetweenCollapsibleBanner, 5);
    EXPECT_TRUE(ads->GetAllAdvertisers().empty());
    EXPECT_FALSE(Advertisements::initialized);
}

// Follows one whole start: import of the settings, the consent walk and the start of both
// networks. No frame is stepped between Start() and the checks, so all of it has to happen inside
// that call.
TEST_F(MediatorTest, InitializeRunsOnceAndStartsTheNetworksInOneStep) {
    WriteSettings();
    // A stored 1 reads back as Accept and lets the walk pass. Without it AdMob's form would come
    // up and neither InitializeAds call would be recorded yet. The second word of each recorded
    // call is the CCPA consent, Unset here because nothing is stored for it.
    eng::PlayerPrefs::SetInt("UserConsent", 1);
    Advertisements* ads = Start();
    EXPECT_TRUE(Advertisements::initialized);
    EXPECT_EQ(CountLine("======> Start Init Ads"), 1);
    EXPECT_TRUE(HasLine(AdsLine("Import Ad Settings")));
    EXPECT_TRUE(HasLine(AdsLine("Init Ads")));
    EXPECT_EQ(Calls(),
              (Names{"Admob.InitializeAds Accept Unset", "AppLovin.InitializeAds Accept Unset"}));
    ASSERT_NE(Adapter("Admob"), nullptr);
    ASSERT_EQ(Adapter("Admob")->platforms.size(), 1u);
    EXPECT_EQ(Adapter("Admob")->platforms[0].idBanner.id, "local-admob-idBanner");

    // Initialize() is repeated at once and again ten frames later, so neither a call straight
    // after the start nor a late one may run it twice. The list still holding two networks shows
    // that nothing was appended a second time.
    ads->Initialize();
    Step(10);
    ads->Initialize();
    EXPECT_EQ(CountLine("======> Start Init Ads"), 1);
    EXPECT_EQ(Adapter("Admob")->initializeCalls, 1);
    EXPECT_EQ(Adapter("AppLovin")->initializeCalls, 1);
    EXPECT_EQ(ads->GetAllAdvertisers().size(), 2u);
}

// A network is added only if it has an advertiser entry with useSDK on, a mediation entry and an
// adapter. Each case takes one of these away, except the first, which only changes the order in
// which the networks are listed.
TEST_F(MediatorTest, NetworksAreAddedAdmobFirstWhenTheirSdkIsUsed) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> edit;
        Names expected;
    } cases[] = {
        {"listed AppLovin first",
         [](nlohmann::json& j) {
             // Swaps only the advertiser entries. The expected result is still AdMob first, so the
             // order of adding does not come from the asset.
             auto& a = j["advertiserSettings"];
             std::swap(a[0], a[1]);
         },
         {"Admob", "AppLovin"}},
        {"AdMob not used",
         [](nlohmann::json& j) { j["advertiserSettings"][0]["useSDK"] = false; },
         {"AppLovin"}},
        {"no AppLovin entry",
         [](nlohmann::json& j) { j["advertiserSettings"].erase(1); },
         {"Admob"}},
        {"AdMob without mediation settings",
         [](nlohmann::json& j) { j["mediationSettings"].erase(0); },
         {"AppLovin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Initialisation runs once per process, so each case needs a new one before its settings
        // are written and read.
        Relaunch();
        WriteSettings(c.edit);
        // Here the stored answer is 2, Deny. A refusal skips the form just as an acceptance does,
        // and the networks are added all the same.
        eng::PlayerPrefs::SetInt("UserConsent", 2);
        Advertisements* ads = Start();
        EXPECT_EQ(Networks(ads->GetAllAdvertisers()), c.expected);
    }
    // A network whose adapter is not there is left out, with a line.
    Relaunch();
    WriteSettings();
    // SetAdapterFactory returns the factory it replaces. It is kept and put back right after
    // Start(), so AppLovin is without an adapter only while the mediator makes its adapters.
    auto saved = Advertisements::SetAdapterFactory(SupportedAdvertisers::AppLovin, nullptr);
    Advertisements* ads = Start();
    Advertisements::SetAdapterFactory(SupportedAdvertisers::AppLovin, saved);
    EXPECT_EQ(Networks(ads->GetAllAdvertisers()), Names{"Admob"});
    EXPECT_TRUE(Mentions("No ad adapter for AppLovin"));
}

TEST_F(MediatorTest, MissingSettingsLeaveAdsOff) {
    // The broken asset is written on purpose instead of leaving the file out: this folder is
    // searched first, so the text hides any settings asset the game has, which could otherwise be
    // found and used.
    WriteAsset("AdSettingsData", "not json");
    Advertisements* ads = Start();
    EXPECT_TRUE(HasLine(
        "Orvo Ads Plugin is not properly configured. Go to OrvoPlugins > Mobile Ads to set up the "
        "plugin. See the documentation"));
    EXPECT_TRUE(ads->GetAllAdvertisers().empty());
    // The start ends at the import: no adapter is asked for anything, and the consent step, which
    // would log its automatic pass or show a form, is not reached either.
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(HasLine(AdsLine("Init Ads")));
    EXPECT_FALSE(HasLine(AdsLine("GDPR was consent and auto pass")));
    // A start that failed for want of settings still counts as the one run. A second Initialize()
    // logs no new start line, so repairing the asset would not help within the same process.
    ads->Initialize();
    EXPECT_EQ(CountLine("======> Start Init Ads"), 1);
}

// No remote configuration is set up here, so the checks see the asset's own values. The eight
// intervals run from 11 to 18 without a repeat, so two fields copied crosswise would show up as
// wrong numbers.
TEST_F(MediatorTest, ImportCopiesTheAsset) {
    WriteSettings([](nlohmann::json& j) {
        j["IntervalAppOpenFromStart"] = 11;
        j["IntervalBetweenAppOpen"] = 12;
        j["IntervalBetweenAppOpenInterstitial"] = 13;
        j["IntervalBetweenAppOpenRewarded"] = 14;
        j["IntervalInterstitialFromStart"] = 15;
        j["IntervalBetweenInterstitial"] = 16;
        j["IntervalBetweenInterstitialRewarded"] = 17;
        j["IntervalBetweenInterstitialAppOpen"] = 18;
        j["RemoveNativeAdsWhenRemoveAds"] = true;
        j["MaxRetryLoadAd"] = 3;
        j["WaitAdditionRetryLoadAd"] = 1.5;
        j["enableLoadingShow"] = false;
        j["timeLoadingShow"] = 2;
        j["disableAutoShowAppOpenWhenAppPause"] = true;
        // Enumerations are stored as numbers in the asset. The checks below fix their meaning:
        // bannerType 1 is Banner, bannerPosition 0 is Top, loadAdsType 1 is Manual and
        // mrecPosition 6 is Centered. Renumbering an enumeration would change what existing assets
        // say.
        j["bannerType"] = 1;
        j["bannerPosition"] = 0;
        j["useAdmobCollapsibleBanner"] = true;
        j["intervalCollapsibleBannerFromStart"] = 7;
        j["showCollapsibleBannerOnRefresh"] = true;
        j["hideBannerWhenShowAppOpen"] = true;
        j["intervalBetweenCollapsibleBanner"] = 9;
        j["loadAdsType"] = 1;
        j["rewardLoadManual"] = true;
        j["mrecPosition"] = 6;
        j["enableTestAllDevices"] = true;
        j["debugLog"] = true;
        j["debugMode"] = true;
    });
    eng::PlayerPrefs::SetInt("UserConsent", 1);
    Advertisements* a = Start();
    EXPECT_EQ(a->intervalAppOpenFromStart, 11);
    EXPECT_EQ(a->intervalBetweenAppOpen, 12);
    EXPECT_EQ(a->intervalBetweenAppOpenInterstitial, 13);
    EXPECT_EQ(a->intervalBetweenAppOpenRewarded, 14);
    EXPECT_EQ(a->intervalInterstitialFromStart, 15);
    EXPECT_EQ(a->intervalBetweenInterstitial, 16);
    EXPECT_EQ(a->intervalBetweenInterstitialRewarded, 17);
    EXPECT_EQ(a->intervalBetweenInterstitialAppOpen, 18);
    EXPECT_TRUE(a->removeNativeAdsWhenRemoveAds);
    EXPECT_EQ(a->maxRetryLoadAd, 3);
    // 1.5 has an exact binary form, so the value read from JSON and the float literal compare
    // equal without a tolerance.
    EXPECT_EQ(a->waitAdditionRetryLoadAd, 1.5f);
    EXPECT_FALSE(a->enableLoadingShow);
    EXPECT_EQ(a->timeLoadingShow, 2);
    EXPECT_TRUE(a->disableAutoShowAppOpenWhenAppPause);
    EXPECT_EQ(a->adsBannerType, BannerType::Banner);
    EXPECT_EQ(a->adsBannerPosition, BannerPosition::Top);
    EXPECT_TRUE(a->useAdmobCollapsibleBanner);
    EXPECT_EQ(a->intervalCollapsibleBannerFromStart, 7);
    EXPECT_TRUE(a->showCollapsibleBannerOnRefresh);
    EXPECT_TRUE(a->hideBannerWhenShowAppOpen);
    // The test does not set this flag, while its neighbour for app-open ads is on. It has to stay
    // false, which shows that the two are copied separately. interLoadManual plays the same part
    // next to rewardLoadManual further down.
    EXPECT_FALSE(a->hideBannerWhenShowInterstitial);
    EXPECT_EQ(a->intervalBetweenCollapsibleBanner, 9);
    EXPECT_EQ(a->loadAdsType, LoadAdsType::Manual);
    EXPECT_TRUE(a->rewardLoadManual);
    EXPECT_FALSE(a->interLoadManual);
    EXPECT_EQ(a->adsMrecPosition, MrecPosition::Centered);
    EXPECT_TRUE(a->enableTestAllDevices);
    EXPECT_TRUE(a->debug);
    EXPECT_TRUE(a->debugMode);
}

// The ad settings ask for both kinds of debugging and the toolkit's common settings forbid both.
// The switches can only take away: the fields end up false although the asset says true.
TEST_F(MediatorTest, DebugSwitchesOfTheToolkitWin) {
    WriteSettings([](nlohmann::json& j) {
        j["debugLog"] = true;
        j["debugMode"] = true;
    });
    WriteAsset("CommonSettingsData",
               R"({"DisableAllDebugLog": true, "DisableAllDebugMode": true})");
    eng::PlayerPrefs::SetInt("UserConsent", 1);
    Advertisements* a = Start();
    EXPECT_FALSE(a->debug);
    EXPECT_FALSE(a->debugMode);
    EXPECT_FALSE(HasLine(AdsLine("Import Ad Settings"))) << "toolkit lines are off";
    EXPECT_TRUE(HasLine("======> Start Init Ads")) << "a plain console line";
}

// The remote overlay: which remote values replace the asset's, and when.
TEST_F(MediatorTest, RemoteOverlayAfterASuccessfulFetch) {
    // Each case changes some remote values before the start (remote) and reads the mediator's
    // fields after it (check). The asset is the same for all cases, so each expected value is
    // either the one the case sets or the one the asset holds.
    struct Case {
        const char* name;
        std::function<void(VelaToolKit::VelaRemoteConfig&)> remote;
        std::function<void(const Advertisements&)> check;
    } cases[] = {
        {"interval 12 taken, 0 kept",
         [](auto& r) {
             // For intervals, 0 means there is nothing to take over. 12 replaces the asset's
             // value, 0 leaves the asset's 15 in place, and 3 is taken.
             r.IntervalBetweenInterstitial = 12;
             r.IntervalInterstitialFromStart = 0;
             r.IntervalBetweenAppOpenRewarded = 3;
         },
         [](const Advertisements& a) {
             EXPECT_EQ(a.intervalBetweenInterstitial, 12);
             EXPECT_EQ(a.intervalInterstitialFromStart, 15);
             EXPECT_EQ(a.intervalBetweenAppOpenRewarded, 3);
         }},
        {"loading time 0 keeps both overlay fields",
         [](auto& r) {
             // The time decides for both fields. With 0 the remote false is ignored too, so the
             // asset's true and 2 stay. The next case differs only in the time: 3 lets the same
             // false through.
             r.EnableShowLoadingAds = false;
             r.TimeShowLoadingAds = 0;
         },
         [](const Advertisements& a) {
             EXPECT_TRUE(a.enableLoadingShow);
             EXPECT_EQ(a.timeLoadingShow, 2);
         }},
        {"loading time 3 takes both",
         [](auto& r) {
             r.EnableShowLoadingAds = false;
             r.TimeShowLoadingAds = 3;
         },
         [](const Advertisements& a) {
             EXPECT_FALSE(a.enableLoadingShow);
             EXPECT_EQ(a.timeLoadingShow, 3);
         }},
        {"retries only when positive",
         [](auto& r) {
             // Each field is judged on its own, unlike the loading pair: the 0 keeps the asset's 6
             // retries while the 4 beside it is still taken.
             r.MaxRetryLoadAd = 0;
             r.WaitAdditionRetryLoadAd = 4;
         },
         [](const Advertisements& a) {
             EXPECT_EQ(a.maxRetryLoadAd, 6);
             EXPECT_EQ(a.waitAdditionRetryLoadAd, 4);
         }},
        {"always-fields are taken whatever they hold",
         [](auto& r) {
             // A bool has no value that could mean \"not set\", so these are copied without a
             // test. The asset has most of the flags on, and the remote false must win over them.
             r.RemoveNativeAdsWhenRemoveAds = false;
             r.HideBannerWhenShowAppOpen = false;
             r.HideBannerWhenShowInterstitial = true;
             r.HideBannerWhenShowRewarded = false;
             r.UseCollapsibleBanner = false;
             r.ShowCollapsibleBannerOnRefresh = false;
         },
         [](const Advertisements& a) {
             EXPECT_FALSE(a.removeNativeAdsWhenRemoveAds);
             EXPECT_FALSE(a.hideBannerWhenShowAppOpen);
             EXPECT_TRUE(a.hideBannerWhenShowInterstitial);
             EXPECT_FALSE(a.useAdmobCollapsibleBanner);
             EXPECT_FALSE(a.showCollapsibleBannerOnRefresh);
         }},
        {"enumeration names",
         [](auto& r) {
             r.BannerType = "SmartBanner";
             r.BannerPosition = "Top";
             r.MrecPosition = "TopRight";
         },
         [](const Advertisements& a) {
             EXPECT_EQ(a.adsBannerType, BannerType::SmartBanner);
             EXPECT_EQ(a.adsBannerPosition, BannerPosition::Top);
             EXPECT_EQ(a.adsMrecPosition, MrecPosition::TopRight);
         }},
        {"None and unknown names keep the asset's values",
         [](auto& r) {
             // None is treated like a name that does not exist, and so is an empty text. The
             // results are the asset's numbers as names: type 1 is Banner, position 1 is Bottom
             // and MREC position 6 is Centered.
             r.BannerType = "None";
             r.BannerPosition = "Middle";
             r.MrecPosition = "";
         },
         [](const Advertisements& a) {
             EXPECT_EQ(a.adsBannerType, BannerType::Banner);
             EXPECT_EQ(a.adsBannerPosition, BannerPosition::Bottom);
             EXPECT_EQ(a.adsMrecPosition, MrecPosition::Centered);
         }},
        {"collapsible intervals only when positive",
         [](auto& r) {
             r.IntervalCollapsibleBannerFromStart = 0;
             r.IntervalBetweenCollapsibleBanner = 20;
         },
         [](const Advertisements& a) {
             EXPECT_EQ(a.intervalCollapsibleBannerFromStart, 7);
             EXPECT_EQ(a.intervalBetweenCollapsibleBanner, 20);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        // The asset differs from what the cases try to bring in: the flags are on where a case
        // sends false, and the numbers are not 0. A value that was wrongly kept or wrongly taken
        // can then be told apart.
        WriteSettings([](nlohmann::json& j) {
            j["IntervalInterstitialFromStart"] = 15;
            j["enableLoadingShow"] = true;
            j["timeLoadingShow"] = 2;
            j["MaxRetryLoadAd"] = 6;
            j["RemoveNativeAdsWhenRemoveAds"] = true;
            j["hideBannerWhenShowAppOpen"] = true;
            j["useAdmobCollapsibleBanner"] = true;
            j["showCollapsibleBannerOnRefresh"] = true;
            j["bannerType"] = 1;
            j["bannerPosition"] = 1;
            j["mrecPosition"] = 6;
            j["intervalCollapsibleBannerFromStart"] = 7;
        });
        eng::PlayerPrefs::SetInt("UserConsent", 1);
        VelaToolKit::VelaRemoteConfig* rc = Remote();
        // Start from remote values that change nothing, as far as they can.
        rc->BannerType = "None";
        // Bottom and Centered are the names of bannerPosition 1 and mrecPosition 6 written above,
        // and the four flags repeat the asset's true. Whatever is taken over from here leaves the
        // mediator as the asset has it.
        rc->BannerPosition = "Bottom";
        rc->MrecPosition = "Centered";
        rc->RemoveNativeAdsWhenRemoveAds = true;
        rc->HideBannerWhenShowAppOpen = true;
        rc->UseCollapsibleBanner = true;
        rc->ShowCollapsibleBannerOnRefresh = true;
        // The case's own values go on top of the neutral ones and before Start(), because the
        // overlay is applied during the import.
        c.remote(*rc);
        c.check(*Start());
    }
}

TEST_F(MediatorTest, NoOverlayWithoutASuccessfulFetch) {
    // Two ways to be without fetched values: no remote component at all, and one whose fetch did
    // not succeed. In both, the asset's interval of 5 stays.
    for (bool haveFirebase : {false, true}) {
        SCOPED_TRACE(haveFirebase);
        Relaunch();
        WriteSettings();
        eng::PlayerPrefs::SetInt("UserConsent", 1);
        if (haveFirebase) {
            auto* rc = Remote(false);
            // 30 is positive, so after a successful fetch it would replace the interval, as 12
            // does in the overlay test. Only the failed fetch keeps it out.
            rc->IntervalBetweenInterstitial = 30;
            rc->HideBannerWhenShowRewarded = true;
        }
        Advertisements* a = Start();
        EXPECT_EQ(a->intervalBetweenInterstitial, 5);
        EXPECT_FALSE(a->hideBannerWhenShowRewarded);
    }
}

// Offline, the remote configuration ends with the defaults it registered;
// those overlay the asset where the overlay takes them.
TEST_F(MediatorTest, OfflineStartOverlaysTheRegisteredDefaults) {
    // The banner type and position are chosen to differ from the registered defaults: 1 is Banner
    // against \"Adaptive\", and 0 is Top against \"Bottom\". If the overlay were skipped, the
    // checks below would find the asset's values.
    WriteSettings([](nlohmann::json& j) {
        j["IntervalBetweenInterstitial"] = 8;
        j["bannerType"] = 1;
        j["bannerPosition"] = 0;
        j["mrecPosition"] = 3;
    });
    WriteAsset(
        "FirebaseSettingsData",
        R"({"enableFirebase": true, "enableRemoteConfig": true, "CustomRemoteConfigs": []})");
    eng::DeviceProfile::SetOnline(false);
    VelaFirebase* fb = VelaFirebase::Instance();
    bool done = false;
    // The mediator is started from inside the fetch-done event, so the defaults are already in the
    // remote fields when the import reads them. An earlier start would see the asset alone, as in
    // the test before.
    fb->OnRemoteFetchDoneEvent.Add([&] {
        done = true;
        Advertisements::Instance()->Initialize();
    });
    fb->Initialize();
    SetOffline(true);
    // Steps frame by frame until the event arrives and gives up after 1200 frames, so a fetch that
    // never ends fails the assertion below instead of hanging the test.
    for (int i = 0; i < 60 * 20 && !done; i++) Step();
    ASSERT_TRUE(done);
    // Falling back to the registered defaults counts as a successful fetch. That is what lets them
    // overlay the asset without a connection.
    ASSERT_TRUE(VelaFirebase::RemoteConfig()->IsFetchSuccess);
    // Reads the stored pointer and does not call Instance(), which would make the object if it
    // were not there and so hide a start that never happened.
    Advertisements* a = Advertisements::instance.get();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->intervalBetweenInterstitial, 8) << "registered 0 keeps the asset";
    EXPECT_EQ(a->adsBannerType, BannerType::Adaptive) << "registered \"Adaptive\"";
    EXPECT_EQ(a->adsBannerPosition, BannerPosition::Bottom) << "registered \"Bottom\"";
    EXPECT_EQ(a->adsMrecPosition, MrecPosition::BottomCenter);
    EXPECT_TRUE(a->hideBannerWhenShowInterstitial) << "registered true";
    EXPECT_TRUE(a->useAdmobCollapsibleBanner);
    EXPECT_TRUE(a->showCollapsibleBannerOnRefresh);
    EXPECT_EQ(a->intervalCollapsibleBannerFromStart, 0) << "registered 0 keeps the asset";
    EXPECT_TRUE(HasLine(AdsLine("GDPR was consent and auto pass"))) << "offline skips consent";
    // Passing the walk offline stores no answer. The networks start with Unset, and the question
    // stays open for a later start with a connection.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("UserConsent"));
    EXPECT_EQ(CallsOf("Admob.InitializeAds"), Names{"Admob.InitializeAds Unset Unset"});
}

// The consent walk: a stored answer or no connection skips it; AdMob always
// shows its own form; the toolkit's popup only for a network without one.
TEST_F(MediatorTest, ConsentTable) {
    // The form a start is expected to show: AdMob's own window, AppLovin's own window, the
    // toolkit's popup, or none. At most one may appear in a row.
    enum class Form { None, AdmobWindow, AppLovinWindow, Popup };
    // One start per row. stored puts an answer in the preferences, offline sets the reachability
    // result, admob puts AdMob in use, and the appLovin fields give that network's GDPR flag and
    // whether its adapter has a window. templates false empties the popup's asset name. With only
    // appLovinGdpr and templates on, for example, the popup has to appear.
    struct Case {
        const char* name;
        bool stored;
        bool offline;
        bool admob;
        bool appLovinGdpr;
        bool appLovinWindow;
        bool templates;
        Form form;
    } cases[] = {
        {"stored answer", true, false, true, true, false, true, Form::None},
        {"stored answer offline", true, true, true, true, false, true, Form::None},
        {"offline", false, true, true, true, false, true, Form::None},
        {"AdMob, even without its GDPR flag", false, false, true, false, false, true,
         Form::AdmobWindow},
        {"AdMob before AppLovin's popup", false, false, true, true, false, true, Form::AdmobWindow},
        {"AppLovin popup", false, false, false, true, false, true, Form::Popup},
        {"AppLovin without templates", false, false, false, true, false, false, Form::None},
        {"AppLovin without GDPR", false, false, false, false, false, true, Form::None},
        {"AppLovin with its own window", false, false, false, true, true, true,
         Form::AppLovinWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        // A relaunch keeps the data folder. An answer stored by an earlier row could otherwise
        // make a later row skip the form it is meant to show.
        eng::PlayerPrefs::DeleteAll();
        WriteSettings([&](nlohmann::json& j) {
            j["advertiserSettings"][0]["useSDK"] = c.admob;
            // AdMob's GDPR flag is off in every row. Its window still has to come up in the rows
            // that use AdMob with a connection and no answer, so the flag has no say for this
            // network.
            j["advertiserSettings"][0]["useGDPR"] = false;
            j["advertiserSettings"][1]["useGDPR"] = c.appLovinGdpr;
            if (!c.templates) j["consentPopup"] = "";
        });
        // 0 is neither Accept (1) nor Deny (2), yet the walk is skipped. What counts is that the
        // key exists, not what it holds.
        if (c.stored) eng::PlayerPrefs::SetInt("UserConsent", 0);
        if (c.offline) SetOffline(true);
        if (c.appLovinWindow) {
            // The factory is replaced before Start() because the adapters are made there. The new
            // one attaches the fake to the host object it is given and returns the component, with
            // the flag set that makes HasBuiltInConsentWindow() answer true.
            Advertisements::SetAdapterFactory(SupportedAdvertisers::AppLovin,
                                              [](eng::GameObject* h) {
                                                  auto* a = h->AddComponent<FakeAds>();
                                                  a->name = "AppLovin";
                                                  a->builtInConsent = true;
                                                  return a;
                                              });
        }
        Advertisements* ads = Start();
        const bool shown = c.form != Form::None;
        EXPECT_EQ(ads->isGDPRAvailable, shown);
        EXPECT_EQ(HasLine(AdsLine("Show GDPR")), shown);
        // The automatic-pass line belongs to a stored answer or a missing connection only. A row
        // that shows nothing for another reason, such as AppLovin without GDPR, must start the
        // networks without that line.
        EXPECT_EQ(HasLine(AdsLine("GDPR was consent and auto pass")), c.stored || c.offline);
        // The bool compares as 0 or 1, so this asks for exactly one call when the window is
        // expected and for none otherwise. The AppLovin check below works the same way.
        EXPECT_EQ(CallsOf("Admob.ShowBuiltInConsentWindow").size(), c.form == Form::AdmobWindow);
        EXPECT_EQ(CallsOf("AppLovin.ShowBuiltInConsentWindow").size(),
                  c.form == Form::AppLovinWindow);
        auto* popup = eng::GameObject::Find("ConsentCanvas/ConsentPopup");
        EXPECT_EQ(popup != nullptr, c.form == Form::Popup);
        // Without a form the networks start in the same step; with one, they wait.
        EXPECT_EQ(CallsOf("AppLovin.InitializeAds").size(), shown ? 0u : 1u);
        if (!shown) continue;
        // Five more frames without an answer: the networks are held back by the open form, not
        // just late by a frame.
        Step(5);
        EXPECT_TRUE(CallsOf("AppLovin.InitializeAds").empty());
        FakeAds* window = c.form == Form::AdmobWindow      ? Adapter("Admob")
                          : c.form == Form::AppLovinWindow ? Adapter("AppLovin")
                                                           : nullptr;
        // The pointer is null for the toolkit's popup, which has no adapter callback. For a
        // network's own window the callback must have been kept by the fake, since calling it is
        // how the test answers the form.
        if (window) {
            ASSERT_TRUE(window->consentClosed);
        }
        if (c.form == Form::AdmobWindow) Adapter("Admob")->consentClosed();
        if (c.form == Form::AppLovinWindow) Adapter("AppLovin")->consentClosed();
        if (c.form == Form::Popup) popup->GetComponent<VelaToolKit::ConsentPopup>()->Accept();
        // The answer does not start the networks inside the callback's own check; the test allows
        // two frames for the waiting start-up to go on, then expects a single start.
        Step(2);
        EXPECT_EQ(CallsOf("AppLovin.InitializeAds").size(), 1u);
        // A second answer from a form starts nothing again.
        if (c.form == Form::AdmobWindow) Adapter("Admob")->consentClosed();
        Step(2);
        EXPECT_EQ(CallsOf("AppLovin.InitializeAds").size(), 1u);
    }
    // Puts back a plain AppLovin fake, without a window of its own, in place of the one installed
    // for the last row.
    Advertisements::SetAdapterFactory(SupportedAdvertisers::AppLovin, [](eng::GameObject* h) {
        auto* a = h->AddComponent<FakeAds>();
        a->name = "AppLovin";
        return a;
    });
}

TEST_F(MediatorTest, ToolkitPopupHoldsTimeAndStoresTheAnswer) {
    WriteSettings([](nlohmann::json& j) {
        // Erasing AdMob's entry moves AppLovin to index 0, so the next line sets AppLovin's flag.
        // Without AdMob no built-in form comes first, and the toolkit's popup is shown.
        j["advertiserSettings"].erase(0);
        j["advertiserSettings"][0]["useGDPR"] = true;
        j["nativePopupText"] = "May we?";
    });
    // Canvases already on screen: the popup goes above the highest.
    for (int order : {5, 2000}) {
        auto* g = eng::GameObject::Create("Canvas" + std::to_string(order));
        g->AddComponent<eng::Canvas>()->SetSortingOrder(order);
    }
    // The screen is landscape while the popup's canvas is made, and the scaler's reference width
    // is expected to be 1920 for it. The size is changed to portrait only after that check.
    eng::Screen::SetSize(960, 540);
    Advertisements* ads = Start();
    eng::GameObject* canvas = eng::GameObject::Find("ConsentCanvas");
    ASSERT_NE(canvas, nullptr);
    // One above the highest canvas present: the orders are 5 and 2000, so the popup gets 2001.
    EXPECT_EQ(canvas->GetComponent<eng::Canvas>()->sortingOrder(), 2001);
    EXPECT_EQ(canvas->GetComponent<eng::CanvasScaler>()->referenceResolution().x, 1920);
    eng::Screen::SetSize(540, 960);
    auto* popup = eng::GameObject::Find("ConsentCanvas/ConsentPopup")
                      ->GetComponent<VelaToolKit::ConsentPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->popupText->text(), "May we?");
    EXPECT_EQ(eng::Time::timeScale(), 0);
    // With the time scale at 0, frames still run but game time does not advance. The start-up's
    // wait for the answer therefore cannot depend on game time, or it would never end.
    const double gameTime = eng::Time::time();
    Step(30);
    EXPECT_EQ(eng::Time::time(), gameTime) << "game time stands still";

    // Rejecting through the button: stored as Deny, handed to the network
    // while the start-up still waits, then the networks start with it.
    popup->btReject->onClick();
    EXPECT_EQ(eng::PlayerPrefs::GetInt("UserConsent", -1), 2);
    // This is the complete list of calls so far. The network has been told of the refusal but not
    // started; InitializeAds follows within the next two frames and carries the same Deny.
    EXPECT_EQ(Calls(), Names{"AppLovin.UpdateConsent Deny Unset"});
    Step(2);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(eng::GameObject::Find("ConsentCanvas/ConsentPopup"), nullptr);
    EXPECT_EQ(Calls().back(), "AppLovin.InitializeAds Deny Unset");
    // The flag records that a form was shown in this run and stays true after the popup is gone.
    EXPECT_TRUE(ads->isGDPRAvailable);

    // The next order is one higher, capped at 32767, the largest signed 16-bit number: 7 gives 8,
    // 32766 gives 32767, and 40000 is brought down to 32767.
    EXPECT_EQ(Advertisements::IncreaseSortingOrder(7), 8);
    EXPECT_EQ(Advertisements::IncreaseSortingOrder(32766), 32767);
    EXPECT_EQ(Advertisements::IncreaseSortingOrder(40000), 32767);
}

TEST_F(MediatorTest, PopupSortingOrderWithoutCanvasesAndAtTheTop) {
    WriteAsset("Vela/VelaCommonCanvas", "no canvas");  // no toolkit canvas either
    WriteSettings([](nlohmann::json& j) {
        j["advertiserSettings"].erase(0);
        j["advertiserSettings"][0]["useGDPR"] = true;
    });
    Advertisements* ads = Start();
    eng::GameObject* canvas = eng::GameObject::Find("ConsentCanvas");
    ASSERT_NE(canvas, nullptr);
    // With no canvas to rise above, the popup gets 2, the same as if the highest order were 1.
    EXPECT_EQ(canvas->GetComponent<eng::Canvas>()->sortingOrder(), 2);
    // The first canvas has to be gone before another popup is loaded: both are called
    // ConsentCanvas, and the lookup by name below must find the new one.
    eng::Destroy(canvas);
    Step();
    auto* top = eng::GameObject::Create("Top");
    // A canvas already at the top leaves no room above it. The popup then shares 32767, where
    // adding one would leave the range.
    top->AddComponent<eng::Canvas>()->SetSortingOrder(32767);
    bool closed = false;
    ads->LoadPopup(eng::Layouts::Load("Ads/ConsentCanvas"), eng::Layouts::Load("Ads/ConsentPopup"),
                   [&] { closed = true; });
    canvas = eng::GameObject::Find("ConsentCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetComponent<eng::Canvas>()->sortingOrder(), 32767);
    canvas->FindChild("ConsentPopup")->GetComponent<VelaToolKit::ConsentPopup>()->Close();
    // Closing does not run the callback at once; it comes with the next frame. Whoever waits for
    // the popup must allow for that frame.
    EXPECT_FALSE(closed);
    Step();
    EXPECT_TRUE(closed);
}

TEST_F(MediatorTest, ConsentKeysAndTheirReaders) {
    WriteSettings();
    EXPECT_FALSE(Advertisements::UserConsentWasSet());
    EXPECT_EQ(Advertisements::GetUserConsent(), UserConsent::Unset);
    Advertisements::SetCCPAConsent(false);  // before start: stored, nobody told
    EXPECT_EQ(eng::PlayerPrefs::GetInt("CcpaConsent", -1), 2);
    EXPECT_TRUE(Advertisements::CCPAConsentWasSet());
    EXPECT_TRUE(Calls().empty());
    // ConsentWasSet() only asks whether the key exists, while GetConsent() also looks at the value
    // and turns an unknown number such as 7 into Unset.
    eng::PlayerPrefs::SetInt("UserConsent", 7);  // damaged
    EXPECT_TRUE(Advertisements::ConsentWasSet("UserConsent"));
    EXPECT_EQ(Advertisements::GetConsent("UserConsent"), UserConsent::Unset);
    // The damaged answer still counts as given, so no form is shown and both networks start at
    // once, with Unset for the user consent and the stored Deny for CCPA.
    Start();
    EXPECT_EQ(Calls(),
              (Names{"Admob.InitializeAds Unset Deny", "AppLovin.InitializeAds Unset Deny"}));
    // After the start a change is stored and also passed to every network. Both consents travel
    // together: the new Accept arrives with the CCPA Deny stored earlier, so an adapter needs no
    // memory of the other one.
    Advertisements::SetUserConsent(true);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("UserConsent", -1), 1);
    EXPECT_EQ(CallsOf("Admob.UpdateConsent"), Names{"Admob.UpdateConsent Accept Deny"});
    EXPECT_EQ(CallsOf("AppLovin.UpdateConsent"), Names{"AppLovin.UpdateConsent Accept Deny"});
}

TEST_F(MediatorTest, NotificationPermissionIsAskedAfterConsent) {
    WriteSettings();
    eng::PlayerPrefs::SetInt("UserConsent", 1);
    // The remote flag is what asks for the request, so it is set before the start. As consent is
    // already stored, the request is made and both networks are started within Start().
    Remote()->NotificationPermissionsAndroid = true;
    Start();
    ASSERT_EQ(eng::DeviceProfile::PermissionRequests().size(), 1u);
    EXPECT_EQ(eng::DeviceProfile::PermissionRequests()[0].permission,
              "android.permission.POST_NOTIFICATIONS");
    EXPECT_EQ(Calls().size(), 2u) << "the start-up does not wait for the answer";
}

// Waterfalls: networks with a non-zero order, ascending, AdMob first among equals.
TEST_F(MediatorTest, WaterfallsAreStableByOrder) {
    WriteSettings([](nlohmann::json& j) {
        // admob and max refer to places in the array, not to networks, so all the orders are set
        // before the swap at the end. After it each name would stand for the other network's
        // entry.
        auto& admob = j["mediationSettings"][0];
        auto& max = j["mediationSettings"][1];
        admob["bannerSettings"]["order"] = 2;
        max["bannerSettings"]["order"] = 1;
        admob["interstitialSettings"]["order"] = 3;
        max["interstitialSettings"]["order"] = 3;
        admob["rewardedSettings"]["order"] = 0;
        max["rewardedSettings"]["order"] = 5;
        admob["appOpenSettings"]["order"] = 1;
        max["appOpenSettings"]["order"] = 0;
        admob["nativeSettings"]["order"] = 0;
        max["nativeSettings"]["order"] = 0;
        admob["mrecSettings"]["order"] = 4;
        max["mrecSettings"]["order"] = 4;
        // Listed AppLovin first: the order added still puts AdMob first.
        std::swap(j["mediationSettings"][0], j["mediationSettings"][1]);
    });
    eng::PlayerPrefs::SetInt("UserConsent", 1);
    Advertisements* a = Start();
    // Banner orders 2 and 1 put AppLovin ahead. Interstitials tie at 3, so AdMob leads. Rewarded 0
    // and 5 leave AppLovin alone, app-open 1 and 0 leave AdMob alone, and native ads, with 0
    // twice, have no network at all.
    EXPECT_EQ(Networks(a->GetBannerAdvertisers()), (Names{"AppLovin", "Admob"}));
    EXPECT_EQ(Networks(a->GetInterstitialAdvertisers()), (Names{"Admob", "AppLovin"}));
    EXPECT_EQ(Networks(a->GetRewardedAdvertisers()), Names{"AppLovin"});
    EXPECT_EQ(Networks(a->appOpenAdvertisers), Names{"Admob"});
    EXPECT_TRUE(a->nativeAdvertisers.empty());
    EXPECT_EQ(Networks(a->GetMrecAdvertisers()), (Names{"Admob", "AppLovin"}));
}

TEST_F(MediatorTest, AdOrderTextRewritesTheOrders) {
    // The text comes from SetAdOrder or, if none was set, from the remote field. A missing or
    // empty array turns its kind off. A network that an array does not name keeps the asset's
    // order, and when both are named AdMob leads, whatever their positions.
    struct Case {
        const char* name;
        std::string setOrder;  // through SetAdOrder
        std::string remote;    // "ads_order"
        Names banner, interstitial, rewarded;
    } cases[] = {
        {"positions do not count",
         "",
         R"({"OrderBanner": ["AppLovin", "Admob"],
            "OrderInterstitial": ["AppLovin", "Admob"], "OrderReward": ["AppLovin"]})",
         {"Admob", "AppLovin"},
         {"Admob", "AppLovin"},
         {"AppLovin", "Admob"}},
        {"an empty array turns a kind off",
         "",
         R"({"OrderBanner": ["Admob"],
            "OrderInterstitial": ["AppLovin"], "OrderReward": []})",
         {"Admob", "AppLovin"},
         {"AppLovin", "Admob"},
         {}},
        {"{} turns every kind off", "", "{}", {}, {}, {}},
        {"the set text comes first",
         R"({"OrderBanner": ["Admob"]})",
         "{}",
         {"Admob", "AppLovin"},
         {},
         {}},
        {"unknown names are skipped",
         "",
         R"({"OrderBanner": ["Unity", "AppLovin"],
            "OrderInterstitial": ["Admob"], "OrderReward": ["Admob"]})",
         {"AppLovin", "Admob"},
         {"Admob", "AppLovin"},
         {"Admob", "AppLovin"}},
        {"bad JSON keeps the settings",
         "",
         "{\"OrderBanner\": [",
         {"AppLovin", "Admob"},
         {"AppLovin", "Admob"},
         {"AppLovin", "Admob"}},
        {"a field that is no array keeps the settings",
         "",
         R"({"OrderReward": "Admob"})",
         {"AppLovin", "Admob"},
         {"AppLovin", "Admob"},
         {"AppLovin", "Admob"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        WriteSettings([](nlohmann::json& j) {
            // AppLovin first everywhere in the asset.
            for (const char* k : {"bannerSettings", "interstitialSettings", "rewardedSettings"}) {
                // AdMob gets 5 and AppLovin 4, so AppLovin leads wherever the text changes
                // nothing. When the text names only AdMob for banners, AdMob has to move in front,
                // which shows that its order was rewritten.
                j["mediationSettings"][0][k]["order"] = 5;
                j["mediationSettings"][1][k]["order"] = 4;
            }
        });
        eng::PlayerPrefs::SetInt("UserConsent", 1);
        Remote()->AdOrderJson = c.remote;
        // Start() is not used here because a text given to SetAdOrder has to be in place after the
        // object is made and before Initialize() reads it.
        Advertisements* a = Advertisements::Instance();
        if (!c.setOrder.empty()) a->SetAdOrder(c.setOrder);
        a->Initialize();
        // Text that cannot be used is refused as a whole. With a string in OrderReward, banners
        // and interstitials keep both networks as well, although their missing arrays would turn
        // them off in a well-formed text.
        EXPECT_EQ(Networks(a->GetBannerAdvertisers()), c.banner);
        EXPECT_EQ(Networks(a->GetInterstitialAdvertisers()), c.interstitial);
        EXPECT_EQ(Networks(a->GetRewardedAdvertisers()), c.rewarded);
    }
}

TEST_F(MediatorTest, OrdersAreTheAssetsOwnForTheRun) {
    WriteSettings();
    eng::PlayerPrefs::SetInt("UserConsent", 1);
    Remote()->AdOrderJson = R"({"OrderBanner": ["AppLovin"], "OrderReward": ["Admob"]})";
    Advertisements* a = Start();
    // The text's effect is read from the loaded settings themselves. Their order fields are
    // rewritten, and the waterfalls are built from them.
    const VelaToolKit::MediationSettings* admob =
        a->adSettings->GetAdvertiserSettings(SupportedAdvertisers::Admob);
    EXPECT_EQ(admob->bannerSettings.order, 1) << "not named: keeps the asset's order";
    // The text has no OrderInterstitial, so the order becomes 0, which keeps the network out of
    // that waterfall.
    EXPECT_EQ(admob->interstitialSettings.order, 0);
    const VelaToolKit::MediationSettings* max =
        a->adSettings->GetAdvertiserSettings(SupportedAdvertisers::AppLovin);
    // Being the only name does not put a network first: AppLovin's banner order is 2 while AdMob,
    // not named, keeps its 1 and stays ahead.
    EXPECT_EQ(max->bannerSettings.order, 2);
    EXPECT_EQ(max->bannerSettings.adType, SupportedAdTypes::Banner);
    EXPECT_EQ(max->rewardedSettings.order, 2) << "AppLovin keeps its order when not named";
    EXPECT_EQ(Networks(a->GetRewardedAdvertisers()), (Names{"Admob", "AppLovin"}));
    // Later rebuilds see the same values.
    a->ApplySettings();
    // Both interstitial orders were set to 0 in the settings, so building the lists again leaves
    // the kind off and does not bring the asset's orders back.
    EXPECT_TRUE(a->GetInterstitialAdvertisers().empty());
}

TEST_F(MediatorTest, PlatformSettingsOfTheFirstNetworkOfAKind) {
    WriteSettings([](nlohmann::json& j) {
        // auto takes a copy, so turning ios into an entry for platform 1 with another banner id
        // leaves the Android entry as it was.
        auto android = j["advertiserSettings"][0]["platformSettings"][0];
        auto ios = android;
        ios["platform"] = 1;
        ios["idBanner"]["id"] = "ios-banner";
        // The iOS entry is put first for AdMob, so taking the first entry would return
        // \"ios-banner\". The choice has to go by platform. AppLovin has only an iOS entry and
        // gets a null pointer, which callers must expect.
        j["advertiserSettings"][0]["platformSettings"] = {ios, android};
        j["advertiserSettings"][1]["platformSettings"] = {ios};
    });
    eng::PlayerPrefs::SetInt("UserConsent", 1);
    Advertisements* a = Start();
    const auto* admob = a->GetPlatformSettings(SupportedAdvertisers::Admob);
    ASSERT_NE(admob, nullptr);
    EXPECT_EQ(admob->idBanner.id, "local-admob-idBanner");
    EXPECT_EQ(a->GetPlatformSettings(SupportedAdvertisers::AppLovin), nullptr);
}

TEST_F(MediatorTest, InternetProbeCallsExactlyOneCallbackLater) {
    WriteSettings();
    Advertisements* a = Advertisements::Instance();
    // The mediator itself is not initialised in this test; the probe works on an instance that has
    // only been made.
    VelaCommon::Instance()->Initialize();
    for (bool online : {true, false}) {
        SCOPED_TRACE(online);
        if (online)
            eng::HttpResponder::Ok("https://probe.example/", 200, "");
        else
            eng::HttpResponder::Fail("https://probe.example/");
        int ok = 0, failed = 0;
        a->CheckInternetAvailability([&] { ok++; }, [&] { failed++; });
        // Neither callback may run inside the call, even when the response is already prepared, so
        // callers can finish their own set-up first. After ten frames exactly one of the two has
        // run, once.
        EXPECT_EQ(ok + failed, 0);
        Step(10);
        EXPECT_EQ(ok, online ? 1 : 0);
        EXPECT_EQ(failed, online ? 0 : 1);
    }
    // A probe that hangs fails after 3 seconds.
    eng::HttpResponder::Hang("https://probe.example/");
    int failed = 0;
    a->CheckInternetAvailability([] {}, [&] { failed++; });
    // The time-out is checked from both sides: nothing at 2.9 seconds, and one failure by 3.1.
    RunSeconds(2.9);
    EXPECT_EQ(failed, 0);
    RunSeconds(0.2);
    EXPECT_EQ(failed, 1);
}

TEST_F(MediatorTest, ExternalOrderFileIsAppliedWhenWellFormed) {
    const std::string text = R"({"OrderBanner": ["AppLovin"]})";
    const std::string good = Root() + "/content/order.json";
    ASSERT_TRUE(eng::WriteFileAtomic(good, text.data(), text.size()));
    const std::string bad = Root() + "/content/bad.json";
    ASSERT_TRUE(eng::WriteFileAtomic(bad, "oops", 4));
    // The same good order outside the game's content.
    const std::string outside = Root() + "/order.json";
    ASSERT_TRUE(eng::WriteFileAtomic(outside, text.data(), text.size()));
    const char* refused = "External ad-order address refused";
    // requested tells whether a transfer for exactly this address was made. A refused address must
    // not get that far, while bad.json is fetched and only then rejected for its content. A null
    // warning means that the log is not checked.
    struct Case {
        std::string url;
        Names interstitial;
        const char* warning;
        bool requested;
    } cases[] = {
        {"file://" + good, {}, nullptr, true},
        {"file://" + bad, {"Admob", "AppLovin"}, "File was not in correct format", true},
        {"Paste your external config file url here", {"Admob", "AppLovin"}, nullptr, false},
        {"file://" + outside, {"Admob", "AppLovin"}, refused, false},
        {"file://" + Root() + "/content/../order.json", {"Admob", "AppLovin"}, refused, false},
        // The transfer decodes percent escapes: a climb written as escapes, or
        // any escape at all, is refused.
        {"file://" + Root() + "/content/%2e%2e/order.json", {"Admob", "AppLovin"}, refused, false},
        {"file://" + Root() + "/content/%2E%2E/order.json", {"Admob", "AppLovin"}, refused, false},
        {"file://" + Root() + "/content/order%2ejson", {"Admob", "AppLovin"}, refused, false},
        {"file://content/order.json", {"Admob", "AppLovin"}, refused, false},
        {"http://orders.example/order.json", {"Admob", "AppLovin"}, refused, false},
        {"httpx://orders.example/order.json", {"Admob", "AppLovin"}, refused, false},
        {"https://orders.example/order.json", {}, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Relaunch();
        WriteSettings([&](nlohmann::json& j) {
            j["externalFileUrl"] = c.url;
            j["debugLog"] = true;
        });
        eng::PlayerPrefs::SetInt("UserConsent", 1);
        // Answers are prepared for the https address in every case, so that a case which makes no
        // request does so because of its own address.
        eng::HttpResponder::Ok("https://orders.example/order.json", 200, text);
        Advertisements* a = Start();
        // The file is loaded only after the start, so it works on waterfalls that are already
        // built and has to rebuild them. The frames that follow give the transfer time to finish.
        a->LoadFile();
        Step(10);
        // The file names only AppLovin's banner: interstitials go off, banners keep both.
        EXPECT_EQ(Networks(a->GetInterstitialAdvertisers()), c.interstitial);
        // Banners look the same whether or not the file was applied: AdMob is not named and keeps
        // its place ahead of AppLovin. The interstitials above are what tells the cases apart.
        EXPECT_EQ(Networks(a->GetBannerAdvertisers()), (Names{"Admob", "AppLovin"}));
        if (c.warning) {
            EXPECT_TRUE(std::any_of(Lines().begin(), Lines().end(), [&](const std::string& l) {
                return l.find(c.warning) != std::string::npos;
            }));
        }
        const auto& calls = eng::HttpClient::Calls();
        EXPECT_EQ(std::any_of(calls.begin(), calls.end(),
                              [&](const eng::HttpCall& call) { return call.url == c.url; }),
                  c.requested);
    }
}

// No SDK key or unit id of the settings or the remote keys reaches a log line.
TEST_F(MediatorTest, NoKeyIsEverLogged) {
    // Debug logging is on, so that the lines it adds are searched as well.
    WriteSettings([](nlohmann::json& j) { j["debugLog"] = true; });
    auto* rc = Remote();
    // A network name that does not exist, so that the handling of unknown names runs as part of
    // the search too.
    rc->AdOrderJson = R"({"OrderBanner": ["Bogus"]})";
    VelaToolKit::AdKey key;
    // The same recognisable text goes into both networks' remote keys, so one search per line
    // covers the two.
    key.banner_id = "remote-banner-key";
    rc->AdmobKey = key;
    rc->ApplovinKey = key;
    // Reachability checking is on and reports a connection. With no answer stored, the start goes
    // through AdMob's consent form, whose closing callback is called below.
    SetOffline(false);
    // The stand-in SDK gets the key as an adapter hands it over.
    const auto settings = VelaToolKit::AdSettings::Load();
    eng::MaxSdk::SetSdkKey(settings->advertiserSettings[1].platformSettings[0].appId.id);
    Advertisements* a = Start();  // consent form, online
    Adapter("Admob")->consentClosed();
    // The external file, a later change of consent and thirty more frames are run as well, so that
    // lines written after the start are covered too.
    a->LoadFile();
    Advertisements::SetUserConsent(true);
    Step(30);
    // With an empty log the loop below would check nothing and still pass.
    ASSERT_FALSE(Lines().empty());
    for (const auto& line : Lines()) {
        // The placeholder ids share a prefix for each network, as in \"local-admob-idBanner\", so
        // searching for the prefix finds any of them.
        EXPECT_EQ(line.find("local-admob"), std::string::npos) << line;
        EXPECT_EQ(line.find("local-applovin"), std::string::npos) << line;
        EXPECT_EQ(line.find("remote-banner-key"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace adstest
