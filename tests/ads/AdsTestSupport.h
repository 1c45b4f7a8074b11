#pragma once
// A fixture for the ad mediator: its own data and content folders (assets
// written by the test come before the game's), a fresh engine and stand-ins,
// toolkit statics back to a fresh process, the console lines captured, and
// fake network adapters that record what the mediator asks of them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/Advertisements.h"
#include "ads/ICustomAds.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "services/VelaRemoteConfig.h"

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

class AdsTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;
    // A new process on the same data folder (and a new log).
    void Relaunch();

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; i++) eng::Engine::Get().Step(kFrame);
    }
    static void RunSeconds(double seconds) { Step(int(seconds * 60 + 0.5)); }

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

    const std::vector<std::string>& Lines() const { return lines_; }
    bool HasLine(const std::string& line) const;
    int CountLine(const std::string& line) const;
    bool Mentions(const std::string& text) const;
    std::string Root() const { return root_; }

    static std::string Green(const std::string& tag, const std::string& msg) {
        return "[<color=green>" + tag + "</color>] <color=white>" + msg + "</color>";
    }
    static std::string AdsLine(const std::string& msg) { return Green("Mobile Ads", msg); }

  private:
    static void ResetStatics();
    std::string root_;
    std::vector<std::string> savedContent_;
    std::vector<std::string> lines_;
    Advertisements::AdapterFactory savedAdmob_, savedAppLovin_;
};

}  // namespace adstest
