#pragma once
// A fixture for the ad mediator (see TestBase): a content folder of its own
// whose assets come before the game's, and fake network adapters that record
// what the mediator asks of them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/Advertisements.h"
#include "ads/ICustomAds.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "services/VelaRemoteConfig.h"
#include "tests/support/TestBase.h"

namespace adstest {

// What the fake adapters were asked, in order, as "Network.Operation args".
std::vector<std::string>& Calls();
std::vector<std::string> CallsOf(const std::string& prefix);

class FakeAds : public eng::Behaviour, public VelaToolKit::ICustomAds {
  public:
    std::string name;
    bool builtInConsent = false;
    ConsentPopupClosed consentClosed;  // kept by ShowBuiltInConsentWindow
    int initializeCalls = 0;
    std::vector<VelaToolKit::PlatformSettings> platforms;

    void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                       const std::vector<VelaToolKit::PlatformSettings>& platformSettings) override;
    void LoadNativeAd() override {}
    bool IsNativeAdAvailable() override { return false; }
    void NativeAdRegisterObject(eng::GameObject*) override {}
    void NativeAdRegisterObject(NativeAdComponentType, eng::GameObject*) override {}
    std::optional<NativeAdData> GetNativeAdData() override { return std::nullopt; }
    bool IsAppOpenAvailable() override { return false; }
    void ShowAppOpenAd() override {}
    void ShowAppOpenAd(AppOpenAdClosed) override {}
    bool IsRewardVideoAvailable() override { return false; }
    void ShowRewardVideo(CompleteMethod) override {}
    void ShowRewardVideo(CompleteMethodWithAdvertiser) override {}
    bool IsInterstitialAvailable() override { return false; }
    void ShowInterstitial(InterstitialClosed) override {}
    void ShowInterstitial(InterstitialClosedWithAdvertiser) override {}
    bool IsBannerAvailable() override { return false; }
    void ShowBanner(DisplayResult) override {}
    void HideBanner() override {}
    void ForceReloadBanner() override {}
    void DestroyBanner() override {}
    bool BannerAlreadyUsed() override { return false; }
    void ResetBannerUsage() override {}
    bool IsMrecAvailable() override { return false; }
    void ShowMRec() override {}
    void HideMRec() override {}
    void DestroyMrec() override {}
    void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) override;
    bool HasBuiltInConsentWindow() override { return builtInConsent; }
    void ShowBuiltInConsentWindow(ConsentPopupClosed closed) override;
    float BannerHeight() override { return 0; }
};

class AdsTest : public testsupport::TestBase {
  protected:
    void SetUp() override;
    // A new process on the same data folder (and a new log); the adapters
    // chosen by UseAdapters stay.
    void Relaunch() override;
    // The network adapters the mediator makes; nullptr keeps the game's own.
    void UseAdapters(Advertisements::AdapterFactory admob, Advertisements::AdapterFactory appLovin);

    static void Step(int frames = 1) { Frames(frames); }

    // Writes content/<name>.json in this test's content folder (it comes first).
    void WriteAsset(const std::string& name, const std::string& json);
    // An ad settings asset: both networks in use with the given consent
    // flags, orders 1 (AdMob) and 2 (AppLovin), and placeholder ids; edit() may
    // change the JSON before it is written.
    void WriteSettings(const std::function<void(nlohmann::json&)>& edit = nullptr);
    static nlohmann::json DefaultSettings();

    // The fake adapters made for the networks, by network name.
    FakeAds* Adapter(const std::string& network) const;
    // Builds the mediator and starts it.
    Advertisements* Start();
    // The remote configuration component, as after a fetch; remote fields
    // are the test's to set.
    VelaToolKit::VelaRemoteConfig* Remote(bool fetchSuccess = true);
    // Reachability checking on, with this result.
    void SetOffline(bool offline);

    const std::vector<std::string>& Lines() const { return LogLines(); }
    bool HasLine(const std::string& line) const;
    int CountLine(const std::string& line) const;
    bool Mentions(const std::string& text) const { return Logged(text); }

    static std::string Green(const std::string& tag, const std::string& msg) {
        return "[<color=green>" + tag + "</color>] <color=white>" + msg + "</color>";
    }
    static std::string AdsLine(const std::string& msg) { return Green("Mobile Ads", msg); }

  private:
    Advertisements::AdapterFactory admob_, appLovin_;
};

}  // namespace adstest
