#pragma once
// Remote configuration: registers the defaults of the game's keys and the
// toolkit's keys, probes the internet, fetches and activates, then exposes
// the toolkit's ad-tuning values as fields and the game's keys through typed
// getters. When it is done, one way or another, it raises
// VelaFirebase::OnRemoteFetchDoneEvent exactly once.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/services/FirebaseRemoteConfig.h"
#include "services/AdKey.h"
#include "services/CustomRemoteConfig.h"
#include "services/VelaRemoteConfigKey.h"

namespace VelaToolKit {

class VelaRemoteConfig : public eng::Behaviour {
  public:
    // VelaFirebase::RemoteConfig, cached on first use.
    static VelaRemoteConfig* Instance();

    // Builds the game's key list: run-time entries, then the settings asset's,
    // the first of a repeated key winning.
    void Initialize();
    // Defaults, probe, fetch, activation (only after a successful
    // dependency check).
    void InitializeRemote();
    // The done step; only the first call does anything.
    void SetFetchDone();

    // Typed reads of the game's keys: the first entry with this key, parsed
    // with the type's standard parser (eng::ConfigFormatError when the text
    // does not parse); no entry gives 0 / 0.0 / false / nothing.
    int GetIntCustomConfig(const std::string& key) const;
    int64_t GetLongCustomConfig(const std::string& key) const;
    double GetDoubleCustomConfig(const std::string& key) const;
    float GetFloatCustomConfig(const std::string& key) const;
    std::optional<std::string> GetStringCustomConfig(const std::string& key) const;
    bool GetBoolCustomConfig(const std::string& key) const;

    // Adds a run-time entry (before Initialize to take effect).
    bool SetRuntimeCustomConfig(const std::string& key, const std::string& value);

    // Handler for real-time updates (not registered in this game).
    void ConfigUpdateListenerEventHandler(const std::vector<std::string>& updatedKeys,
                                          const std::string& error);

    // Reads of the two key families from the client's current values.
    void InitMobileAdsConfig(bool useForRealTimeConfig);
    void InitCustomConfig();

    bool EnableDebug = false;
    bool EnableRemoteConfig = false;  // copied from the settings; not consulted
    bool IsFirebaseInitialized = false;
    bool IsFetchDone = false;
    bool IsFetchSuccess = false;
    bool isSetFetchDone = false;

    // The toolkit's values; these are their values until the first read.
    bool NotificationPermissionsAndroid = false;
    float IntervalAppOpenFromStart = 0;
    float IntervalBetweenAppOpen = 0;
    float IntervalBetweenAppOpenInterstitial = 0;
    float IntervalBetweenAppOpenRewarded = 0;
    std::string BannerType = "Adaptive";
    std::string BannerPosition = "Bottom";
    bool UseCollapsibleBanner = true;
    float IntervalCollapsibleBannerFromStart = 60;
    bool ShowCollapsibleBannerOnRefresh = true;
    bool HideBannerWhenShowAppOpen = true;
    bool HideBannerWhenShowInterstitial = true;
    bool HideBannerWhenShowRewarded = true;
    float IntervalBetweenCollapsibleBanner = 0;
    std::string MrecPosition = "BottomCenter";
    float IntervalInterstitialFromStart = 0;
    float IntervalBetweenInterstitial = 0;
    float IntervalBetweenInterstitialRewarded = 0;
    float IntervalBetweenInterstitialAppOpen = 0;
    bool RemoveNativeAdsWhenRemoveAds = false;
    int MaxRetryLoadAd = 0;
    float WaitAdditionRetryLoadAd = 0;
    bool EnableShowLoadingAds = false;
    float TimeShowLoadingAds = 0;
    std::optional<AdKey> AdmobKey;
    std::optional<AdKey> ApplovinKey;
    std::string AdOrderJson;    // empty: none
    std::string RateOrderJson;  // empty: none

    std::vector<CustomRemoteConfig> runtimeCustomRemoteConfigs;
    std::vector<CustomRemoteConfig> customRemoteConfigs;

    static inline eng::Ref<VelaRemoteConfig> instance;

    static constexpr double kProbeTimeout = 5;         // seconds
    static constexpr uint64_t kFetchTimeoutMs = 2000;  // milliseconds
    static constexpr float kActivationTimeout = 1;     // real seconds

  private:
    eng::Routine CheckInternetConnection();
    void FetchDataAsync();
    void FetchComplete(eng::TaskStatus status);
    eng::Routine DelayCheckTimeout();
    // Reads the key into its field; returns the value's text for the log.
    std::string ReadKey(VelaRemoteConfigKey key);
    eng::ConfigDefault DefaultOf(VelaRemoteConfigKey key) const;
    const CustomRemoteConfig* FindCustom(const std::string& key) const;
    bool HasCustom(const std::string& key) const;
    // Reads both families from the current values and finishes.
    void ReadAllAndFinish();
};

}  // namespace VelaToolKit
