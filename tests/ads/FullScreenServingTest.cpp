// Full-screen serving: the remove-ads gate, the waterfall choice, every show
// form, pacing on game time, debug mode, the loading overlay, the app-open ad
// on resume, the waits while loading, manual loading and the toast.
#include <string>
#include <vector>

#include "ServingTestSupport.h"
#include "ads/VelaCommonPopupLoading.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "services/ToastNoVideo.h"
#include "services/VelaCommon.h"
#include "services/VelaCommonCanvas.h"

namespace adstest {
namespace {

using VelaToolKit::SupportedAdvertisers;
using VelaToolKit::VelaCommonPopupLoading;
using Names = std::vector<std::string>;

class FullScreenTest : public ServingTest {};

// Walks one run through three states: nothing ready, ads ready and allowed, ads removed.
// Availability needs both a ready network and an open remove-ads gate, except for rewarded videos,
// which need the ready network alone.
TEST_F(FullScreenTest, RemoveAdsGatesEverythingButRewardedVideos) {
    Advertisements* ads = StartAds();
    ServingAds* admob = Fake("Admob");
    ServingAds* max = Fake("AppLovin");
    EXPECT_TRUE(Advertisements::CanShowAds());
    EXPECT_FALSE(ads->IsInterstitialAvailable());
    EXPECT_FALSE(ads->IsRewardVideoAvailable());
    EXPECT_FALSE(ads->IsAppOpenAvailable());
    EXPECT_EQ(ads->GetInterstitialAdvertiser(), nullptr);

    max->interReady = max->rewardReady = max->appOpenReady = true;
    EXPECT_TRUE(ads->IsInterstitialAvailable());
    EXPECT_TRUE(ads->IsRewardVideoAvailable());
    EXPECT_TRUE(ads->IsAppOpenAvailable());
    EXPECT_EQ(ads->GetInterstitialAdvertiser(), max);
    admob->interReady = true;
    EXPECT_EQ(ads->GetInterstitialAdvertiser(), admob);

    // A stored 0 is no removal.
    eng::PlayerPrefs::SetInt("RemoveAds", 0);
    EXPECT_TRUE(Advertisements::CanShowAds());

    int removed = 0;
    ads->OnRemoveAdsSuccess.Add([&] { removed++; });
    ads->isShowingMrec = true;
    ads->RemoveAds(true);
    // The default of -1 tells a missing key from a stored 0, so the check proves that something
    // was written.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("RemoveAds", -1), 1);
    EXPECT_EQ(removed, 1);
    // Banners are destroyed on both networks before the first MREC is, so the calls come in two
    // passes over the networks and not network by network.
    EXPECT_EQ(Calls(), (Names{"Admob.DestroyBanner", "AppLovin.DestroyBanner", "Admob.DestroyMrec",
                              "AppLovin.DestroyMrec"}));
    EXPECT_TRUE(ads->hideBanners);
    EXPECT_FALSE(ads->isShowingMrec);
    EXPECT_FALSE(Advertisements::CanShowAds());
    EXPECT_FALSE(ads->IsInterstitialAvailable());
    EXPECT_FALSE(ads->IsAppOpenAvailable());
    EXPECT_TRUE(ads->IsRewardVideoAvailable());

    // With ads removed a rewarded video still shows; the others answer at once.
    AdvanceTo(6);
    Calls().clear();
    bool rewarded = false;
    ads->ShowRewardedVideo("store", [&](bool ok) { rewarded = ok; });
    EXPECT_EQ(Calls(), Names{"AppLovin.ShowRewardVideo"});
    ASSERT_TRUE(max->rewardDone);
    // The fake adapter keeps the continuation it was given, and calling it here plays the end of
    // the video. Later tests end their ads in the same way.
    max->rewardDone(true);
    EXPECT_TRUE(rewarded);

    Calls().clear();
    // At 6 s the start interval is over, so the refusals below come from the removal and not from
    // pacing. A refused request still has to run its continuation, or a game waiting for the ad to
    // close would hang.
    int closed = 0;
    auto count = [&] { closed++; };
    ads->ShowInterstitial("gameplay", count);
    ads->ShowInterstitial("gameplay", [&](std::string name) {
        EXPECT_EQ(name, "Unknown");
        closed++;
    });
    ads->ShowInterstitial(SupportedAdvertisers::AppLovin, "gameplay", count);
    ads->ShowInterstitialWhenLoading("loading", count);
    ads->ShowAppOpenAdWithNoConditions("start_game", count);
    ads->ShowAppOpenWhenLoading("aoa_open", count);
    ads->ShowAppOpenAdWithConditions("start_game", count);
    ads->ShowAppOpenWhenLoading(count);
    ads->ShowAppOpenAd("aoa_resume");
    // Nine requests but eight answers: the resume form takes no continuation.
    EXPECT_EQ(closed, 8);
    EXPECT_TRUE(Calls().empty());

    ads->RemoveAds(false);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("RemoveAds", -1), 0);
    EXPECT_TRUE(Advertisements::CanShowAds());
    // Giving ads back stores 0 and raises no second success event; the counter stays at the 1 from
    // the removal.
    EXPECT_EQ(removed, 1);
}

TEST_F(FullScreenTest, WaterfallsTakeTheFirstReadyNetworkInOrder) {
    // Order 0 keeps a network out of a kind's waterfall; the others sort ascending, so for
    // rewarded videos AppLovin with 1 stands before AdMob with 2.
    Advertisements* ads = StartAds([](nlohmann::json& j) {
        auto& admob = j["mediationSettings"][0];
        auto& max = j["mediationSettings"][1];
        admob["interstitialSettings"]["order"] = 0;  // AdMob serves no interstitial
        admob["rewardedSettings"]["order"] = 2;
        max["rewardedSettings"]["order"] = 1;
    });
    ServingAds* admob = Fake("Admob");
    ServingAds* max = Fake("AppLovin");
    admob->interReady = true;
    // AdMob has an interstitial ready, yet the answer is null because it is not in this waterfall
    // at all; readiness alone is not enough.
    EXPECT_EQ(ads->UseOrder(ads->interstitialAdvertisers, SupportedAdTypes::Interstitial), nullptr);
    EXPECT_FALSE(ads->IsInterstitialAvailable());
    max->interReady = true;
    EXPECT_EQ(ads->GetInterstitialAdvertiser(), max);

    admob->rewardReady = true;
    // AdMob stands second but wins while AppLovin has nothing ready. Once AppLovin gets a video it
    // takes over, since each call walks the list afresh from the front.
    EXPECT_EQ(ads->UseOrder(ads->rewardedAdvertisers, SupportedAdTypes::Rewarded), admob);
    max->rewardReady = true;
    EXPECT_EQ(ads->UseOrder(ads->rewardedAdvertisers, SupportedAdTypes::Rewarded), max);

    // Banners: available and not used in this cycle.
    admob->bannerAvailable = max->bannerAvailable = true;
    admob->bannerUsed = true;
    // Marking AdMob's banner as used passes the turn to AppLovin; with both used, none is left in
    // the cycle and the result is null.
    EXPECT_EQ(ads->UseOrder(ads->bannerAdvertisers, SupportedAdTypes::Banner), max);
    max->bannerUsed = true;
    EXPECT_EQ(ads->UseOrder(ads->bannerAdvertisers, SupportedAdTypes::Banner), nullptr);

    // Native and MREC go to their network without asking whether it is ready.
    EXPECT_EQ(ads->UseOrder(ads->nativeAdvertisers, SupportedAdTypes::Native), admob);
    EXPECT_EQ(ads->UseOrder(ads->mrecAdvertisers, SupportedAdTypes::MREC), max);
    EXPECT_EQ(ads->UseOrder({}, SupportedAdTypes::Interstitial), nullptr);
}

TEST_F(FullScreenTest, NothingShowsBeforeTheIntervalFromStart) {
    // The times around 5 s pin the boundary: at exactly 5 the ad is refused and at 5.25 it shows,
    // so the start interval has to be exceeded and not just reached.
    struct Case {
        SupportedAdTypes kind;
        double time;
        bool shows;
    } cases[] = {
        {SupportedAdTypes::Interstitial, 4, false},   {SupportedAdTypes::Interstitial, 5, false},
        {SupportedAdTypes::Interstitial, 5.25, true}, {SupportedAdTypes::Interstitial, 6, true},
        {SupportedAdTypes::AppOpen, 5, false},        {SupportedAdTypes::AppOpen, 5.25, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.kind) + " at " + std::to_string(c.time));
        // A fresh run for each row brings the clock and the show stamps back to zero; otherwise
        // the ad shown in one row would pace the next.
        Relaunch();
        Advertisements* ads = StartAds();
        Fake("Admob")->AllReady();
        AdvanceTo(c.time);
        int closed = 0;
        if (c.kind == SupportedAdTypes::Interstitial) {
            EXPECT_EQ(ads->CanShowInterstitial(), c.shows);
            ads->ShowInterstitial("gameplay", [&] { closed++; });
            EXPECT_EQ(Count("Admob.ShowInterstitial"), c.shows ? 1 : 0);
            // Quarter seconds are exact in binary, so the float stamp can be compared for
            // equality. A refused request leaves both the stamp and the placement untouched.
            EXPECT_EQ(ads->timeShowInterstitial, c.shows ? float(c.time) : 0.f);
            EXPECT_EQ(ads->positionShowInterstitial, c.shows ? "gameplay" : "");
        } else {
            EXPECT_EQ(ads->CanShowOpenAd(), c.shows);
            ads->ShowAppOpenAdWithConditions("start_game", [&] { closed++; });
            EXPECT_EQ(Count("Admob.ShowAppOpenAd(closed)"), c.shows ? 1 : 0);
        }
        // On refusal the continuation runs at once. When the ad shows, the fake holds it back, so
        // the count is still 0.
        EXPECT_EQ(closed, c.shows ? 0 : 1);
    }
}

TEST_F(FullScreenTest, EachGapIsMeasuredFromTheLastShowOfItsKind) {
    // The kind asked for picks the interval, and the kind shown before picks the stamp it is
    // measured from: an interstitial after an app-open ad waits 8 s, the reverse order 10 s. Six
    // different values make a mixed-up pair visible.
    struct Case {
        SupportedAdTypes first;
        SupportedAdTypes then;
        double gap;
    } cases[] = {
        {SupportedAdTypes::Interstitial, SupportedAdTypes::Interstitial, 6},
        {SupportedAdTypes::Rewarded, SupportedAdTypes::Interstitial, 7},
        {SupportedAdTypes::AppOpen, SupportedAdTypes::Interstitial, 8},
        {SupportedAdTypes::AppOpen, SupportedAdTypes::AppOpen, 9},
        {SupportedAdTypes::Interstitial, SupportedAdTypes::AppOpen, 10},
        {SupportedAdTypes::Rewarded, SupportedAdTypes::AppOpen, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.first) + " then " + ToString(c.then));
        Relaunch();
        Advertisements* ads = StartAds([](nlohmann::json& j) {
            // Start intervals of 1 s are long over at 20 s, so that only the gap under test can
            // refuse.
            j["IntervalInterstitialFromStart"] = 1;
            j["IntervalAppOpenFromStart"] = 1;
            j["IntervalBetweenInterstitial"] = 6;
            j["IntervalBetweenInterstitialRewarded"] = 7;
            j["IntervalBetweenInterstitialAppOpen"] = 8;
            j["IntervalBetweenAppOpen"] = 9;
            j["IntervalBetweenAppOpenInterstitial"] = 10;
            j["IntervalBetweenAppOpenRewarded"] = 11;
        });
        Fake("Admob")->AllReady();
        AdvanceTo(20);
        auto noop = [] {};
        switch (c.first) {
            case SupportedAdTypes::Interstitial:
                ads->ShowInterstitial("a", noop);
                break;
            case SupportedAdTypes::Rewarded:
                ads->ShowRewardedVideo("a", [](bool) {});
                break;
            default:
                ads->ShowAppOpenAdWithNoConditions("a", noop);
                break;
        }
        ASSERT_EQ(Calls().size(), 1u);
        auto allowed = [&] {
            return c.then == SupportedAdTypes::Interstitial ? ads->CanShowInterstitial()
                                                            : ads->CanShowOpenAd();
        };
        // For the first row this is 25.75 s, a quarter second short of 26. The gap counts as over
        // when it is reached, unlike the start interval, which must be exceeded.
        AdvanceTo(20 + c.gap - 0.25);
        EXPECT_FALSE(allowed());
        // Shown through the paced forms, the request answers at once.
        int closed = 0;
        if (c.then == SupportedAdTypes::Interstitial)
            ads->ShowInterstitial("b", [&] { closed++; });
        else
            ads->ShowAppOpenAdWithConditions("b", [&] { closed++; });
        // The refused request must not move the stamp: were it stamped at 25.75, the check at 26
        // in the first row would still be false.
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(Calls().size(), 1u);
        AdvanceTo(20 + c.gap);
        EXPECT_TRUE(allowed());
    }
}

TEST_F(FullScreenTest, RewardedVideosAreNeverPacedAndPausedTimeHoldsPacing) {
    Advertisements* ads = StartAds();
    ServingAds* admob = Fake("Admob");
    admob->AllReady();
    AdvanceTo(1);
    ads->ShowRewardedVideo("a", [](bool) {});
    // The second video follows in the same step, at 1 s and inside the start interval, so neither
    // that interval nor a gap holds rewarded videos back.
    ads->ShowRewardedVideo("b", [](bool) {});
    EXPECT_EQ(Count("Admob.ShowRewardVideo"), 2);
    EXPECT_EQ(ads->positionShowRewarded, "b");
    EXPECT_EQ(ads->timeShowRewarded, 1.f);

    // An interstitial 3 s after the video waits; game time held at 0 does not count.
    AdvanceTo(4);
    EXPECT_FALSE(ads->CanShowInterstitial());
    eng::Time::SetTimeScale(0);
    // At 60 frames a second these are ten real seconds, more than enough to open the gap if the
    // pacing clock ran on real time.
    Frames(600);
    EXPECT_FALSE(ads->CanShowInterstitial());
    eng::Time::SetTimeScale(1);
    // Two more seconds make 6: past the 5 s from start, and 5 s after the video shown at 1.
    Advance(2);
    EXPECT_TRUE(ads->CanShowInterstitial());
    // This stamps the app-open time without showing an ad, so the next interstitial has to wait as
    // it would after a real app-open ad.
    ads->SkipTimeAppOpen();
    EXPECT_EQ(ads->timeShowAppOpen, float(eng::Time::time()));
    EXPECT_FALSE(ads->CanShowInterstitial());
}

TEST_F(FullScreenTest, DebugModeShowsNoAdAndGrantsRewardsAtOnce) {
    Advertisements* ads = StartAds([](nlohmann::json& j) { j["debugMode"] = true; });
    // Everything else favours a show: both networks are ready and the clock stands at 10 s. Only
    // debug mode can be the reason for the empty call list at the end.
    Fake("Admob")->AllReady();
    Fake("AppLovin")->AllReady();
    AdvanceTo(10);
    int shows = 0;
    ads->OnAdShow.Add([&](SupportedAdTypes) { shows++; });

    std::vector<bool> rewards;
    std::vector<std::string> texts;
    ads->ShowRewardedVideo("store", [&](bool ok) { rewards.push_back(ok); });
    ads->ShowRewardedVideo("store", [&](bool ok, std::string name) {
        rewards.push_back(ok);
        texts.push_back(name);
    });
    ads->ShowRewardedVideo(SupportedAdvertisers::AppLovin, "store",
                           [&](bool ok) { rewards.push_back(ok); });
    EXPECT_EQ(rewards, (std::vector<bool>{true, true, true}));

    int closed = 0;
    auto count = [&] { closed++; };
    ads->ShowInterstitial("gameplay", count);
    ads->ShowInterstitial("gameplay", [&](std::string name) { texts.push_back(name); });
    ads->ShowInterstitial(SupportedAdvertisers::AppLovin, "gameplay", count);
    ads->ShowInterstitialWhenLoading("loading", count);
    ads->ShowAppOpenAdWithNoConditions("start_game", count);
    ads->ShowAppOpenWhenLoading("aoa_open", count);
    ads->ShowAppOpenAdWithConditions("start_game", count);
    ads->ShowAppOpenAd("aoa_resume");
    ads->ShowBanner();
    // Six forms carry the counting continuation; the text form writes to texts instead, and the
    // resume form and the banner take none.
    EXPECT_EQ(closed, 6);
    // No network took part, so the text forms name "Unknown": one entry from the rewarded form and
    // one from the interstitial.
    EXPECT_EQ(texts, (Names{"Unknown", "Unknown"}));
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(ads->timeShowInterstitial, 0.f);
    EXPECT_EQ(ads->timeShowRewarded, 0.f);
}

TEST_F(FullScreenTest, EmptyOrUnreadyWaterfalls) {
    // No network serves rewarded videos: the reward comes at once.
    Advertisements* ads = StartAds([](nlohmann::json& j) {
        // Order 0 everywhere empties the rewarded waterfall. An empty waterfall grants the reward,
        // whereas one with networks but no ready ad, tested below, grants nothing.
        for (auto& m : j["mediationSettings"]) m["rewardedSettings"]["order"] = 0;
    });
    ASSERT_TRUE(ads->rewardedAdvertisers.empty());
    std::vector<bool> rewards;
    std::vector<std::string> texts;
    ads->ShowRewardedVideo("store", [&](bool ok) { rewards.push_back(ok); });
    ads->ShowRewardedVideo("store", [&](bool ok, std::string name) {
        rewards.push_back(ok);
        texts.push_back(name);
    });
    EXPECT_EQ(rewards, (std::vector<bool>{true, true}));
    EXPECT_EQ(texts, Names{"Unknown"});
    EXPECT_TRUE(Calls().empty());

    // Networks there but none ready.
    Relaunch();
    ads = StartAds();
    AdvanceTo(10);
    rewards.clear();
    texts.clear();
    ads->ShowRewardedVideo("store", [&](bool ok) { rewards.push_back(ok); });
    ads->ShowRewardedVideo("store", [&](bool ok, std::string) { rewards.push_back(ok); });
    EXPECT_TRUE(rewards.empty());  // the facade asks for availability first
    // Neither rewarded form ran its continuation, and the placement stays empty: the request ends
    // before anything is stored. A caller that needs an answer has to check IsRewardVideoAvailable
    // first.
    EXPECT_EQ(ads->positionShowRewarded, "");
    int closed = 0;
    auto count = [&] { closed++; };
    ads->ShowInterstitial("gameplay", count);
    ads->ShowInterstitial("gameplay", [&](std::string name) { texts.push_back(name); });
    // With a placement in the call this form answers at once when no ad is ready; the form that
    // takes only a continuation waits for one instead.
    ads->ShowInterstitialWhenLoading("loading", count);
    ads->ShowAppOpenAdWithNoConditions("start_game", count);
    ads->ShowAppOpenAdWithConditions("start_game", count);
    ads->ShowAppOpenAd("aoa_resume");
    EXPECT_EQ(closed, 4);
    EXPECT_EQ(texts, Names{"Unknown"});
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(ads->timeShowInterstitial, 0.f);
    EXPECT_EQ(ads->timeShowAppOpen, 0.f);
    // The resume form names its placement before it looks for a network.
    EXPECT_EQ(ads->positionShowAppOpen, "aoa_resume");
}

TEST_F(FullScreenTest, NamedNetworkFormsFallBackToTheWaterfall) {
    Advertisements* ads = StartAds();
    ServingAds* admob = Fake("Admob");
    ServingAds* max = Fake("AppLovin");
    admob->AllReady();
    AdvanceTo(6);
    // AppLovin is named but has no ad, so both requests go to AdMob through the waterfall. After
    // the relaunch both are ready, and the named network wins although AdMob stands first.
    ads->ShowInterstitial(SupportedAdvertisers::AppLovin, "gameplay", [] {});
    ads->ShowRewardedVideo(SupportedAdvertisers::AppLovin, "store", [](bool) {});
    EXPECT_EQ(Calls(), (Names{"Admob.ShowInterstitial", "Admob.ShowRewardVideo"}));

    Relaunch();
    ads = StartAds();
    admob = Fake("Admob");
    max = Fake("AppLovin");
    admob->AllReady();
    max->AllReady();
    AdvanceTo(6);
    ads->ShowInterstitial(SupportedAdvertisers::AppLovin, "gameplay", [] {});
    ads->ShowRewardedVideo(SupportedAdvertisers::AppLovin, "store", [](bool) {});
    EXPECT_EQ(Calls(), (Names{"AppLovin.ShowInterstitial", "AppLovin.ShowRewardVideo"}));
    EXPECT_EQ(ads->positionShowInterstitial, "gameplay");
    EXPECT_EQ(ads->positionShowRewarded, "store");

    // The text forms hand the adapter the continuation that names the network.
    Calls().clear();
    AdvanceTo(20);
    std::string name;
    bool reward = false;
    ads->ShowInterstitial("gameplay", [&](std::string n) { name = n; });
    ads->ShowRewardedVideo("store", [&](bool ok, std::string n) {
        reward = ok;
        name += "+" + n;
    });
    EXPECT_EQ(Calls(), (Names{"Admob.ShowInterstitial(text)", "Admob.ShowRewardVideo(text)"}));
    // The name handed to the game is the one the adapter passes on: the interstitial sets "Admob"
    // and the video appends "+Admob".
    admob->interClosedText("Admob");
    admob->rewardDoneText(true, "Admob");
    EXPECT_EQ(name, "Admob+Admob");
    EXPECT_TRUE(reward);
}

TEST_F(FullScreenTest, TheLoadingOverlayShowsForItsTimeInRealSeconds) {
    Advertisements* ads = StartAds([](nlohmann::json& j) {
        j["enableLoadingShow"] = true;
        j["timeLoadingShow"] = 1;
    });
    ServingAds* admob = Fake("Admob");
    admob->AllReady();
    AdvanceTo(6);
    VelaCommonPopupLoading* overlay = VelaCommonPopupLoading::Get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->IsShowing());
    std::vector<SupportedAdTypes> shown;
    ads->OnAdShow.Add([&](SupportedAdTypes k) { shown.push_back(k); });

    int closed = 0;
    ads->ShowInterstitial("gameplay", [&] { closed++; });
    EXPECT_TRUE(overlay->IsShowing());
    ASSERT_TRUE(overlay->IconAds);
    EXPECT_TRUE(overlay->IconAds->activeSelf());
    EXPECT_EQ(ads->timeShowInterstitial, 6.f);  // stamped before the overlay
    EXPECT_TRUE(Calls().empty());
    // Real time runs while the game is paused.
    eng::Time::SetTimeScale(0);
    // The overlay lasts 1 s, or 60 frames: frame 59 is still inside it and frame 60 ends it.
    // Neither the adapter call nor OnAdShow may come before that.
    Frames(59);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(shown.empty());
    Frames(1);
    EXPECT_EQ(Calls(), Names{"Admob.ShowInterstitial"});
    EXPECT_EQ(shown, std::vector<SupportedAdTypes>{SupportedAdTypes::Interstitial});
    EXPECT_TRUE(overlay->IsShowing());
    // The ad's open report takes the overlay away.
    ads->HandleInterstitialOpen({});
    EXPECT_FALSE(overlay->IsShowing());
    admob->interClosed();
    EXPECT_EQ(closed, 1);

    // An ad that never reports: the overlay goes after 20 real seconds.
    eng::Time::SetTimeScale(1);
    ads->ShowAppOpenAd("aoa_resume");
    EXPECT_TRUE(overlay->IsShowing());
    Frames(60);
    EXPECT_EQ(Count("Admob.ShowAppOpenAd"), 1);
    // The 20 s run from the moment the overlay appears and not from the ad call: 60 frames before
    // the ad, 1139 after it, and the last one makes 1200.
    Frames(60 * 19 - 1);
    EXPECT_TRUE(overlay->IsShowing());
    Frames(1);
    EXPECT_FALSE(overlay->IsShowing());
}

TEST_F(FullScreenTest, WithoutTheOverlayTheAdShowsInTheSameStep) {
    Advertisements* ads = StartAds();
    Fake("Admob")->AllReady();
    AdvanceTo(6);
    std::vector<SupportedAdTypes> shown;
    ads->OnAdShow.Add([&](SupportedAdTypes k) { shown.push_back(k); });
    // No frame is advanced between or after the four requests, so a show put off to a later step
    // would be absent from the list.
    ads->ShowInterstitial("gameplay", [] {});
    ads->ShowRewardedVideo("store", [](bool) {});
    ads->ShowAppOpenAd("aoa_resume");
    ads->ShowAppOpenAdWithNoConditions("start_game", [] {});
    EXPECT_EQ(Calls(), (Names{"Admob.ShowInterstitial", "Admob.ShowRewardVideo",
                              "Admob.ShowAppOpenAd", "Admob.ShowAppOpenAd(closed)"}));
    EXPECT_EQ(shown, (std::vector<SupportedAdTypes>{
                         SupportedAdTypes::Interstitial, SupportedAdTypes::Rewarded,
                         SupportedAdTypes::AppOpen, SupportedAdTypes::AppOpen}));
    VelaCommonPopupLoading* overlay = VelaCommonPopupLoading::Get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->IsShowing());
}

TEST_F(FullScreenTest, ASecondRewardedRequestWaitingBehindTheOverlayIsIgnored) {
    Advertisements* ads = StartAds([](nlohmann::json& j) {
        j["enableLoadingShow"] = true;
        j["timeLoadingShow"] = 1;
    });
    ServingAds* admob = Fake("Admob");
    admob->AllReady();
    AdvanceTo(6);
    std::vector<std::string> done;
    ads->ShowRewardedVideo("store", [&](bool) { done.push_back("first"); });
    Frames(30);
    ads->ShowRewardedVideo("shop", [&](bool) { done.push_back("second"); });
    ads->ShowRewardedVideo("shop", [&](bool, std::string) { done.push_back("second"); });
    // A dropped request leaves no trace: the placement stays that of the first, and its own
    // continuation does not run, not even with false.
    EXPECT_EQ(ads->positionShowRewarded, "store");
    Frames(120);
    EXPECT_EQ(Count("Admob.ShowRewardVideo"), 1);
    admob->rewardDone(true);
    EXPECT_EQ(done, Names{"first"});

    // Once shown, the next request is served again; interstitials are not held.
    ads->ShowRewardedVideo("shop", [&](bool) { done.push_back("third"); });
    // By 20 s the third video has left the overlay; the two interstitials then wait behind it
    // together, and both reach AdMob within the same 60 frames.
    AdvanceTo(20);
    ads->ShowInterstitialWhenLoading("a", [] {});
    ads->ShowInterstitialWhenLoading("b", [] {});
    Frames(60);
    EXPECT_EQ(Count("Admob.ShowRewardVideo"), 2);
    EXPECT_EQ(Count("Admob.ShowInterstitial"), 2);
    admob->rewardDone(true);
    EXPECT_EQ(done, (Names{"first", "third"}));
}

TEST_F(FullScreenTest, FullScreenAdsHideTheBannerAndTheMrecAsSet) {
    // Each row is one ad kind with its own banner flag. The MREC is hidden in every row whatever
    // the flag says; what differs is whether it still counts as showing.
    struct Case {
        SupportedAdTypes kind;
        const char* flag;
        bool flagOn;
        bool mrecStillShowing;  // app-open ads only hide it for a while
    } cases[] = {
        {SupportedAdTypes::Interstitial, "hideBannerWhenShowInterstitial", true, false},
        {SupportedAdTypes::Rewarded, "hideBannerWhenShowRewarded", true, false},
        {SupportedAdTypes::Rewarded, "hideBannerWhenShowRewarded", false, false},
        {SupportedAdTypes::AppOpen, "hideBannerWhenShowAppOpen", true, true},
        {SupportedAdTypes::AppOpen, "hideBannerWhenShowAppOpen", false, true},
    };
    for (const Case& c : cases) {
        for (bool overlay : {false, true}) {
            SCOPED_TRACE(std::string(c.flag) + (c.flagOn ? " on" : " off") +
                         (overlay ? ", overlay" : ""));
            Relaunch();
            Advertisements* ads = StartAds([&](nlohmann::json& j) {
                j[c.flag] = c.flagOn;
                j["enableLoadingShow"] = overlay;
                j["timeLoadingShow"] = 0.5;
            });
            Fake("Admob")->AllReady();
            Fake("AppLovin")->AllReady();
            AdvanceTo(6);
            ads->ShowMRec(MrecPosition::TopCenter);
            ASSERT_TRUE(ads->IsMrecShowing());
            Calls().clear();
            switch (c.kind) {
                case SupportedAdTypes::Interstitial:
                    ads->ShowInterstitial("a", [] {});
                    break;
                case SupportedAdTypes::Rewarded:
                    ads->ShowRewardedVideo("a", [](bool) {});
                    break;
                default:
                    ads->ShowAppOpenAd("a");
                    break;
            }
            if (overlay) Frames(30);
            ASSERT_FALSE(Calls().empty());
            // The show call is taken as it came, since its name differs by kind. It must stand
            // first: banners and the MREC are hidden only after the ad went to the adapter.
            Names expected{Calls().front()};
            if (c.flagOn) {
                expected.push_back("Admob.HideBanner");
                expected.push_back("AppLovin.HideBanner");
            }
            expected.push_back("AppLovin.HideMRec");
            EXPECT_EQ(Calls(), expected);
            EXPECT_EQ(ads->hideBanners, c.flagOn);
            // After an app-open ad IsMrecShowing stays true although HideMRec was sent, so the
            // state is kept while the view is hidden. For the other two kinds the state is
            // cleared.
            EXPECT_EQ(ads->IsMrecShowing(), c.mrecStillShowing);
        }
    }
}

TEST_F(FullScreenTest, ResumeShowsTheAppOpenAdAtItsOwnPlacement) {
    // The first row shows an ad; each other row changes one condition, so a refusal has one cause.
    // At 5 s it is too early because the start interval must be exceeded.
    struct Case {
        const char* name;
        bool disable;
        bool removeAds;
        bool ready;
        double time;
        bool shows;
    } cases[] = {
        {"all hold", false, false, true, 6, true},
        {"disabled on pause", true, false, true, 6, false},
        {"ads removed", false, true, true, 6, false},
        {"no ad ready", false, false, false, 6, false},
        {"too early", false, false, true, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        Advertisements* ads = StartAds(
            [&](nlohmann::json& j) { j["disableAutoShowAppOpenWhenAppPause"] = c.disable; });
        Fake("Admob")->appOpenReady = c.ready;
        // The key is written after start-up, so the gate has to be read at the moment of resuming.
        if (c.removeAds) eng::PlayerPrefs::SetInt("RemoveAds", 1);
        AdvanceTo(c.time);
        eng::Engine::Get().SendPause(true);
        EXPECT_TRUE(Calls().empty());
        eng::Engine::Get().SendPause(false);
        EXPECT_EQ(Calls(), c.shows ? Names{"Admob.ShowAppOpenAd"} : Names{});
        // The placement stays empty even in the row where only a ready ad is lacking.
        // ShowAppOpenAd called directly would have stored it, so the resume path has to ask for an
        // available ad before it gets that far.
        EXPECT_EQ(ads->positionShowAppOpen, c.shows ? "aoa_resume" : "");
    }
}

TEST_F(FullScreenTest, LoadingWaitsShowTheFirstReadyAdOncePerRun) {
    Advertisements* ads = StartAds();
    ServingAds* admob = Fake("Admob");
    int opened = 0;
    ads->ShowAppOpenWhenLoading([&] { opened++; });
    // At 1 s pacing would still refuse an app-open ad; the waiting form is not bound by the start
    // interval and keeps looking until an ad is ready.
    RunSeconds(1);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(Calls().empty());
    admob->appOpenReady = true;
    RunSeconds(0.2);
    EXPECT_EQ(Calls(), Names{"Admob.ShowAppOpenAd(closed)"});
    EXPECT_EQ(ads->positionShowAppOpen, "aoa_open");
    EXPECT_TRUE(ads->IsShowAppOpenWhenLoadingDone());
    // The continuation waits for the ad to close, not for it to show, so loading goes on only
    // after the ad is gone.
    EXPECT_EQ(opened, 0);
    admob->appOpenClosed();
    EXPECT_EQ(opened, 1);
    // Never again in this run.
    ads->ShowAppOpenWhenLoading([&] { opened++; });
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(Calls().size(), 1u);

    // The interstitial wait is not paced and uses the placement "loading".
    int loaded = 0;
    admob->interReady = true;
    ads->ShowInterstitialWhenLoading([&] { loaded++; });
    RunSeconds(0.2);
    EXPECT_EQ(Count("Admob.ShowInterstitial"), 1);
    EXPECT_EQ(ads->positionShowInterstitial, "loading");
    admob->interClosed();
    EXPECT_EQ(loaded, 1);
}

TEST_F(FullScreenTest, LoadingWaitsGiveUpAfterTheAppOpenInterval) {
    Advertisements* ads = StartAds();
    int opened = 0, loaded = 0;
    ads->ShowAppOpenWhenLoading([&] { opened++; });
    ads->ShowInterstitialWhenLoading([&] { loaded++; });
    // 4.5 s lies inside the 5 s interval and 6.5 s beyond it, so the waits end between the two
    // checks, with no ad shown and their continuations run.
    RunSeconds(4.5);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(loaded, 0);
    RunSeconds(2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(loaded, 1);
    // The done flag records that an ad was shown, not that the wait ended; it stays false after
    // giving up.
    EXPECT_FALSE(ads->IsShowAppOpenWhenLoadingDone());
    // The spent wait completes at once, ready ad or not.
    Fake("Admob")->AllReady();
    ads->ShowAppOpenWhenLoading([&] { opened++; });
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(Calls().empty());

    // With ads removed only the app-open wait answers at once; the
    // interstitial wait runs its course, never finding an ad.
    Relaunch();
    ads = StartAds();
    Fake("Admob")->AllReady();
    eng::PlayerPrefs::SetInt("RemoveAds", 1);
    opened = loaded = 0;
    ads->ShowAppOpenWhenLoading([&] { opened++; });
    ads->ShowInterstitialWhenLoading([&] { loaded++; });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(loaded, 0);
    // AdMob has ads ready all along; the closed gate is what makes the search fail, so this wait
    // ends by its time limit.
    RunSeconds(6.5);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(FullScreenTest, ManualLoadingAndTheNoVideoToast) {
    Advertisements* ads = StartAds();
    int manual = 0;
    ads->ActionLoadAdManual.Add([&] { manual++; });
    ads->LoadAdsManual();
    EXPECT_EQ(manual, 1);

    VelaCommonCanvas* ui = VelaCommon::UI();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->goToastNoVideo);
    eng::GameObject* toast = ui->goToastNoVideo->gameObject();
    EXPECT_FALSE(toast->activeSelf());
    ads->ShowToastNoVideo();
    // A frame is about 0.0167 s: one is short of the delay and two, about 0.033 s, are past it.
    Frames(1);  // 0.02 s of game time have not passed yet
    EXPECT_FALSE(toast->activeSelf());
    Frames(1);
    EXPECT_TRUE(toast->activeSelf());
    ASSERT_TRUE(ui->goToastNoVideo->text);
    EXPECT_EQ(ui->goToastNoVideo->text->text(), "Video is not ready yet");
}

}  // namespace
}  // namespace adstest
