// Banner, MREC and native control: at most one banner on screen, walked on
// to the next network of the waterfall when one fails to display; the
// collapsible banner's pacing; the banner's return after full-screen ads and
// after connectivity returns; MREC and native forwards.
#include "ads/Advertisements.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "services/ValueText.h"
#include "services/VelaCommon.h"

using VelaToolKit::ICustomAds;
using VelaToolKit::SupportedAdvertisers;

namespace {
constexpr float kDefaultBannerHeight = 100;
constexpr float kBannerBackDelay = 0.5f;  // real seconds
constexpr const char* kNoNativeAdvertiser = "[Error] Current Native Advertiser NULL";
}  // namespace

// ---- banner ----

void Advertisements::ShowBanner() {
    // Usage marks are cleared before loading because a network already used in the current cycle
    // is passed over; without the reset, a second call could find no network left. Clearing
    // hideBanners lets a failed display walk on to the next network.
    if (debugMode || !CanShowAds()) return;
    for (const Advertiser& a : bannerAdvertisers) a.advertiserScript->ResetBannerUsage();
    hideBanners = false;
    // The network named here is ignored, since specific is false.
    LoadBanner(false, SupportedAdvertisers::Admob);
}

void Advertisements::ShowBanner(BannerType type, BannerPosition position) {
    // The adapters' ShowBanner takes only a callback, so type and position are left in these
    // fields before the cycle starts. They are stored even when debug mode or removed ads then
    // stop the show.
    adsBannerType = type;
    adsBannerPosition = position;
    ShowBanner();
}

void Advertisements::ShowBanner(SupportedAdvertisers advertiser) {
    if (!CanShowAds()) return;
    for (const Advertiser& a : bannerAdvertisers) a.advertiserScript->ResetBannerUsage();
    hideBanners = false;
    LoadBanner(true, advertiser);
}

void Advertisements::LoadBanner(bool specific, SupportedAdvertisers advertiser) {
    // The adapter may answer after this object is gone, so the callback holds a Ref and tests it
    // before use.
    eng::Ref<Advertisements> self(this);
    auto handler = [self](bool displayed) {
        if (self) self->BannerDisplayedResult(displayed);
    };
    if (specific) {
        // The named network is asked without a readiness test here. With a waterfall A, B, C and B
        // named, a failure by B comes back through BannerDisplayedResult, which calls LoadBanner
        // with specific false, so the choice restarts at A and B's turn is not repeated.
        if (const Advertiser* a = FirstOf(bannerAdvertisers, advertiser)) {
            DebugLine("Specific banner loaded from " + ToString(a->advertiser));
            // Current before the call, so a result that comes back at once
            // walks on from here.
            currentBannerAdvertiser = a->advertiserScript;
            a->advertiserScript->ShowBanner(handler);
            return;
        }
        DebugLine(ToString(advertiser) + " has no banner ads");
    }
    if (const Advertiser* a = Choose(bannerAdvertisers, SupportedAdTypes::Banner)) {
        DebugLine("Banner loaded from " + ToString(a->advertiser));
        currentBannerAdvertiser = a->advertiserScript;
        a->advertiserScript->ShowBanner(handler);
        return;
    }
    // Reached when the waterfall is empty or used up, which ends the chain of failures.
    isBannerOnScreen = false;
    DebugLine("No Banners Available");
}

void Advertisements::BannerDisplayedResult(bool displayed) {
    if (displayed) {
        isBannerOnScreen = true;
        DebugLine("Banner is on screen");
        return;
    }
    DebugLine("Banner failed to load -> trying another advertiser");
    // Each failure re-enters LoadBanner until a network displays or none is left. HideBanner and
    // DestroyBanner set hideBanners, so a failure that arrives after them does not bring up
    // another network's banner.
    if (!hideBanners)
        LoadBanner(false, SupportedAdvertisers::Admob);
    else
        eng::Log::Info("Stop Loading Banners");
}

void Advertisements::ShowBannerCollap() {
    if (CanShowCollapsibleBanner()) ForceReloadBanner();
    ForceShowBanner();
}

void Advertisements::ForceShowBanner() {
    // IsBannerAvailable asks the whole waterfall, not just the current network, so the current one
    // may still answer false below. It is also false once ads are removed, and ShowBanner then
    // stops at its own gate.
    if (currentBannerAdvertiser && IsBannerAvailable()) {
        eng::Ref<Advertisements> self(this);
        currentBannerAdvertiser->ShowBanner([self](bool result) {
            eng::Log::Info(std::string("Force Show Banner ") +
                           VelaToolKit::ValueText::Bool(result));
            // The current network has none to show (never made, or it needs
            // a request it cannot make offline): the others get their turn.
            if (!result && self) self->ShowBanner();
        });
        return;
    }
    ShowBanner();
    eng::Log::Info("Force Load - Show Banner ");
}

void Advertisements::ForceReloadBanner() {
    if (!CanShowAds()) return;
    for (const Advertiser& a : bannerAdvertisers) a.advertiserScript->ForceReloadBanner();
}

void Advertisements::HideBanner() {
    DebugLine("Hide Banners");
    // Set before the adapters are called, so a failure reported during the loop already finds it.
    // The loop covers every network, not just the banner waterfall, and currentBannerAdvertiser is
    // kept so that ForceShowBanner can start from it.
    hideBanners = true;
    for (const Advertiser& a : allAdvertisers) a.advertiserScript->HideBanner();
    isBannerOnScreen = false;
}

void Advertisements::DestroyBanner() {
    DebugLine("Destroy Banners");
    hideBanners = true;
    for (const Advertiser& a : allAdvertisers) a.advertiserScript->DestroyBanner();
    isBannerOnScreen = false;
}

bool Advertisements::IsBannerAvailable() {
    if (!CanShowAds()) return false;
    for (const Advertiser& a : bannerAdvertisers)
        if (a.advertiserScript->IsBannerAvailable()) return true;
    return false;
}

float Advertisements::GetBannerHeight() {
    if (currentBannerAdvertiser) {
        const float height = currentBannerAdvertiser->BannerHeight();
        // A height of zero or less counts as unknown: 50 is returned as it is, 0 gives 100.
        if (height > 0) return height;
    }
    return kDefaultBannerHeight;
}

bool Advertisements::CanShowCollapsibleBanner() {
    if (!useAdmobCollapsibleBanner) return false;
    const double now = eng::Time::time();
    // Zero means never shown, so the first show skips this test. With an interval of 5 and a last
    // show at 12, time 16 is refused (4 < 5) and 17 passes on to the start delay, which must be
    // strictly exceeded.
    if (timeShowCollapsibleBanner > 0 &&
        now - timeShowCollapsibleBanner < intervalBetweenCollapsibleBanner)
        return false;
    return now > intervalCollapsibleBannerFromStart;
}

void Advertisements::SetTimeShowCollapsibleBanner() {
    timeShowCollapsibleBanner = static_cast<float>(eng::Time::time());
}

// ---- the banner's return ----

void Advertisements::BannerBack() {
    StartCoroutine(BannerBackRoutine());
}

eng::Routine Advertisements::BannerBackRoutine() {
    if (!CanShowAds() || !currentBannerAdvertiser) co_return;
    // HideMrecForAppOpen leaves isShowingMrec set, which is how this routine knows that an MREC is
    // due back; HideMrec and DestroyMrec clear it.
    if (isShowingMrec) {
        // The MREC hidden for an app-open ad takes the banner's place.
        ShowMRec(MrecPosition::BottomCenter);
        co_return;
    }
    co_await eng::WaitRealSeconds(kBannerBackDelay);
    ForceShowBanner();
}

void Advertisements::Update() {
    // The flag turns a loss of any length into one new banner cycle: offline frames only set it,
    // the first online frame clears it and calls ShowBanner, and later frames do nothing.
    if (!VelaCommon::IsInternetAvailability()) {
        isLockReloadBanner = true;
    } else if (isLockReloadBanner) {
        isLockReloadBanner = false;
        ShowBanner();
    }
}

// ---- MREC ----

void Advertisements::ShowMRec(MrecPosition position) {
    if (!CanShowAds()) return;
    const Advertiser* a = Choose(mrecAdvertisers, SupportedAdTypes::MREC);
    // The MREC choice is made by network, ready or not, so availability is tested separately.
    // Nothing is recorded until it passes, and an earlier MREC's state stays as it was.
    if (!a || !a->advertiserScript->IsMrecAvailable()) return;
    currentMrecAdvertiser = a->advertiserScript;
    isShowingMrec = true;
    adsMrecPosition = position;
    a->advertiserScript->ShowMRec();
}

void Advertisements::HideMrec() {
    // Null until ShowMRec has once succeeded, so hiding before that does nothing.
    if (!currentMrecAdvertiser) return;
    isShowingMrec = false;
    currentMrecAdvertiser->HideMRec();
}

void Advertisements::DestroyMrec() {
    if (!currentMrecAdvertiser) return;
    isShowingMrec = false;
    currentMrecAdvertiser->DestroyMrec();
}

void Advertisements::HideMrecForAppOpen() {
    // Unlike HideMrec, isShowingMrec stays true so that BannerBackRoutine can restore the MREC.
    if (!CanShowAds() || !currentMrecAdvertiser) return;
    currentMrecAdvertiser->HideMRec();
}

bool Advertisements::IsMrecReady() {
    ICustomAds* choice = GetMrecAdvertiser();
    // The chosen network may not be ready, so a non-null choice alone is not enough.
    return choice && choice->IsMrecAvailable();
}

ICustomAds* Advertisements::GetMrecAdvertiser() {
    return UseOrder(mrecAdvertisers, SupportedAdTypes::MREC);
}

// ---- native ----

std::optional<NativeAdData> Advertisements::GetNativeData(const std::string& position) {
    // The placement is stored even when no network is found. The network chosen here stays current
    // for GetCurrentNativeData, both NativeAdRegisterObject forms and LoadNativeAd, so call this
    // before registering objects.
    positionShowNativeAd = position;
    currentNativeAdvertiser = GetNativeAdvertiser();
    if (!currentNativeAdvertiser) return std::nullopt;
    return currentNativeAdvertiser->GetNativeAdData();
}

std::optional<NativeAdData> Advertisements::GetCurrentNativeData() {
    // The network is not chosen again, so the data comes from the one that registered objects go
    // to.
    if (!currentNativeAdvertiser) return std::nullopt;
    return currentNativeAdvertiser->GetNativeAdData();
}

void Advertisements::NativeAdRegisterObject(NativeAdComponentType type, eng::GameObject* obj) {
    if (!currentNativeAdvertiser) {
        eng::Log::Warning(kNoNativeAdvertiser);
        return;
    }
    currentNativeAdvertiser->NativeAdRegisterObject(type, obj);
}

void Advertisements::NativeAdRegisterObject(eng::GameObject* obj) {
    if (!currentNativeAdvertiser) {
        eng::Log::Warning(kNoNativeAdvertiser);
        return;
    }
    currentNativeAdvertiser->NativeAdRegisterObject(obj);
}

void Advertisements::LoadNativeAd() {
    // Before GetNativeData has found a network there is no current one, so every network in the
    // native waterfall is asked to load, and the warning is logged as well.
    if (currentNativeAdvertiser) {
        currentNativeAdvertiser->LoadNativeAd();
        return;
    }
    for (const Advertiser& a : nativeAdvertisers) a.advertiserScript->LoadNativeAd();
    eng::Log::Warning(kNoNativeAdvertiser);
}

bool Advertisements::IsNativeAdReady() {
    ICustomAds* choice = GetNativeAdvertiser();
    // As with the MREC, the native choice ignores readiness, so the adapter is asked too.
    return choice && choice->IsNativeAdAvailable();
}

ICustomAds* Advertisements::GetNativeAdvertiser() {
    return UseOrder(nativeAdvertisers, SupportedAdTypes::Native);
}
