#pragma once
// The ad mediator: one per run, on the persistent object "ZodedAdsScripts"
// with the network adapters. It imports the ad settings (with the remote
// overlay), adds the networks AdMob first, walks the consent step, asks for
// the notification permission, starts the networks and builds a waterfall
// per ad kind. Serving reads the same fields and raises the events below.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdOrder.h"
#include "ads/AdPaidData.h"
#include "ads/AdSettings.h"
#include "ads/AdStep.h"
#include "ads/Advertiser.h"
#include "ads/BannerPosition.h"
#include "ads/BannerType.h"
#include "ads/ICustomAds.h"
#include "ads/LoadAdsType.h"
#include "ads/MrecPosition.h"
#include "ads/NativeAdComponentType.h"
#include "ads/NativeAdData.h"
#include "ads/SupportedAdTypes.h"
#include "ads/SupportedAdvertisers.h"
#include "ads/UserConsent.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "services/AdEventData.h"
#include "services/LevelEvent.h"

class Advertisements : public eng::Behaviour {
  public:
    using AdEvent = eng::Event<const AdEventData&>;

    // The mediator; the first call makes "ZodedAdsScripts" (kept across
    // scene loads) and adds the mediator to it.
    static Advertisements* Instance();

    // Starts everything once; later calls do nothing.
    void Initialize();
    // An ad-order text that takes precedence over the remote one.
    void SetAdOrder(const std::string& text);
    // One GET of the first probe address (3 s); exactly one callback runs.
    void CheckInternetAvailability(std::function<void()> success, std::function<void()> failure);

    // Consent, stored under the preference keys "UserConsent" and "CcpaConsent".
    static void SetUserConsent(bool accept);
    static void SetCCPAConsent(bool accept);
    // Hands the stored consent to every network.
    static void UpdateUserConsent();
    static UserConsent GetUserConsent();
    static UserConsent GetCCPAConsent();
    static bool UserConsentWasSet();
    static bool CCPAConsentWasSet();
    static UserConsent GetConsent(const std::string& key);
    static bool ConsentWasSet(const std::string& key);

    std::vector<Advertiser>& GetAllAdvertisers() { return allAdvertisers; }
    std::vector<Advertiser>& GetBannerAdvertisers() { return bannerAdvertisers; }
    std::vector<Advertiser>& GetMrecAdvertisers() { return mrecAdvertisers; }
    std::vector<Advertiser>& GetInterstitialAdvertisers() { return interstitialAdvertisers; }
    std::vector<Advertiser>& GetRewardedAdvertisers() { return rewardedAdvertisers; }

    // The green-tagged toolkit line, unless toolkit logs are off.
    static void LogDebugGameProces(std::string_view name, std::string_view message);

    // Loads "AdSettingsData" and copies it, with the remote overlay. False
    // (with an error line) when the asset is missing: ads stay off.
    bool ImportAdSettings();
    // The toolkit's own consent popup above every canvas.
    void LoadPopup(const eng::Template& canvas, const eng::Template& popup,
                   std::function<void()> callback);
    static int IncreaseSortingOrder(int old);
    // Network start: every network's InitializeAds, the waterfalls, the ad order.
    void ContinueInitialization();
    // Builds the six waterfalls from the networks' orders.
    void ApplySettings();
    // Applies the ad-order text set here, else the remote one.
    void LoadRemoteConfigAdOrder();
    // Writes an ad order into the networks' orders.
    void UpdateSettings(const VelaToolKit::AdOrder& order);
    // Downloads and applies the external ad-order file of the settings.
    void LoadFile();
    // One console line per network with its banner, interstitial and rewarded orders.
    static void DisplayAdvertisers(const std::vector<Advertiser>& list);

    // The text cut to its first 90 characters, never inside one.
    static std::string ConvertErrorMessage(std::string_view text);
    static constexpr size_t kMaxErrorMessage = 90;
    // The Android entry of the first network of that kind, or null.
    const VelaToolKit::PlatformSettings* GetPlatformSettings(
        VelaToolKit::SupportedAdvertisers advertiser) const;

    // Adapters: each network's adapter is made on the mediator's object by
    // the factory registered for it (the adapters register themselves).
    using AdapterFactory = std::function<VelaToolKit::ICustomAds*(eng::GameObject* host)>;
    // Returns the factory it replaces (tests put theirs back).
    static AdapterFactory SetAdapterFactory(VelaToolKit::SupportedAdvertisers network,
                                            AdapterFactory factory);

    // ---- full-screen serving ----
    using Closed = std::function<void()>;
    using ClosedWithAdvertiser = std::function<void(std::string)>;
    using Completed = std::function<void(bool)>;
    using CompletedWithAdvertiser = std::function<void(bool, std::string)>;

    // Ads may show unless "RemoveAds" holds a non-zero value. Rewarded
    // videos never ask.
    static bool CanShowAds();
    // Stores the choice; removing also destroys every banner and MREC.
    void RemoveAds(bool remove);
    bool IsInterstitialAvailable();
    bool IsRewardVideoAvailable();  // no remove-ads gate, no debug-mode test
    bool IsAppOpenAvailable();
    // The network the interstitial waterfall would choose now, or null.
    VelaToolKit::ICustomAds* GetInterstitialAdvertiser();
    // The first ready network of a waterfall (native: the first AdMob one,
    // MREC: the first AppLovin one, ready or not); null when none.
    VelaToolKit::ICustomAds* UseOrder(const std::vector<Advertiser>& waterfall,
                                      SupportedAdTypes kind);

    // Paced; closed runs at once when no ad is shown.
    void ShowInterstitial(const std::string& position, Closed closed);
    // As above; "Unknown" when no ad is shown, else the adapter's network name.
    void ShowInterstitial(const std::string& position, ClosedWithAdvertiser closed);
    // That network when it is ready, else the first form.
    void ShowInterstitial(VelaToolKit::SupportedAdvertisers advertiser, const std::string& position,
                          Closed closed);
    // Not paced.
    void ShowInterstitialWhenLoading(const std::string& position, Closed closed);
    // Never paced nor gated by remove-ads. Debug mode or an empty waterfall
    // complete with true at once; no ready network (or a request already
    // waiting behind the loading overlay) completes nothing.
    void ShowRewardedVideo(const std::string& position, Completed complete);
    void ShowRewardedVideo(const std::string& position, CompletedWithAdvertiser complete);
    void ShowRewardedVideo(VelaToolKit::SupportedAdvertisers advertiser,
                           const std::string& position, Completed complete);
    // App-open ads shown at once, without the overlay; closed runs at once
    // when no ad is shown. Only the last form is paced.
    void ShowAppOpenAdWithNoConditions(const std::string& position, Closed closed);
    void ShowAppOpenWhenLoading(const std::string& position, Closed closed);
    void ShowAppOpenAdWithConditions(const std::string& position, Closed closed);
    // Not paced, behind the overlay, no continuation.
    void ShowAppOpenAd(const std::string& position);

    // Pacing on game time.
    bool CanShowInterstitial();
    bool CanShowOpenAd();
    // As if an app-open ad had just started.
    void SkipTimeAppOpen();

    // Waits (at most intervalAppOpenFromStart of game time, once per run)
    // for a ready ad while the game loads, shows it, then completes.
    void ShowAppOpenWhenLoading(Closed completed);
    void ShowInterstitialWhenLoading(Closed completed);
    bool IsShowAppOpenWhenLoadingDone() const { return isShowedAppOpenWhenLoading; }

    // The adapters load the kinds held for manual loading; one whose SDK is
    // still starting loads them once it has started.
    void LoadAdsManual();
    // "Video is not ready yet" on the toolkit's toast.
    void ShowToastNoVideo();

    // ---- adapter reports: each stamps the kind's placement (banner and MREC
    // keep theirs) and raises the matching event ----
    // The one road of every report: placement, the level's show counter, the
    // end of a show (banner back, overlay off, OnAdHide) and the kind's event.
    // A pair without an event is dropped.
    void Report(SupportedAdTypes type, AdStep step, AdEventData data);
    void HandleBannerCallLoad(AdEventData data);
    void HandleBannerRequest(AdEventData data);
    void HandleBannerLoaded(AdEventData data);
    void HandleBannerLoadFailed(AdEventData data);
    void HandleBannerCallShow(AdEventData data);
    void HandleBannerShow(AdEventData data);
    void HandleBannerClicked(AdEventData data);
    void HandleBannerOpen(AdEventData data);
    void HandleBannerPaid(AdEventData data);
    void HandleInterstitialCallLoad(AdEventData data);
    void HandleInterstitialRequest(AdEventData data);
    void HandleInterstitialLoaded(AdEventData data);
    void HandleInterstitialLoadFailed(AdEventData data);
    void HandleInterstitialCallShow(AdEventData data);
    void HandleInterstitialClicked(AdEventData data);
    void HandleInterstitialOpen(AdEventData data);
    void HandleInterstitialShowFailed(AdEventData data);
    void HandleInterstitialClosed(AdEventData data);
    void HandleInterstitialPaid(AdEventData data);
    void HandleRewardedCallLoad(AdEventData data);
    void HandleRewardedRequest(AdEventData data);
    void HandleRewardedLoaded(AdEventData data);
    void HandleRewardedLoadFailed(AdEventData data);
    void HandleRewardedCallShow(AdEventData data);
    void HandleRewardedClicked(AdEventData data);
    void HandleRewardedRecieve(AdEventData data);
    void HandleRewardedOpen(AdEventData data);
    void HandleRewardShowFailed(AdEventData data);
    void HandleRewardedClosed(AdEventData data);
    void HandleRewardedPaid(AdEventData data);
    void HandleAppOpenCallLoad(AdEventData data);
    void HandleAppOpenRequest(AdEventData data);
    void HandleAppOpenLoaded(AdEventData data);
    void HandleAppOpenLoadFailed(AdEventData data);
    void HandleAppOpenCallShow(AdEventData data);
    void HandleAppOpenClicked(AdEventData data);
    void HandleAppOpenOpen(AdEventData data);
    void HandleAppOpenShowFailed(AdEventData data);
    void HandleAppOpenClosed(AdEventData data);
    void HandleAppOpenPaid(AdEventData data);
    void HandleNativeCallLoad(AdEventData data);
    void HandleNativeRequest(AdEventData data);
    void HandleNativeLoaded(AdEventData data);
    void HandleNativeOpen(AdEventData data);
    void HandleNativeAdLoadFailed(AdEventData data);
    void HandleNativeAdCallShow(AdEventData data);
    void HandleNativeClicked(AdEventData data);
    void HandNativeShowing();
    void HandleMrecCreate(AdEventData data);
    void HandleMrecLoad(AdEventData data);
    void HandleMrecLoaded(AdEventData data);
    void HandleMrecLoadFailed(AdEventData data);
    void HandleMrecClicked(AdEventData data);
    void HandleMrecPaid(AdEventData data);
    void HandleMrecOpened(AdEventData data);
    void HandleMrecClosed(AdEventData data);
    // One paid impression: OnPaid, the level's revenue, analytics, Adjust.
    void HandlePaidEvent(VelaToolKit::SupportedAdvertisers advertiser, SupportedAdTypes adType,
                         const AdPaidData& paidData);

    // ---- banner ----
    // Not in debug mode nor with ads removed: a new banner cycle.
    void ShowBanner();
    void ShowBanner(BannerType type, BannerPosition position);
    // A cycle that begins with that network (debug mode not tested).
    void ShowBanner(VelaToolKit::SupportedAdvertisers advertiser);
    // A reload first when a collapsible banner may show, then a forced show.
    void ShowBannerCollap();
    // The current network's banner again; when it has none, a new cycle.
    void ForceShowBanner();
    void ForceReloadBanner();
    void HideBanner();
    void DestroyBanner();
    bool IsBannerAvailable();
    bool IsBannerOnScreen() const { return isBannerOnScreen; }
    // The current network's banner height, 100 when it cannot tell.
    float GetBannerHeight();
    bool CanShowCollapsibleBanner();
    void SetTimeShowCollapsibleBanner();
    // The banner cycle: the named network first when specific, then the
    // first available network not yet used in this cycle.
    void LoadBanner(bool specific, VelaToolKit::SupportedAdvertisers advertiser);
    void BannerDisplayedResult(bool displayed);

    // ---- MREC ----
    void ShowMRec(MrecPosition position);
    void HideMrec();
    void DestroyMrec();
    // Hidden while an app-open ad shows; it comes back when that ad ends.
    void HideMrecForAppOpen();
    bool IsMrecReady();
    bool IsMrecShowing() const { return isShowingMrec; }
    VelaToolKit::ICustomAds* GetMrecAdvertiser();

    // ---- native ----
    std::optional<NativeAdData> GetNativeData(const std::string& position);
    std::optional<NativeAdData> GetCurrentNativeData();
    void NativeAdRegisterObject(NativeAdComponentType type, eng::GameObject* obj);
    void NativeAdRegisterObject(eng::GameObject* obj);
    void LoadNativeAd();
    bool IsNativeAdReady();
    VelaToolKit::ICustomAds* GetNativeAdvertiser();

    // Connectivity back after a loss brings the banner back.
    void Update() override;
    // On resume: the app-open ad at "aoa_resume".
    void OnApplicationPause(bool paused) override;

    // --- pacing settings (seconds) ---
    float intervalAppOpenFromStart = 5;
    float intervalBetweenAppOpen = 5;
    float intervalBetweenAppOpenInterstitial = 5;
    float intervalBetweenAppOpenRewarded = 5;
    float intervalInterstitialFromStart = 5;
    float intervalBetweenInterstitial = 5;
    float intervalBetweenInterstitialRewarded = 5;
    float intervalBetweenInterstitialAppOpen = 5;
    // --- adapter settings ---
    bool removeNativeAdsWhenRemoveAds = false;
    int maxRetryLoadAd = 10;
    float waitAdditionRetryLoadAd = 0;
    bool enableTestAllDevices = false;
    // --- loading overlay ---
    bool enableLoadingShow = false;
    float timeLoadingShow = 0;
    bool disableAutoShowAppOpenWhenAppPause = false;
    // --- collapsible banner ---
    float intervalBetweenCollapsibleBanner = 5;
    float timeShowCollapsibleBanner = 0;
    // --- last show times (game time; 0 = never) ---
    float timeShowAppOpen = 0;
    float timeShowInterstitial = 0;
    float timeShowRewarded = 0;
    // --- banner ---
    VelaToolKit::ICustomAds* currentBannerAdvertiser = nullptr;
    BannerType adsBannerType = BannerType::None;
    BannerPosition adsBannerPosition = BannerPosition::Top;
    float intervalCollapsibleBannerFromStart = 0;
    bool useAdmobCollapsibleBanner = false;
    bool showCollapsibleBannerOnRefresh = false;
    bool hideBannerWhenShowAppOpen = false;
    bool hideBannerWhenShowInterstitial = false;
    bool hideBannerWhenShowRewarded = false;
    // --- manual loading ---
    LoadAdsType loadAdsType = LoadAdsType::Automatic;
    bool appOpenLoadManual = false;
    bool rewardLoadManual = false;
    bool interLoadManual = false;
    bool mrecLoadManual = false;
    bool nativeLoadManual = false;
    bool manualLoadAsked = false;  // LoadAdsManual was called in this run
    // --- native and MREC ---
    VelaToolKit::ICustomAds* currentNativeAdvertiser = nullptr;
    VelaToolKit::ICustomAds* currentMrecAdvertiser = nullptr;
    MrecPosition adsMrecPosition = MrecPosition::BottomCenter;
    // --- current placements ---
    std::string positionShowInterstitial;
    std::string positionShowRewarded;
    std::string positionShowAppOpen;
    std::string positionShowNativeAd;
    // --- waits during loading ---
    float tickWaitOpenAdWhenLoading = 0;
    bool isShowedAppOpenWhenLoading = false;
    float tickWaitInterWhenLoading = 0;
    bool isShowedInterWhenLoading = false;
    bool isGDPRAvailable = false;  // a consent form was shown in this run
    bool isShowingMrec = false;

    // --- events ---
    AdEvent OnBannerCallLoad, OnBannerRequest, OnBannerLoaded, OnBannerLoadFailed, OnBannerCallShow,
        OnBannerFailed, OnBannerClicked, OnBannerOpen, OnBannerPaid, OnBannerShow, OnBannerHide;
    AdEvent OnInterCallLoad, OnInterRequest, OnInterLoaded, OnInterLoadFailed, OnInterCallShow,
        OnInterOpen, OnInterShowFailed, OnInterClicked, OnInterClosed, OnInterPaid;
    AdEvent OnRewardedCallLoad, OnRewardedRequest, OnRewardedLoaded, OnRewardedLoadFailed,
        OnRewardedCallShow, OnRewardedOpen, OnRewardedShowFailed, OnRewardedClicked,
        OnRewardedClosed, OnRewardedRecieve, OnRewardedPaid;
    AdEvent OnAppOpenCallLoad, OnAppOpenRequest, OnAppOpenLoaded, OnAppOpenLoadFailed,
        OnAppOpenCallShow, OnAppOpenOpen, OnAppOpenShowFailed, OnAppOpenClicked, OnAppOpenClosed,
        OnAppOpenPaid;
    AdEvent OnNativeCallLoad, OnNativenRequest, OnNativeLoaded, OnNativeLoadFailed,
        OnNativeCallShow, OnNativeOpen, OnNativeShowFailed, OnNativeClicked;
    AdEvent OnMrecCreate, OnMrecLoad, OnMrecLoaded, OnMrecLoadFailed, OnMrecClicked, OnMrecPaid,
        OnMrecOpened, OnMrecClosed;
    eng::Event<> OnNativeShowing;
    eng::Event<> OnRemoveAdsSuccess;
    // Network name, ad-type name, the paid record.
    eng::Event<const std::string&, const std::string&, const AdPaidData&> OnPaid;
    eng::Event<> ActionLoadAdManual;
    eng::Event<SupportedAdTypes> OnAdShow;
    eng::Event<SupportedAdTypes> OnAdHide;

    // --- networks (in the order added) and the waterfalls ---
    std::vector<Advertiser> allAdvertisers;
    std::vector<Advertiser> bannerAdvertisers;
    std::vector<Advertiser> interstitialAdvertisers;
    std::vector<Advertiser> rewardedAdvertisers;
    std::vector<Advertiser> appOpenAdvertisers;
    std::vector<Advertiser> nativeAdvertisers;
    std::vector<Advertiser> mrecAdvertisers;

    bool isBannerOnScreen = false;
    bool hideBanners = false;
    bool debug = false;      // debug lines
    bool debugMode = false;  // ad debug mode
    std::shared_ptr<VelaToolKit::AdSettings> adSettings;
    std::string adOrder;  // set through SetAdOrder
    bool isLockReloadBanner = false;

    static inline eng::Ref<Advertisements> instance;
    static inline bool initialized = false;
    static inline eng::Ref<eng::GameObject> go;

    static constexpr const char* kObjectName = "ZodedAdsScripts";
    static constexpr const char* kLogName = "Mobile Ads";
    static constexpr double kProbeTimeout = 3;  // seconds

    // Back to the state of a fresh process (tests); objects are the engine's.
    static void ResetForTests();

  private:
    // Import, networks and the consent step; done runs when consent is over.
    void InitializeSettings(std::function<void()> done);
    void AddNetwork(VelaToolKit::SupportedAdvertisers network);
    // The end of the consent step: notification permission, network start.
    void AfterConsent();
    void DebugLine(const std::string& line) const;
    eng::Routine ProbeRoutine(std::function<void()> success, std::function<void()> failure);
    eng::Routine LoadFileRoutine(std::string address);

    bool consentDone_ = false;

    // Serving.
    const Advertiser* Choose(const std::vector<Advertiser>& waterfall, SupportedAdTypes kind) const;
    const Advertiser* FirstOf(const std::vector<Advertiser>& waterfall,
                              VelaToolKit::SupportedAdvertisers advertiser) const;
    // The overlay, then show(), then the banner and MREC, then OnAdShow.
    void StartDelayedShow(SupportedAdTypes kind, std::function<void()> show);
    eng::Routine DelayedShow(SupportedAdTypes kind, std::function<void()> show);
    // Banner hidden and MREC hidden as the kind asks once its ad shows.
    void AfterFullScreenShow(SupportedAdTypes kind);
    void StartInterstitial(const Advertiser& network, const std::string& position,
                           std::function<void(VelaToolKit::ICustomAds*)> show);
    void StartRewarded(const Advertiser& network, const std::string& position,
                       std::function<void(VelaToolKit::ICustomAds*)> show);
    void ShowAppOpenNow(const std::string& position, Closed closed);
    eng::Routine AppOpenLoadingWait(Closed completed);
    eng::Routine InterLoadingWait(Closed completed);
    eng::Routine ToastRoutine();
    // Relay helpers.
    static void LevelCount(int LevelEvent::*counter);
    // The kind's current placement; null for kinds that keep the adapter's.
    const std::string* PlacementOf(SupportedAdTypes type) const;
    static void OverlayOff();
    void BannerBack();
    eng::Routine BannerBackRoutine();

    bool rewardedWaiting_ = false;  // a rewarded video waits behind the overlay
};
