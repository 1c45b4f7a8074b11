// AppLovin MAX adapter: the banner, created once and refreshed by the SDK.
#include "ads/Advertisements.h"
#include "ads/adapters/AdReport.h"
#include "ads/adapters/CustomAppLovin.h"
#include "platform/Guard.h"
#include "platform/Log.h"

namespace VelaToolKit {

// Shows a single MAX banner and tells the mediator whether it could be shown. ShowBanner stores
// the result callback, lets LoadBanner create the banner if that has not been done, and replies
// through AnswerBanner: at once when the outcome is known, otherwise from the load handlers
// subscribed here. The creation, loaded and destroyed flags carry the state from one show to the
// next. The handlers must be subscribed before the first show, or a result waiting for the load
// gets no answer from them.
void CustomAppLovin::LoadBannerAds() {
    if (subscribedBanner_) return;
    subscribedBanner_ = true;
    eng::Ref<CustomAppLovin> self(this);
    auto& b = eng::MaxSdkCallbacks::Banner;
    b.OnAdLoadedEvent.Add(
        [self](const std::string& unit, const eng::MaxAdInfo& info) {
            if (!self || unit != self->bannerId) return;
            self->DebugLine(self->Name() + " banner ad loaded");
            self->DebugLine(self->Name() + " banner ad shown");
            self->bannerLoaded_ = true;
            self->BannerShown();
            // Set before the report, which reads the source through Event; the Loaded record thus
            // names the network that filled this load.
            self->adSourceNameBanner = info.NetworkName;
            self->Report(SupportedAdTypes::Banner, AdStep::Loaded);
        },
        this);
    b.OnAdLoadFailedEvent.Add(
        [self](const std::string& unit, const eng::MaxErrorInfo& error) {
            if (!self || unit != self->bannerId) return;
            self->DebugLine(self->Name() + " banner ad failed to load " +
                            eng::ToString(error.Code) + " " + error.Message);
            // A failed refresh lands here too. No result is pending then, so AnswerBanner does
            // nothing, but the next ShowBanner waits for a new load before it answers true.
            self->bannerLoaded_ = false;
            self->AnswerBanner(false);
            AdEventData e = self->Event(SupportedAdTypes::Banner, AdStep::LoadFailed);
            e.AdErrorMessage = Advertisements::ConvertErrorMessage(error.Message);
            ReportToMediator(SupportedAdTypes::Banner, AdStep::LoadFailed, e);
        },
        this);
    b.OnAdClickedEvent.Add(
        [self](const std::string& unit, const eng::MaxAdInfo&) {
            if (!self || unit != self->bannerId) return;
            self->DebugLine(self->Name() + " banner ad clicked");
            self->Report(SupportedAdTypes::Banner, AdStep::Clicked);
            self->Report(SupportedAdTypes::Banner, AdStep::Open);
        },
        this);
    b.OnAdRevenuePaidEvent.Add(
        [self](const std::string& unit, const eng::MaxAdInfo& info) {
            if (!self || unit != self->bannerId) return;
            self->DebugLine(self->Name() + " banner ad revenue paid");
            self->PaidEvent(SupportedAdTypes::Banner, info);
        },
        this);
}

void CustomAppLovin::AnswerBanner(bool displayed) {
    // Taken out before it runs, so a stored result is answered at most once, and a callback that
    // calls ShowBanner again can store its own result without having it wiped.
    auto answer = std::move(displayResult);
    displayResult = nullptr;
    if (answer) answer(displayed);
}

void CustomAppLovin::BannerShown() {
    AnswerBanner(true);
}

void CustomAppLovin::ShowBanner(DisplayResult result) {
    displayResult = std::move(result);
    bannerUsed = true;
    LoadBanner(Advertisements::Instance()->adsBannerPosition);
    // With an id set, isCalledCreateBanner is still false here only if LoadBanner found the device
    // offline. A banner created earlier passes this test even when offline.
    if (bannerId.empty() || !isCalledCreateBanner || bannerDestroyed_) {
        // No banner can be shown: the mediator goes on to the next network.
        AnswerBanner(false);
        return;
    }
    eng::MaxSdk::ShowBanner(bannerId);
    // A banner that has loaded before reports no new load for this show.
    if (bannerLoaded_) AnswerBanner(true);
}

void CustomAppLovin::LoadBanner(BannerPosition position) {
    if (bannerId.empty() || !Online()) return;
    ReportToMediator(SupportedAdTypes::Banner, AdStep::CallLoad,
                     BannerEvent(AdStep::CallLoad, position));
    // Three online shows write three CallLoad records but one Request, as creation happens once. A
    // different position on a later call changes just the record, not the banner.
    if (isCalledCreateBanner) return;
    isCalledCreateBanner = true;
    CreateMaxBannerAd(position);
    ReportToMediator(SupportedAdTypes::Banner, AdStep::Request,
                     BannerEvent(AdStep::Request, position));
    eng::MaxSdk::SetBannerBackgroundColor(bannerId, eng::Color(0, 0, 0, 1));
}

void CustomAppLovin::CreateMaxBannerAd(BannerPosition position) {
    eng::MaxSdk::CreateBanner(bannerId, position == BannerPosition::Bottom
                                            ? eng::MaxBannerPosition::BottomCenter
                                            : eng::MaxBannerPosition::TopCenter);
    // This type turns adaptive sizing off and fixes the width: 480 on a tablet, 320 otherwise.
    if (Advertisements::Instance()->adsBannerType == BannerType::Banner) {
        eng::MaxSdk::SetBannerExtraParameter(bannerId, "adaptive_banner", "false");
        eng::MaxSdk::SetBannerWidth(bannerId, eng::MaxSdk::IsTablet() ? 480 : 320);
    }
    eng::MaxSdk::SetBannerPlacement(bannerId, kBannerPlacement);
}

void CustomAppLovin::HideBanner() {
    // Hiding leaves bannerLoaded_ as it is, so showing a loaded banner again is answered at once.
    if (bannerId.empty()) return;
    eng::Guard("AppLovin hide banner", [this] { eng::MaxSdk::HideBanner(bannerId); });
}

void CustomAppLovin::DestroyBanner() {
    eng::Guard("AppLovin destroy banner", [this] { eng::MaxSdk::DestroyBanner(bannerId); });
    // Not created again in this run.
    bannerDestroyed_ = true;
    // From here on ShowBanner answers false, and a result still pending gets its false now.
    bannerLoaded_ = false;
    AnswerBanner(false);
}

}  // namespace VelaToolKit
