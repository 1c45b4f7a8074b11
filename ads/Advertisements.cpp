/*
 * Runs ad mediation from start-up to the ordered network lists. Initialize loads the settings
 * asset, lays fetched remote values over it, creates the adapters through registered factories and
 * goes through the consent step; after that the adapters are initialized and one waterfall per ad
 * kind is built. An ad-order text, from SetAdOrder, the remote configuration or an external file,
 * rewrites the orders in the settings, and ApplySettings must then sort the lists again. Consent
 * answers live in PlayerPrefs and are read back from there when the adapters need them. The
 * instance and the initialized flag are shared static state, so the consent setters work before
 * the mediator exists.
 */
#include "ads/Advertisements.h"

#include <algorithm>
#include <map>

#include "ads/ConsentPopup.h"
#include "ads/FileLoader.h"
#include "ads/MobileAdsConstants.h"
#include "platform/Guard.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "services/PendingRequest.h"
#include "services/VelaCommon.h"
#include "services/VelaCommonConfig.h"
#include "services/VelaCommonConst.h"
#include "services/VelaDebugLog.h"
#include "services/VelaFirebase.h"
#include "services/VelaRemoteConfig.h"

using VelaToolKit::AdOrder;
using VelaToolKit::MobileAdsConstants;
using VelaToolKit::SupportedAdvertisers;

namespace {

// The map is created on first use, so a factory can be registered during the static initialization
// of another source file, whatever order those run in.
std::map<SupportedAdvertisers, Advertisements::AdapterFactory>& Factories() {
    static std::map<SupportedAdvertisers, Advertisements::AdapterFactory> factories;
    return factories;
}

// The PlayerPrefs keys are the ToString texts of the constants; changing those texts would cut the
// player off from answers already stored. Any constant but UserConsent yields the CCPA key.
const std::string& KeyOf(MobileAdsConstants constant) {
    static const std::string userConsent = ToString(MobileAdsConstants::UserConsent);
    static const std::string ccpaConsent = ToString(MobileAdsConstants::CcpaConsent);
    return constant == MobileAdsConstants::UserConsent ? userConsent : ccpaConsent;
}

// Kinds in the order the waterfalls are built.
constexpr SupportedAdTypes kKinds[] = {SupportedAdTypes::Banner,   SupportedAdTypes::Interstitial,
                                       SupportedAdTypes::Rewarded, SupportedAdTypes::AppOpen,
                                       SupportedAdTypes::Native,   SupportedAdTypes::MREC};

// Bytes of the UTF-8 sequence starting at s[i]; a malformed one counts as a
// single byte, so a cut never lands inside a well-formed character.
size_t SequenceLength(std::string_view s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = 1;
    // The lead byte gives the length. C0, C1 and F5 upwards cannot start valid UTF-8, so they stay
    // at length one, like a stray continuation byte.
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4;
    if (n == 1 || i + n > s.size()) return 1;
    // Continuation bytes have the form 10xxxxxx. E2 82 AC gives 3, while E2 41 58 gives 1, since
    // 41 masked with C0 is 40, not 80.
    for (size_t k = 1; k < n; k++)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace

Advertisements* Advertisements::Instance() {
    // Creates the mediator on the first call. Its object is kept across scene loads, because
    // AddNetwork hands that object to the adapter factories and the networks serve the whole run.
    if (!instance) {
        eng::GameObject* obj = eng::GameObject::Create(kObjectName);
        eng::SceneManager::DontDestroyOnLoad(obj);
        go = obj;
        instance = obj->AddComponent<Advertisements>();
    }
    return instance.get();
}

void Advertisements::ResetForTests() {
    instance = nullptr;
    initialized = false;
    go = nullptr;
}

Advertisements::AdapterFactory Advertisements::SetAdapterFactory(SupportedAdvertisers network,
                                                                 AdapterFactory factory) {
    // Returns the previous factory so that a caller, such as a test, can put it back later. An
    // empty factory removes the entry, and AddNetwork then leaves that network out with a warning.
    auto& f = Factories();
    AdapterFactory old = f.count(network) ? f[network] : nullptr;
    if (factory)
        f[network] = std::move(factory);
    else
        f.erase(network);
    return old;
}

void Advertisements::LogDebugGameProces(std::string_view name, std::string_view message) {
    if (VelaCommonConst::DisableAllDebugLog) return;
    VelaToolKit::VelaDebugLog::LogDebugGameProces(name, message);
}

void Advertisements::DebugLine(const std::string& line) const {
    if (debug) eng::Log::Info(line);
}

// ---- start-up ----

void Advertisements::Initialize() {
    if (initialized) return;
    eng::Log::Info("======> Start Init Ads");
    VelaCommon::Instance()->Initialize();
    // Set before the settings step, so a second call made while a consent form is still open does
    // nothing.
    initialized = true;
    // The consent answer may arrive long after this call returns, so the callback holds a Ref and
    // tests it instead of relying on a bare pointer.
    eng::Ref<Advertisements> self(this);
    InitializeSettings([self] {
        if (self) self->AfterConsent();
    });
}

void Advertisements::InitializeSettings(std::function<void()> done) {
    LogDebugGameProces(kLogName, "Import Ad Settings");
    if (!ImportAdSettings()) return;

    // The order of these two calls matters: it decides which network is asked first for a consent
    // form and which one comes first when two orders are equal.
    AddNetwork(SupportedAdvertisers::Admob);
    AddNetwork(SupportedAdvertisers::AppLovin);

    // No form is shown when an answer is stored or the device is offline. Offline with nothing
    // stored, the key stays absent, so the form can still come up on a later start.
    if (UserConsentWasSet() || !VelaCommon::IsInternetAvailability()) {
        LogDebugGameProces(kLogName, "GDPR was consent and auto pass");
        done();
        return;
    }
    for (const Advertiser& a : allAdvertisers) {
        VelaToolKit::ICustomAds* script = a.advertiserScript;
        // One form at most is shown, by the first network that qualifies. AdMob qualifies even
        // with useGDPR off; another network needs both useGDPR and a window of its own to pass
        // this test.
        if ((script->HasBuiltInConsentWindow() && a.useGDPR) ||
            a.advertiser == SupportedAdvertisers::Admob) {
            LogDebugGameProces(kLogName, "Show GDPR");
            isGDPRAvailable = true;
            script->ShowBuiltInConsentWindow(done);
            return;
        }
        if (a.useGDPR) {
            eng::Template canvas = eng::Layouts::Load(adSettings->consentCanvas);
            eng::Template popup = eng::Layouts::Load(adSettings->consentPopup);
            if (canvas && popup) {
                LogDebugGameProces(kLogName, "Show GDPR");
                isGDPRAvailable = true;
                LoadPopup(canvas, popup, done);
                return;
            }
        }
    }
    // Reached when no network showed a form, for example with AppLovin alone and useGDPR off;
    // start-up then has to go on by itself.
    if (!isGDPRAvailable) done();
}

void Advertisements::AddNetwork(SupportedAdvertisers network) {
    const VelaToolKit::AdvertiserSettings* settings = adSettings->FindAdvertiserSettings(network);
    // A network joins only when it passes each check here: it is switched on, has a mediation
    // entry and a registered factory, and that factory returns an adapter. A failed check leaves
    // out this network alone; the other can still run.
    if (!settings || !settings->useSDK) return;
    VelaToolKit::MediationSettings* mediation = adSettings->GetAdvertiserSettings(network);
    if (!mediation) {
        eng::Log::Error("Ad settings have no mediation entry for " + ToString(network) +
                        "; the network is left out");
        return;
    }
    auto& factories = Factories();
    auto it = factories.find(network);
    if (it == factories.end() || !it->second) {
        eng::Log::Warning("No ad adapter for " + ToString(network) + "; the network is left out");
        return;
    }
    VelaToolKit::ICustomAds* adapter = it->second(gameObject());
    if (!adapter) return;
    // The mediation entry is passed as a pointer, not a copy. UpdateSettings later writes orders
    // through it, so adSettings must stay loaded as long as this list is used.
    allAdvertisers.emplace_back(settings->useGDPR, adapter, mediation,
                                adSettings->GetPlaftormSettings(network));
}

void Advertisements::AfterConsent() {
    // Forms call back once; a second answer must not start the networks again.
    if (consentDone_) return;
    consentDone_ = true;
    if (VelaFirebase* fb = VelaFirebase::instance.get())
        fb->RequestNotificationPermissionsAndroid13();
    ContinueInitialization();
}

bool Advertisements::ImportAdSettings() {
    adSettings = VelaToolKit::AdSettings::Load();
    if (!adSettings) {
        eng::Log::Error(
            "Orvo Ads Plugin is not properly configured. Go to OrvoPlugins > Mobile Ads to set up "
            "the plugin. See the documentation");
        return false;
    }
    const VelaToolKit::AdSettings& s = *adSettings;
    enableTestAllDevices = s.enableTestAllDevices;
    intervalAppOpenFromStart = s.IntervalAppOpenFromStart;
    intervalBetweenAppOpen = s.IntervalBetweenAppOpen;
    intervalBetweenAppOpenInterstitial = s.IntervalBetweenAppOpenInterstitial;
    intervalBetweenAppOpenRewarded = s.IntervalBetweenAppOpenRewarded;
    intervalInterstitialFromStart = s.IntervalInterstitialFromStart;
    intervalBetweenInterstitial = s.IntervalBetweenInterstitial;
    intervalBetweenInterstitialRewarded = s.IntervalBetweenInterstitialRewarded;
    intervalBetweenInterstitialAppOpen = s.IntervalBetweenInterstitialAppOpen;
    removeNativeAdsWhenRemoveAds = s.RemoveNativeAdsWhenRemoveAds;
    maxRetryLoadAd = s.MaxRetryLoadAd;
    waitAdditionRetryLoadAd = s.WaitAdditionRetryLoadAd;
    enableLoadingShow = s.enableLoadingShow;
    timeLoadingShow = s.timeLoadingShow;
    disableAutoShowAppOpenWhenAppPause = s.disableAutoShowAppOpenWhenAppPause;
    adsBannerType = s.bannerType;
    adsBannerPosition = s.bannerPosition;
    hideBannerWhenShowAppOpen = s.hideBannerWhenShowAppOpen;
    hideBannerWhenShowInterstitial = s.hideBannerWhenShowInterstitial;
    hideBannerWhenShowRewarded = s.hideBannerWhenShowRewarded;
    useAdmobCollapsibleBanner = s.useAdmobCollapsibleBanner;
    intervalCollapsibleBannerFromStart = s.intervalCollapsibleBannerFromStart;
    showCollapsibleBannerOnRefresh = s.showCollapsibleBannerOnRefresh;
    intervalBetweenCollapsibleBanner = s.intervalBetweenCollapsibleBanner;
    adsMrecPosition = s.mrecPosition;
    loadAdsType = s.loadAdsType;
    appOpenLoadManual = s.appOpenLoadManual;
    rewardLoadManual = s.rewardLoadManual;
    interLoadManual = s.interLoadManual;
    mrecLoadManual = s.mrecLoadManual;
    nativeLoadManual = s.nativeLoadManual;

    VelaToolKit::VelaRemoteConfig* rc = VelaFirebase::RemoteConfig();
    if (rc && rc->IsFetchSuccess) {
        // Zero or less from the remote side counts as no value. With 5 in the asset, a remote 0
        // keeps 5 and a remote 30 gives 30, so an interval cannot be set to zero remotely.
        auto positive = [](float& field, float remote) {
            if (remote > 0) field = remote;
        };
        positive(intervalAppOpenFromStart, rc->IntervalAppOpenFromStart);
        positive(intervalBetweenAppOpen, rc->IntervalBetweenAppOpen);
        positive(intervalBetweenAppOpenInterstitial, rc->IntervalBetweenAppOpenInterstitial);
        positive(intervalBetweenAppOpenRewarded, rc->IntervalBetweenAppOpenRewarded);
        positive(intervalInterstitialFromStart, rc->IntervalInterstitialFromStart);
        positive(intervalBetweenInterstitial, rc->IntervalBetweenInterstitial);
        positive(intervalBetweenInterstitialAppOpen, rc->IntervalBetweenInterstitialAppOpen);
        positive(intervalBetweenInterstitialRewarded, rc->IntervalBetweenInterstitialRewarded);
        // A remote flag has no state for "not given", so after a successful fetch it replaces the
        // asset's flag even when it is false.
        removeNativeAdsWhenRemoveAds = rc->RemoveNativeAdsWhenRemoveAds;
        if (rc->MaxRetryLoadAd > 0) maxRetryLoadAd = rc->MaxRetryLoadAd;
        positive(waitAdditionRetryLoadAd, rc->WaitAdditionRetryLoadAd);
        // The switch and the time are taken as a pair: turning the loading display off remotely
        // also needs a positive time, or both asset values stay.
        if (rc->TimeShowLoadingAds > 0) {
            enableLoadingShow = rc->EnableShowLoadingAds;
            timeLoadingShow = rc->TimeShowLoadingAds;
        }
        // A text that names no member keeps the asset's value.
        BannerType type;
        if (TryParse(rc->BannerType, type) && type != BannerType::None) adsBannerType = type;
        BannerPosition position;
        if (TryParse(rc->BannerPosition, position)) adsBannerPosition = position;
        hideBannerWhenShowAppOpen = rc->HideBannerWhenShowAppOpen;
        hideBannerWhenShowInterstitial = rc->HideBannerWhenShowInterstitial;
        hideBannerWhenShowRewarded = rc->HideBannerWhenShowRewarded;
        useAdmobCollapsibleBanner = rc->UseCollapsibleBanner;
        positive(intervalCollapsibleBannerFromStart, rc->IntervalCollapsibleBannerFromStart);
        showCollapsibleBannerOnRefresh = rc->ShowCollapsibleBannerOnRefresh;
        positive(intervalBetweenCollapsibleBanner, rc->IntervalBetweenCollapsibleBanner);
        MrecPosition mrec;
        if (TryParse(rc->MrecPosition, mrec)) adsMrecPosition = mrec;
    }
    if (adsBannerType == BannerType::None) adsBannerType = s.bannerType;
    debug = s.debugLog && !VelaCommonConst::DisableAllDebugLog;
    debugMode = s.debugMode && !VelaCommonConst::DisableAllDebugMode;
    return true;
}

void Advertisements::LoadPopup(const eng::Template& canvasTemplate,
                               const eng::Template& popupTemplate, std::function<void()> callback) {
    // Above every canvas there is.
    int highest = 0;
    // Lets the first canvas set the maximum even when its order is negative: with canvases at -5
    // and -3 the popup gets -2, not 1. The scan runs before the popup's own canvas is created, so
    // that one is not counted.
    bool any = false;
    for (eng::Scene* scene : eng::SceneManager::LoadedScenes()) {
        if (!scene) continue;
        for (const auto& root : scene->roots()) {
            std::vector<eng::Canvas*> canvases;
            root->GetComponentsInChildren<eng::Canvas>(canvases);
            for (eng::Canvas* c : canvases) {
                highest = any ? std::max(highest, c->sortingOrder()) : c->sortingOrder();
                any = true;
            }
        }
    }
    // The order is capped at 32767, the largest signed 16-bit value; with no canvas at all the
    // popup gets 2.
    const int order = any ? std::min(32767, highest + 1) : 2;

    eng::GameObject* canvasObject = eng::Layouts::Instantiate(canvasTemplate);
    eng::GameObject* popupObject =
        canvasObject ? eng::Layouts::Instantiate(popupTemplate, canvasObject) : nullptr;
    auto* popup = popupObject ? popupObject->GetComponent<VelaToolKit::ConsentPopup>() : nullptr;
    if (!popup) {
        // A popup that cannot answer would hold the start-up for good.
        eng::Log::Error("Consent popup template has no ConsentPopup; consent skipped");
        if (popupObject) eng::Destroy(popupObject);
        if (callback) callback();
        return;
    }
    eng::Canvas* canvas = canvasObject->GetComponent<eng::Canvas>();
    if (!canvas) canvas = canvasObject->AddComponent<eng::Canvas>();
    canvas->SetSortingOrder(order);
    if (auto* scaler = canvasObject->GetComponent<eng::CanvasScaler>()) {
        const bool wide = eng::Screen::width() > eng::Screen::height();
        scaler->SetReferenceResolution(wide ? eng::Vec2{1920, 1080} : eng::Vec2{1080, 1920});
    }
    popup->Initialize(adSettings ? adSettings->nativePopupText : std::string(),
                      std::move(callback));
}

int Advertisements::IncreaseSortingOrder(int old) {
    // Tested before adding, so no input can overflow: 32766 and above give 32767, and 10 gives 11.
    return old >= 32766 ? 32767 : old + 1;
}

void Advertisements::ContinueInitialization() {
    initialized = true;
    LogDebugGameProces(kLogName, "Init Ads");
    const UserConsent consent = GetUserConsent();
    const UserConsent ccpa = GetCCPAConsent();
    for (const Advertiser& a : allAdvertisers)
        a.advertiserScript->InitializeAds(consent, ccpa, a.platformSettings);
    // The lists are first built from the settings' own orders and built again only if an order
    // text applies, so an absent or malformed text still leaves them filled.
    ApplySettings();
    LoadRemoteConfigAdOrder();
}

void Advertisements::ApplySettings() {
    // These stand in the same sequence as kKinds, since both are indexed by k; a new ad kind must
    // be added to both at the same place.
    std::vector<Advertiser>* lists[] = {&bannerAdvertisers,   &interstitialAdvertisers,
                                        &rewardedAdvertisers, &appOpenAdvertisers,
                                        &nativeAdvertisers,   &mrecAdvertisers};
    for (size_t k = 0; k < std::size(kKinds); k++) {
        // Built from scratch on each call, so a network whose order became 0 drops out. With AdMob
        // at 2 and AppLovin at 1 the result is AppLovin, then AdMob.
        std::vector<Advertiser> list;
        for (const Advertiser& a : allAdvertisers)
            if (a.OrderOf(kKinds[k]) != 0) list.push_back(a);
        const SupportedAdTypes kind = kKinds[k];
        // Equal orders keep the order the networks were added in (AdMob first).
        std::stable_sort(list.begin(), list.end(),
                         [kind](const Advertiser& x, const Advertiser& y) {
                             return x.OrderOf(kind) < y.OrderOf(kind);
                         });
        *lists[k] = std::move(list);
    }
}

void Advertisements::SetAdOrder(const std::string& text) {
    // Only stored here. It takes effect when LoadRemoteConfigAdOrder runs during
    // ContinueInitialization, so it has to be set before that point. A non-empty text wins over
    // the remote one.
    adOrder = text;
}

void Advertisements::LoadRemoteConfigAdOrder() {
    std::string text = adOrder;
    if (text.empty()) {
        if (VelaToolKit::VelaRemoteConfig* rc = VelaFirebase::RemoteConfig())
            text = rc->AdOrderJson;
    }
    if (text.empty()) return;
    AdOrder order;
    std::string error;
    std::vector<std::string> skipped;
    if (!AdOrder::FromText(text, order, error, &skipped)) {
        eng::Log::Warning("Ad order ignored (" + error + "); the settings' orders stay");
        return;
    }
    // Unknown names are tolerated here and the rest of the order is used, whereas LoadFileRoutine
    // turns down a whole file for the same thing.
    if (!skipped.empty())
        eng::Log::Warning("Ad order names no network in some elements; they are skipped");
    UpdateSettings(order);
    DebugLine("File Config Loaded");
    ApplySettings();
}

// Changes only the mediation entries; the waterfalls keep their old contents until ApplySettings
// runs, which is why both callers call it next.
void Advertisements::UpdateSettings(const AdOrder& order) {
    const std::pair<SupportedAdTypes, const std::vector<SupportedAdvertisers>*> kinds[] = {
        {SupportedAdTypes::Banner, &order.OrderBanner},
        {SupportedAdTypes::Interstitial, &order.OrderInterstitial},
        {SupportedAdTypes::Rewarded, &order.OrderReward},
        {SupportedAdTypes::AppOpen, &order.OrderAppOpen},
        {SupportedAdTypes::Native, &order.OrderNative},
        {SupportedAdTypes::MREC, &order.OrderMrec}};
    for (const auto& [kind, names] : kinds) {
        // An empty array switches the kind off, and a field left out of the text is empty too:
        // {"OrderInterstitial": ["AppLovin"]} alone turns off the other five kinds.
        if (names->empty()) {
            for (Advertiser& a : allAdvertisers)
                if (auto* s = a.mediationSettings->For(kind)) s->SetOrder(0);
            continue;
        }
        for (SupportedAdvertisers name : *names)
            for (Advertiser& a : allAdvertisers) {
                if (a.advertiser != name) continue;
                if (auto* s = a.mediationSettings->For(kind)) {
                    s->adType = kind;
                    s->SetOrder(static_cast<int>(name) + 1);
                }
            }
    }
}

void Advertisements::LoadFile() {
    if (!adSettings) return;
    const std::string& url = adSettings->externalFileUrl;
    if (!VelaToolKit::FileLoader::IsAllowedAddress(url)) {
        // The asset's placeholder text is no address; anything else is refused aloud.
        if (url.find("://") != std::string::npos)
            eng::Log::Warning(
                "External ad-order address refused (https, or a file of the "
                "game's content): " +
                eng::SanitizeForLog(url));
        return;
    }
    StartCoroutine(LoadFileRoutine(url));
}

// The address is taken by value because the coroutine can go on after LoadFile has returned; a
// reference parameter could be left dangling.
eng::Routine Advertisements::LoadFileRoutine(std::string address) {
    DebugLine("URL: " + eng::SanitizeForLog(address));
    VelaToolKit::FileLoader loader;
    co_await loader.LoadFile(address, debug);
    if (loader.GetResult().empty()) co_return;
    AdOrder order;
    std::string error;
    std::vector<std::string> skipped;
    if (!AdOrder::FromText(loader.GetResult(), order, error, &skipped) || !skipped.empty()) {
        if (debug) eng::Log::Warning("File was not in correct format");
        co_return;
    }
    UpdateSettings(order);
    DebugLine("File Config Loaded");
    ApplySettings();
}

void Advertisements::CheckInternetAvailability(std::function<void()> success,
                                               std::function<void()> failure) {
    StartCoroutine(ProbeRoutine(std::move(success), std::move(failure)));
}

eng::Routine Advertisements::ProbeRoutine(std::function<void()> success,
                                          std::function<void()> failure) {
    // Stays false when no domain is configured, so that case ends in failure. Otherwise the first
    // domain alone is probed. At most one of the two callbacks runs, and either may be empty.
    bool ok = false;
    if (!VelaCommonConfig::DomainsCheckInternet.empty()) {
        VelaToolKit::PendingRequest probe(VelaCommonConfig::DomainsCheckInternet.front(),
                                          kProbeTimeout);
        auto answer = probe.answer();
        // Named before the await: temporaries inside a co_await expression
        // are mishandled by the compiler.
        eng::WaitUntil answered([answer] { return answer->done; });
        co_await std::move(answered);
        ok = answer->ok;
    }
    if (ok) {
        if (success) success();
    } else if (failure) {
        failure();
    }
}

void Advertisements::DisplayAdvertisers(const std::vector<Advertiser>& list) {
    for (const Advertiser& a : list)
        eng::Log::Info(ToString(a.advertiser) + " banner order " +
                       std::to_string(a.OrderOf(SupportedAdTypes::Banner)) +
                       " interstitial order " +
                       std::to_string(a.OrderOf(SupportedAdTypes::Interstitial)) +
                       " rewarded order " + std::to_string(a.OrderOf(SupportedAdTypes::Rewarded)));
}

// ---- consent ----

UserConsent Advertisements::GetConsent(const std::string& key) {
    const auto value = static_cast<UserConsent>(eng::PlayerPrefs::GetInt(key, 0));
    // A damaged value counts as no answer.
    return IsMember(value) ? value : UserConsent::Unset;
}

bool Advertisements::ConsentWasSet(const std::string& key) {
    // Tests only that the key exists, not its value: a stored Deny counts as set just like an
    // Accept, so a player who refused is not asked again.
    return eng::PlayerPrefs::HasKey(key);
}

UserConsent Advertisements::GetUserConsent() {
    return GetConsent(KeyOf(MobileAdsConstants::UserConsent));
}
UserConsent Advertisements::GetCCPAConsent() {
    return GetConsent(KeyOf(MobileAdsConstants::CcpaConsent));
}
bool Advertisements::UserConsentWasSet() {
    return ConsentWasSet(KeyOf(MobileAdsConstants::UserConsent));
}
bool Advertisements::CCPAConsentWasSet() {
    return ConsentWasSet(KeyOf(MobileAdsConstants::CcpaConsent));
}

void Advertisements::SetUserConsent(bool accept) {
    eng::PlayerPrefs::SetInt(KeyOf(MobileAdsConstants::UserConsent),
                             static_cast<int>(accept ? UserConsent::Accept : UserConsent::Deny));
    // The answer is saved before this call because UpdateUserConsent reads both answers back from
    // PlayerPrefs. Since initialized is already true while a consent form is open, an answer given
    // then reaches UpdateConsent before the adapters get InitializeAds.
    if (initialized) UpdateUserConsent();
}

void Advertisements::SetCCPAConsent(bool accept) {
    eng::PlayerPrefs::SetInt(KeyOf(MobileAdsConstants::CcpaConsent),
                             static_cast<int>(accept ? UserConsent::Accept : UserConsent::Deny));
    if (initialized) UpdateUserConsent();
}

void Advertisements::UpdateUserConsent() {
    Advertisements* self = instance.get();
    if (!self) return;
    const UserConsent consent = GetUserConsent();
    const UserConsent ccpa = GetCCPAConsent();
    for (const Advertiser& a : self->allAdvertisers)
        a.advertiserScript->UpdateConsent(consent, ccpa);
}

// ---- helpers for the networks ----

std::string Advertisements::ConvertErrorMessage(std::string_view text) {
    size_t i = 0;
    // Counts characters, not bytes, so a two-byte letter uses up one of kMaxErrorMessage.
    // SequenceLength does not reach past the end, which keeps i within text.size().
    for (size_t chars = 0; i < text.size() && chars < kMaxErrorMessage; chars++)
        i += SequenceLength(text, i);
    return std::string(text.substr(0, i));
}

const VelaToolKit::PlatformSettings* Advertisements::GetPlatformSettings(
    SupportedAdvertisers advertiser) const {
    for (const Advertiser& a : allAdvertisers) {
        if (a.advertiser != advertiser) continue;
        // The pointer leads into this mediator's own list and holds only while allAdvertisers is
        // unchanged. Null means either that the network was not added or that it has no Android
        // entry.
        for (const auto& p : a.platformSettings)
            if (p.platform == VelaToolKit::SupportedPlatforms::Android) return &p;
        return nullptr;
    }
    return nullptr;
}
