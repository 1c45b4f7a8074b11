#pragma once
// Serving tests: fake adapters whose readiness the test sets and that keep
// the continuations the mediator hands them, so a test answers for the
// network; a fixture that starts the mediator on written settings and moves
// game time in exact quarter seconds.
#include <functional>
#include <optional>
#include <string>

#include "AdsTestSupport.h"
#include "ads/Advertisements.h"

namespace adstest {

class ServingAds : public FakeAds {
  public:
    bool interReady = false, rewardReady = false, appOpenReady = false;
    bool bannerAvailable = false, mrecAvailable = false, nativeAvailable = false;
    bool bannerUsed = false;
    float height = 0;
    std::optional<NativeAdData> nativeData;

    InterstitialClosed interClosed;
    InterstitialClosedWithAdvertiser interClosedText;
    CompleteMethod rewardDone;
    CompleteMethodWithAdvertiser rewardDoneText;
    AppOpenAdClosed appOpenClosed;
    DisplayResult bannerResult;  // of the last ShowBanner

    bool IsInterstitialAvailable() override { return interReady; }
    void ShowInterstitial(InterstitialClosed closed) override;
    void ShowInterstitial(InterstitialClosedWithAdvertiser closed) override;
    bool IsRewardVideoAvailable() override { return rewardReady; }
    void ShowRewardVideo(CompleteMethod done) override;
    void ShowRewardVideo(CompleteMethodWithAdvertiser done) override;
    bool IsAppOpenAvailable() override { return appOpenReady; }
    void ShowAppOpenAd() override;
    void ShowAppOpenAd(AppOpenAdClosed closed) override;
    bool IsBannerAvailable() override { return bannerAvailable; }
    void ShowBanner(DisplayResult result) override;
    void HideBanner() override;
    void ForceReloadBanner() override;
    void DestroyBanner() override;
    bool BannerAlreadyUsed() override { return bannerUsed; }
    void ResetBannerUsage() override;
    bool IsMrecAvailable() override { return mrecAvailable; }
    void ShowMRec() override;
    void HideMRec() override;
    void DestroyMrec() override;
    void LoadNativeAd() override;
    bool IsNativeAdAvailable() override { return nativeAvailable; }
    void NativeAdRegisterObject(eng::GameObject* obj) override;
    void NativeAdRegisterObject(NativeAdComponentType type, eng::GameObject* obj) override;
    std::optional<NativeAdData> GetNativeAdData() override { return nativeData; }
    float BannerHeight() override { return height; }

    // Every kind ready.
    void AllReady();
};

class ServingTest : public AdsTest {
  protected:
    void SetUp() override;

    // Writes the settings (the loading overlay off unless edit turns it on),
    // stores a consent answer and starts the mediator.
    Advertisements* StartAds(const std::function<void(nlohmann::json&)>& edit = nullptr);
    ServingAds* Fake(const std::string& network) const;

    // Game (and real) time in whole quarter seconds, so boundaries are exact.
    static void Advance(double seconds);
    static void AdvanceTo(double gameTime);
    // Frames of 1/60 s at time scale 1 (or as set).
    static void Frames(int n) { Step(n); }

    static int Count(const std::string& call);
};

}  // namespace adstest
