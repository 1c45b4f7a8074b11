// AdMob adapter: ad requests, full-screen loads and their retries.
#include <utility>

#include "ads/Advertisements.h"
#include "ads/adapters/AdReport.h"
#include "ads/adapters/CustomAdmob.h"
#include "platform/Guard.h"
#include "platform/Guid.h"
#include "platform/Log.h"

namespace VelaToolKit {
namespace {

// Names in the debug lines, by kind.
const char* const kLoadName[] = {"Interstitial", "Rewarded Video", "App Open"};
// These tables are indexed by int(kind), so their entries must stay in the order of
// FullScreenKind; a new kind needs an entry in each.
const char* const kRetryName[] = {"Interstitial", "Reward Video", "App Open"};
const char* const kLoadedLine[] = {"Admob Interstitial Loaded", "Admob Rewarded Video Loaded.",
                                   "App open ad loaded. Please background the app and return."};

// An absent loaded-adapter entry gives an empty name.
std::string SourceOf(const eng::ResponseInfo& response) {
    const auto& loaded = response.GetLoadedAdapterResponseInfo();
    return loaded ? loaded->AdSourceName : std::string();
}

}  // namespace

// Builds the request from the consent strings held at this moment. A banner request also gets the
// collapsible extras when ForceReloadBanner has asked for them and the mediator allows it.
eng::AdRequest CustomAdmob::CreateRequest(SupportedAdTypes type) {
    eng::AdRequest request;
    request.AddExtra("npa", consent);
    request.AddExtra("is_designed_for_families", designedForFamilies);
    request.AddExtra("rdp", ccpaConsent);
    if (type == SupportedAdTypes::Banner && isCallLoadCollapsibleBanner) {
        eng::Guard("Admob collapsible banner", [this, &request] {
            Advertisements* ads = Advertisements::Instance();
            // Leaves only the lambda: the request still goes out, as an ordinary banner.
            if (!ads->CanShowCollapsibleBanner()) return;
            // Remembered until the impression, when OnBannerShow has the mediator note the time.
            isCallLoadCollapsibleBannerTime = true;
            request.AddExtra("collapsible",
                             ads->adsBannerPosition == BannerPosition::Bottom ? "bottom" : "top");
            // An id already drawn is reused; ForceReloadBanner empties it to get a new one.
            if (UUID.empty()) UUID = eng::NewGuid();
            request.AddExtra("collapsible_request_id", UUID);
        });
    }
    isCallLoadCollapsibleBanner = false;
    return request;
}

eng::FullScreenAd* CustomAdmob::AdOf(FullScreenKind kind) const {
    switch (kind) {
        case FullScreenKind::Interstitial:
            return interstitial.get();
        case FullScreenKind::Rewarded:
            return rewardedVideo.get();
        case FullScreenKind::AppOpen:
            return appOpenAd.get();
    }
    return nullptr;
}

// The static casts check nothing, so the ad must really be of the given kind. Load ensures this by
// capturing the same kind it requests. A null ad empties the holder.
void CustomAdmob::Hold(FullScreenKind kind, const std::shared_ptr<eng::FullScreenAd>& ad) {
    switch (kind) {
        case FullScreenKind::Interstitial:
            interstitial = std::static_pointer_cast<eng::InterstitialAd>(ad);
            break;
        case FullScreenKind::Rewarded:
            rewardedVideo = std::static_pointer_cast<eng::RewardedAd>(ad);
            break;
        case FullScreenKind::AppOpen:
            appOpenAd = std::static_pointer_cast<eng::AppOpenAd>(ad);
            break;
    }
}

bool CustomAdmob::Ready(FullScreenKind kind) const {
    // A shown ad never shows again, nor an app-open ad past its four hours.
    const eng::FullScreenAd* ad = AdOf(kind);
    if (!ad || !ad->CanShowAd()) return false;
    // The app-open limit is counted from the load. An ad loaded at 10:00 gets 4 * 3600 = 14400
    // seconds: it is ready at 13:59 and no longer at 14:00.
    return kind != FullScreenKind::AppOpen || eng::WallClock::Now() < appOpenExpireTime;
}

// Covers the three stages of a coming ad in turn: the request in flight, a retry flagged by
// RetryStep but not yet scheduled, and a scheduled reload waiting under its name. Dropping one
// would let callers start a second load in that gap.
bool CustomAdmob::LoadPending(FullScreenKind kind) const {
    const FullScreenSlot& s = slots[kind];
    return s.loading || s.retryDue || IsInvoking(s.reloadName);
}

void CustomAdmob::Load(FullScreenKind kind) {
    FullScreenSlot& s = slots[kind];
    // A kind without an ad unit id is not loaded or reported at all.
    if (s.id.empty()) return;
    if (!Online()) {
        // Offline, the wish to load is only noted in the slot. An ad already held stays untouched,
        // since this returns before the destroy below.
        s.lockReload = true;
        return;
    }
    AdEventData callLoad = Event(s.type, AdStep::CallLoad);
    // No ad source has answered yet, so the record must not carry the name left by an earlier ad.
    callLoad.AdSource.clear();
    ReportToMediator(s.type, AdStep::CallLoad, callLoad);
    if (kind != FullScreenKind::AppOpen)
        DebugLine(std::string("Admob Start Loading ") + kLoadName[int(kind)]);
    // The held ad is given up before the request, so Ready is false for this kind until the new
    // load succeeds.
    if (eng::FullScreenAd* held = AdOf(kind)) held->Destroy();
    Hold(kind, nullptr);
    AdEventData request = Event(s.type, AdStep::Request);
    request.AdSource.clear();
    ReportToMediator(s.type, AdStep::Request, request);
    // Set before the SDK call, because Loaded clears it. Set afterwards, it would stay true if the
    // callback came during the call, and LoadPending would report a load that is over.
    s.loading = true;
    s.gaveUp = false;
    eng::Ref<CustomAdmob> self(this);
    // One callback serves all three kinds; the captured kind leads the result back to its own
    // slot.
    auto done = [self, kind](std::shared_ptr<eng::FullScreenAd> ad,
                             std::optional<eng::LoadAdError> error) {
        if (self) self->Loaded(kind, std::move(ad), std::move(error));
    };
    switch (kind) {
        case FullScreenKind::Interstitial:
            eng::InterstitialAd::Load(s.id, CreateRequest(s.type), done);
            break;
        case FullScreenKind::Rewarded:
            eng::RewardedAd::Load(s.id, CreateRequest(s.type), done);
            break;
        case FullScreenKind::AppOpen:
            eng::AppOpenAd::Load(s.id, eng::AdRequest{}, done);
            break;
    }
}

void CustomAdmob::Loaded(FullScreenKind kind, std::shared_ptr<eng::FullScreenAd> ad,
                         std::optional<eng::LoadAdError> error) {
    FullScreenSlot& s = slots[kind];
    s.loading = false;
    // A missing ad counts as a failure even without an error; a default LoadAdError then takes the
    // same road through LoadFailed.
    if (!ad || error) {
        LoadFailed(kind, error ? *error : eng::LoadAdError{});
        return;
    }
    // Two loads may overlap; the newer ad replaces the one held.
    eng::FullScreenAd* held = AdOf(kind);
    if (held && held != ad.get()) held->Destroy();
    Hold(kind, ad);
    RegisterHandlers(kind, *ad);
    // A success ends the series of failures, so the next one starts its retries from zero.
    s.retry = 0;
    s.adSource = SourceOf(ad->GetResponseInfo());
    if (kind == FullScreenKind::AppOpen)
        appOpenExpireTime = eng::WallClock::Now().AddSeconds(APPOPEN_TIMEOUT);
    Report(s.type, AdStep::Loaded);
    DebugLine(kLoadedLine[int(kind)]);
}

// Copies the error's parts into a plain record that outlives the SDK's error object. The numeric
// code becomes text, and the message passes through the mediator's conversion.
AdLoadFailedData CustomAdmob::FailedData(const eng::LoadAdError& error) {
    AdLoadFailedData d;
    d.ErrorDomain = error.GetDomain();
    d.ErrorCode = std::to_string(error.GetCode());
    d.ErrorMessage = Advertisements::ConvertErrorMessage(error.GetMessage());
    d.ErrorResponse = error.GetResponseInfo().ToString();
    return d;
}

void CustomAdmob::LoadFailed(FullScreenKind kind, const eng::LoadAdError& error) {
    FullScreenSlot& s = slots[kind];
    const std::string name = std::string("Admob ") + kLoadName[int(kind)];
    // The number is the count before this failure is added, so the first failure after a success
    // prints 0.
    DebugLine(name + " Load Failed, Retry Number [" + std::to_string(s.retry) + "]");
    DebugLine(name + " -> Load error string: " + error.ToString());
    DebugLine(name + " -> Response info: " + error.GetResponseInfo().ToString());
    s.loadFailed = FailedData(error);
    AdEventData e = Event(s.type, AdStep::LoadFailed);
    e.AdErrorMessage = Advertisements::ConvertErrorMessage(error.GetMessage());
    ReportToMediator(s.type, AdStep::LoadFailed, e);
    // Comes last, so the failure is stored and reported before the retry count changes.
    RetryStep(kind);
}

// CountRetry decides whether another attempt is left, with maxRetryCount (10 by default) as the
// limit. When it refuses, retryDue is not raised.
void CustomAdmob::RetryStep(FullScreenKind kind) {
    FullScreenSlot& s = slots[kind];
    // None left: rests until the application regains focus.
    if (!s.CountRetry(maxRetryCount, waitAdditionRetryLoadAd, 1)) return;
    DebugLine(std::string("Admob RETRY ") + kRetryName[int(kind)] + " " + std::to_string(s.retry));
    // Only a flag: no load starts here, but LoadPending is already true for this kind.
    s.retryDue = true;
}

}  // namespace VelaToolKit
