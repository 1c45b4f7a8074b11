// AdMob adapter: the banner (sizes, collapsible requests, show, hide, reload).
#include <utility>

#include "ads/Advertisements.h"
#include "ads/adapters/AdReport.h"
#include "ads/adapters/CustomAdmob.h"
#include "platform/Guard.h"
#include "platform/Log.h"

namespace VelaToolKit {
namespace {

// Gives the name of the ad source that filled the ad. The loaded-adapter entry can be absent, and
// the result is then an empty string instead of a null dereference.
std::string SourceOf(const eng::ResponseInfo& response) {
    const auto& loaded = response.GetLoadedAdapterResponseInfo();
    return loaded ? loaded->AdSourceName : std::string();
}

}  // namespace

// Ends the pending show request, at most once. The callback is moved out and the member cleared
// before the call, so a callback that asks for another banner can store a new displayResult
// without losing it, and a later call here finds nothing to answer.
void CustomAdmob::AnswerBanner(bool displayed) {
    auto answer = std::move(displayResult);
    displayResult = nullptr;
    if (answer) answer(displayed);
}

// Two roads lead to the answer. With a banner held and no reload forced, the view is shown again
// and true is answered at once. Otherwise LoadBanner starts a request, and the answer waits for
// BannerLoadSucces or BannerLoadFailed.
void CustomAdmob::ShowBanner(DisplayResult result) {
    displayResult = std::move(result);
    bannerLoaded = false;
    bannerUsed = true;
    if (!banner || forceReload) {
        LoadBanner();
        return;
    }
    DebugLine("Admob Show banner");
    bannerLoaded = true;
    banner->Show();
    AnswerBanner(true);
}

void CustomAdmob::LoadBanner() {
    if (bannerId.empty() || !Online()) {
        // No request can be made: the mediator goes on to the next network.
        AnswerBanner(false);
        return;
    }
    // Cleared only after the checks above, so a reload asked for while offline stays pending for
    // the next ShowBanner.
    forceReload = false;
    // The old view goes before a new one is created, so two banners are not held at once.
    if (banner) DestroyBannerView();
    Advertisements* ads = Advertisements::Instance();
    eng::AdSize size;
    switch (ads->adsBannerType) {
        case BannerType::SmartBanner:
            size = eng::AdSize::SmartBanner();
            break;
        case BannerType::Adaptive:
            size = eng::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(
                eng::AdSize::FullWidth);
            break;
        default:
            size = eng::AdSize::Banner();
            break;
    }
    banner = eng::BannerView::Create(bannerId, size,
                                     ads->adsBannerPosition == BannerPosition::Top
                                         ? eng::AdPosition::Top
                                         : eng::AdPosition::Bottom);
    // A height of zero or less is ignored, so BannerHeight() keeps its last good value, 100 at
    // first.
    const float height = banner->GetHeightInPixels();
    if (height > 0) _bannerHeight = height;
    eng::Ref<CustomAdmob> self(this);
    banner->OnBannerAdLoaded.Add([self] {
        if (self) self->isBannerLoadedCallback = true;
    });
    banner->OnAdImpressionRecorded.Add([self] {
        if (self) self->isBannerShowCallback = true;
    });
    // Unlike the two flags above, a failure is handled inside the callback, so the mediator hears
    // false without waiting for the next frame.
    banner->OnBannerAdLoadFailed.Add([self](const eng::LoadAdError& error) {
        if (self) self->BannerLoadFailed(error);
    });
    banner->OnAdClicked.Add([self] {
        if (self) self->BannerClickedEvent();
    });
    banner->OnAdPaid.Add([self](const eng::AdValue& v) {
        if (self) self->PaidEvent(SupportedAdTypes::Banner, v);
    });
    // Both records go out before LoadAd, so they precede whatever the load itself reports.
    Report(SupportedAdTypes::Banner, AdStep::CallLoad);
    Report(SupportedAdTypes::Banner, AdStep::Request);
    banner->LoadAd(CreateRequest(SupportedAdTypes::Banner));
}

void CustomAdmob::DestroyBannerView() {
    DebugLine("Destroy Admob Banner");
    if (banner) banner->Destroy();
    banner.reset();
}

// Runs after the notification, not inside it, so the banner may have been destroyed in between;
// the null check covers that.
void CustomAdmob::BannerLoadSucces() {
    if (!banner) return;
    DebugLine("Admob Banner Loaded");
    bannerLoaded = true;
    AnswerBanner(true);
    eng::Guard("Admob banner loaded", [this] {
        adSourceNameBanner = SourceOf(banner->GetResponseInfo());
        Report(SupportedAdTypes::Banner, AdStep::Loaded);
    });
}

void CustomAdmob::OnBannerShow() {
    DebugLine("=====> admob banner show");
    // Set by CreateRequest when it added the collapsible extras. Clearing it here means that only
    // the first impression after such a request marks the time; later impressions leave it alone.
    if (isCallLoadCollapsibleBannerTime) {
        Advertisements::Instance()->SetTimeShowCollapsibleBanner();
        isCallLoadCollapsibleBannerTime = false;
    }
}

void CustomAdmob::BannerLoadFailed(const eng::LoadAdError& error) {
    eng::Log::Info("Admob Banner -> Load error string: " + error.ToString());
    eng::Log::Info("Admob Banner -> Response info: " + error.GetResponseInfo().ToString());
    if (banner) banner->Destroy();
    // With no view held, the next ShowBanner makes a fresh request. No retry is scheduled here,
    // unlike for full-screen ads.
    banner.reset();
    bannerLoaded = false;
    AnswerBanner(false);
    bannerErrorLoadFailed = FailedData(error);
    AdEventData e = Event(SupportedAdTypes::Banner, AdStep::LoadFailed);
    e.AdErrorMessage = Advertisements::ConvertErrorMessage(error.GetMessage());
    ReportToMediator(SupportedAdTypes::Banner, AdStep::LoadFailed, e);
}

void CustomAdmob::BannerClickedEvent() {
    DebugLine(gameObject()->name() + " banner ad clicked");
    Report(SupportedAdTypes::Banner, AdStep::Clicked);
    Report(SupportedAdTypes::Banner, AdStep::Open);
}

void CustomAdmob::HideBanner() {
    DebugLine("Admob Hide banner");
    if (!banner) return;
    // A banner still loading, or one marked for reload, is not worth keeping: a waiting request is
    // answered false and the view is destroyed, so the next show loads anew. A loaded banner is
    // only hidden and can return without a request.
    if (!bannerLoaded || forceReload) {
        AnswerBanner(false);
        DestroyBannerView();
        forceReload = true;
        return;
    }
    banner->Hide();
    forceReload = false;
}

// Only marks the work; a banner on screen stays until the next ShowBanner. The emptied UUID makes
// CreateRequest draw a new collapsible request id.
void CustomAdmob::ForceReloadBanner() {
    UUID.clear();
    forceReload = true;
    isCallLoadCollapsibleBanner = true;
}

void CustomAdmob::DestroyBanner() {
    DebugLine("Admob Destroy banner");
    if (!banner) return;
    AnswerBanner(false);
    if (banner) banner->Destroy();
    banner.reset();
    forceReload = true;
}

}  // namespace VelaToolKit
