// The relay of adapter reports, one table of (kind, step): each report stamps
// the placement of its kind's current request, counts the show in the current
// level where there is one, brings the banner back after a full-screen ad and
// takes the loading overlay away, then raises the mediator's event. Paid impressions also go to
// analytics and Adjust from here.
#include <string>
#include <utility>

#include "ads/Advertisements.h"
#include "ads/VelaCommonPopupLoading.h"
#include "services/VelaAdjust.h"
#include "services/VelaAnalytics.h"
#include "services/VelaLevelTracking.h"

// The counter comes in as a pointer to a LevelEvent field, so a row of the report table can name
// which number to raise without knowing the current level. With no tracker, or no eventLevelPlay
// in it, the count is dropped.
void Advertisements::LevelCount(int LevelEvent::*counter) {
    VelaLevelTracking* tracking = VelaLevelTracking::Instance();
    // The event is dereferenced before .* picks the field, and the outer brackets make ++ act on
    // the chosen int.
    if (tracking && tracking->eventLevelPlay) ++((*tracking->eventLevelPlay).*counter);
}

// Does nothing when Get returns null, so reports that arrive with no overlay present need no check
// of their own.
void Advertisements::OverlayOff() {
    if (auto* overlay = VelaToolKit::VelaCommonPopupLoading::Get()) overlay->HideLoading();
}

namespace {

using Ev = Advertisements::AdEvent Advertisements::*;
using A = Advertisements;
using T = SupportedAdTypes;
using S = AdStep;

// What a report does besides raising its event.
enum Effect : unsigned { kNone = 0, kOverlayOff = 1, kEndsShow = 2 };

// The event and the counter are pointers to members, so the table belongs to no particular object;
// Report binds the event to this and LevelCount binds the counter to the current level.
struct ReportRow {
    SupportedAdTypes type;
    AdStep step;
    Ev event;
    // Null means that the report counts nothing. Rows are filled by position, so a row that has
    // effects but no counter must spell out nullptr here.
    int LevelEvent::*counter = nullptr;
    // Bits that may be combined: kOverlayOff | kEndsShow gives 3, and Report tests each bit
    // separately.
    unsigned effects = kNone;
};

// Each pair of kind and step has at most one row here, and the search stops at the first match, so
// a second row for the same pair would never be reached. The step that counts differs by kind:
// banner and MREC count on Loaded, interstitial on Open, rewarded and app-open on Closed. Native
// has no counter in the table because HandNativeShowing does that count.
const ReportRow kReports[] = {
    {T::Banner, S::CallLoad, &A::OnBannerCallLoad},
    {T::Banner, S::Request, &A::OnBannerRequest},
    {T::Banner, S::Loaded, &A::OnBannerLoaded, &LevelEvent::bannerShow},
    {T::Banner, S::LoadFailed, &A::OnBannerLoadFailed},
    {T::Banner, S::CallShow, &A::OnBannerCallShow},
    {T::Banner, S::Shown, &A::OnBannerShow},
    {T::Banner, S::Clicked, &A::OnBannerClicked},
    {T::Banner, S::Open, &A::OnBannerOpen},
    {T::Banner, S::Paid, &A::OnBannerPaid},

    {T::Interstitial, S::CallLoad, &A::OnInterCallLoad},
    {T::Interstitial, S::Request, &A::OnInterRequest},
    {T::Interstitial, S::Loaded, &A::OnInterLoaded},
    {T::Interstitial, S::LoadFailed, &A::OnInterLoadFailed},
    {T::Interstitial, S::CallShow, &A::OnInterCallShow},
    {T::Interstitial, S::Clicked, &A::OnInterClicked},
    {T::Interstitial, S::Open, &A::OnInterOpen, &LevelEvent::interShow, kOverlayOff},
    {T::Interstitial, S::ShowFailed, &A::OnInterShowFailed, nullptr, kOverlayOff | kEndsShow},
    {T::Interstitial, S::Closed, &A::OnInterClosed, nullptr, kEndsShow},
    {T::Interstitial, S::Paid, &A::OnInterPaid},

    {T::Rewarded, S::CallLoad, &A::OnRewardedCallLoad},
    {T::Rewarded, S::Request, &A::OnRewardedRequest},
    {T::Rewarded, S::Loaded, &A::OnRewardedLoaded},
    {T::Rewarded, S::LoadFailed, &A::OnRewardedLoadFailed},
    {T::Rewarded, S::CallShow, &A::OnRewardedCallShow},
    {T::Rewarded, S::Clicked, &A::OnRewardedClicked},
    {T::Rewarded, S::Receive, &A::OnRewardedRecieve},
    {T::Rewarded, S::Open, &A::OnRewardedOpen, nullptr, kOverlayOff},
    {T::Rewarded, S::ShowFailed, &A::OnRewardedShowFailed, nullptr, kOverlayOff | kEndsShow},
    {T::Rewarded, S::Closed, &A::OnRewardedClosed, &LevelEvent::videoReward, kEndsShow},
    {T::Rewarded, S::Paid, &A::OnRewardedPaid},

    {T::AppOpen, S::CallLoad, &A::OnAppOpenCallLoad, nullptr, kOverlayOff},
    {T::AppOpen, S::Request, &A::OnAppOpenRequest, nullptr, kOverlayOff},
    {T::AppOpen, S::Loaded, &A::OnAppOpenLoaded},
    {T::AppOpen, S::LoadFailed, &A::OnAppOpenLoadFailed},
    {T::AppOpen, S::CallShow, &A::OnAppOpenCallShow},
    {T::AppOpen, S::Clicked, &A::OnAppOpenClicked},
    {T::AppOpen, S::Open, &A::OnAppOpenOpen, nullptr, kOverlayOff},
    {T::AppOpen, S::ShowFailed, &A::OnAppOpenShowFailed, nullptr, kOverlayOff | kEndsShow},
    {T::AppOpen, S::Closed, &A::OnAppOpenClosed, &LevelEvent::aoaShow, kEndsShow},
    {T::AppOpen, S::Paid, &A::OnAppOpenPaid},

    {T::Native, S::CallLoad, &A::OnNativeCallLoad},
    {T::Native, S::Request, &A::OnNativenRequest},
    {T::Native, S::Loaded, &A::OnNativeLoaded},
    {T::Native, S::Open, &A::OnNativeOpen},
    {T::Native, S::LoadFailed, &A::OnNativeLoadFailed},
    {T::Native, S::CallShow, &A::OnNativeCallShow},
    {T::Native, S::Clicked, &A::OnNativeClicked},

    {T::MREC, S::Request, &A::OnMrecCreate},
    {T::MREC, S::CallLoad, &A::OnMrecLoad},
    {T::MREC, S::Loaded, &A::OnMrecLoaded, &LevelEvent::mrecShow},
    {T::MREC, S::LoadFailed, &A::OnMrecLoadFailed},
    {T::MREC, S::Clicked, &A::OnMrecClicked},
    {T::MREC, S::Paid, &A::OnMrecPaid},
    {T::MREC, S::Open, &A::OnMrecOpened},
    {T::MREC, S::Closed, &A::OnMrecClosed},
};

// A linear search over a few dozen rows. The result points into the constant table, so it stays
// valid for the life of the program.
const ReportRow* FindReport(SupportedAdTypes type, AdStep step) {
    for (const ReportRow& row : kReports)
        if (row.type == type && row.step == step) return &row;
    // Tells Report that the pair is not relayed, for example Interstitial with Shown.
    return nullptr;
}

}  // namespace

// Returns a pointer instead of a string so that null can mean "this kind keeps no placement",
// which differs from a placement that is merely empty.
const std::string* Advertisements::PlacementOf(SupportedAdTypes type) const {
    switch (type) {
        case SupportedAdTypes::Interstitial:
            // StartInterstitial writes this when a show is requested, before the overlay wait, so
            // the reports of that show find the new value.
            return &positionShowInterstitial;
        case SupportedAdTypes::Rewarded:
            return &positionShowRewarded;
        case SupportedAdTypes::AppOpen:
            return &positionShowAppOpen;
        case SupportedAdTypes::Native:
            return &positionShowNativeAd;
        // Banner and MREC end here, so their reports keep the AdPlacement they arrived with.
        default:
            return nullptr;
    }
}

// Takes data by value, because the placement is written into it before the event sees it. For an
// Interstitial Open report the order is: stamp positionShowInterstitial, raise interShow by one,
// raise OnInterOpen, take the overlay away. For Interstitial Closed it is: stamp, BannerBack,
// OnInterClosed, OnAdHide.
void Advertisements::Report(SupportedAdTypes type, AdStep step, AdEventData data) {
    const ReportRow* row = FindReport(type, step);
    // Leaves before any side effect, so a pair without a row neither counts nor touches the
    // banner.
    if (!row) return;
    // Replaces whatever placement the adapter supplied. The stored string is the one held at the
    // moment of the report, so a load report carries the placement of the latest request and not
    // that of a later show.
    if (const std::string* placement = PlacementOf(type)) data.AdPlacement = *placement;
    // Counted before the event is raised, so a listener that reads the level's numbers already
    // sees this report in them.
    if (row->counter) LevelCount(row->counter);
    // A failed show has its own order: the overlay and OnAdHide come before the event, while the
    // normal path below raises the event first.
    if (step == AdStep::ShowFailed) {
        // Raised last, so analytics hears of the failure after the show ended.
        BannerBack();
        // All three ShowFailed rows set this bit, since the show may fail while the loading
        // overlay is still up and no Open report will follow to remove it.
        if (row->effects & kOverlayOff) OverlayOff();
        // Runs without testing kEndsShow, so any ShowFailed row added to the table ends the show,
        // whatever its effects say.
        OnAdHide(type);
        (this->*(row->event))(data);
        // Without this return the event and OnAdHide would be raised a second time below.
        return;
    }
    // Comes before the event, so listeners of a Closed event run after the banner has been asked
    // back.
    if (row->effects & kEndsShow) BannerBack();
    (this->*(row->event))(data);
    // Tested again after the event, so OnAdHide listeners hear of the end only once the kind's own
    // Closed event has been handled.
    if (row->effects & kEndsShow) OnAdHide(type);
    // The overlay goes last here. Only Open and the two early app-open steps reach this line with
    // the bit set, because ShowFailed has already returned.
    if (row->effects & kOverlayOff) OverlayOff();
}

// ---- the named entry points ----

void A::HandleBannerCallLoad(AdEventData d) {
    // The Handle methods hold no logic: each fixes one pair of kind and step and moves its own
    // copy of the data into Report. A change in what a report does belongs in the table or in
    // Report, not here.
    Report(T::Banner, S::CallLoad, std::move(d));
}
void A::HandleBannerRequest(AdEventData d) {
    Report(T::Banner, S::Request, std::move(d));
}
void A::HandleBannerLoaded(AdEventData d) {
    Report(T::Banner, S::Loaded, std::move(d));
}
void A::HandleBannerLoadFailed(AdEventData d) {
    Report(T::Banner, S::LoadFailed, std::move(d));
}
void A::HandleBannerCallShow(AdEventData d) {
    Report(T::Banner, S::CallShow, std::move(d));
}
void A::HandleBannerShow(AdEventData d) {
    // Shown is a separate step from CallShow, and neither raises bannerShow, which is counted on
    // Loaded.
    Report(T::Banner, S::Shown, std::move(d));
}
void A::HandleBannerClicked(AdEventData d) {
    Report(T::Banner, S::Clicked, std::move(d));
}
void A::HandleBannerOpen(AdEventData d) {
    Report(T::Banner, S::Open, std::move(d));
}
void A::HandleBannerPaid(AdEventData d) {
    Report(T::Banner, S::Paid, std::move(d));
}

void A::HandleInterstitialCallLoad(AdEventData d) {
    Report(T::Interstitial, S::CallLoad, std::move(d));
}
void A::HandleInterstitialRequest(AdEventData d) {
    Report(T::Interstitial, S::Request, std::move(d));
}
void A::HandleInterstitialLoaded(AdEventData d) {
    Report(T::Interstitial, S::Loaded, std::move(d));
}
void A::HandleInterstitialLoadFailed(AdEventData d) {
    Report(T::Interstitial, S::LoadFailed, std::move(d));
}
void A::HandleInterstitialCallShow(AdEventData d) {
    Report(T::Interstitial, S::CallShow, std::move(d));
}
void A::HandleInterstitialClicked(AdEventData d) {
    Report(T::Interstitial, S::Clicked, std::move(d));
}
void A::HandleInterstitialOpen(AdEventData d) {
    // The usual end of the loading overlay for an interstitial: DelayedShow puts it up and does
    // not take it down itself.
    Report(T::Interstitial, S::Open, std::move(d));
}
void A::HandleInterstitialShowFailed(AdEventData d) {
    // Takes the ShowFailed branch of Report, so OnInterShowFailed is raised after OnAdHide.
    Report(T::Interstitial, S::ShowFailed, std::move(d));
}
void A::HandleInterstitialClosed(AdEventData d) {
    Report(T::Interstitial, S::Closed, std::move(d));
}
void A::HandleInterstitialPaid(AdEventData d) {
    Report(T::Interstitial, S::Paid, std::move(d));
}

void A::HandleRewardedCallLoad(AdEventData d) {
    Report(T::Rewarded, S::CallLoad, std::move(d));
}
void A::HandleRewardedRequest(AdEventData d) {
    Report(T::Rewarded, S::Request, std::move(d));
}
void A::HandleRewardedLoaded(AdEventData d) {
    Report(T::Rewarded, S::Loaded, std::move(d));
}
void A::HandleRewardedLoadFailed(AdEventData d) {
    Report(T::Rewarded, S::LoadFailed, std::move(d));
}
void A::HandleRewardedCallShow(AdEventData d) {
    Report(T::Rewarded, S::CallShow, std::move(d));
}
void A::HandleRewardedClicked(AdEventData d) {
    Report(T::Rewarded, S::Clicked, std::move(d));
}
void A::HandleRewardedRecieve(AdEventData d) {
    // This step only raises its event; videoReward is counted at Closed.
    Report(T::Rewarded, S::Receive, std::move(d));
}
void A::HandleRewardedOpen(AdEventData d) {
    Report(T::Rewarded, S::Open, std::move(d));
}
void A::HandleRewardShowFailed(AdEventData d) {
    Report(T::Rewarded, S::ShowFailed, std::move(d));
}
void A::HandleRewardedClosed(AdEventData d) {
    // Raises videoReward by one, then runs BannerBack, OnRewardedClosed and OnAdHide in that
    // order.
    Report(T::Rewarded, S::Closed, std::move(d));
}
void A::HandleRewardedPaid(AdEventData d) {
    Report(T::Rewarded, S::Paid, std::move(d));
}

void A::HandleAppOpenCallLoad(AdEventData d) {
    // Unlike the other kinds, app-open already takes the overlay away at CallLoad and Request,
    // after the event is raised.
    Report(T::AppOpen, S::CallLoad, std::move(d));
}
void A::HandleAppOpenRequest(AdEventData d) {
    Report(T::AppOpen, S::Request, std::move(d));
}
void A::HandleAppOpenLoaded(AdEventData d) {
    Report(T::AppOpen, S::Loaded, std::move(d));
}
void A::HandleAppOpenLoadFailed(AdEventData d) {
    Report(T::AppOpen, S::LoadFailed, std::move(d));
}
void A::HandleAppOpenCallShow(AdEventData d) {
    Report(T::AppOpen, S::CallShow, std::move(d));
}
void A::HandleAppOpenClicked(AdEventData d) {
    Report(T::AppOpen, S::Clicked, std::move(d));
}
void A::HandleAppOpenOpen(AdEventData d) {
    Report(T::AppOpen, S::Open, std::move(d));
}
void A::HandleAppOpenShowFailed(AdEventData d) {
    Report(T::AppOpen, S::ShowFailed, std::move(d));
}
void A::HandleAppOpenClosed(AdEventData d) {
    Report(T::AppOpen, S::Closed, std::move(d));
}
void A::HandleAppOpenPaid(AdEventData d) {
    Report(T::AppOpen, S::Paid, std::move(d));
}

void A::HandleNativeCallLoad(AdEventData d) {
    Report(T::Native, S::CallLoad, std::move(d));
}
void A::HandleNativeRequest(AdEventData d) {
    Report(T::Native, S::Request, std::move(d));
}
void A::HandleNativeLoaded(AdEventData d) {
    Report(T::Native, S::Loaded, std::move(d));
}
void A::HandleNativeOpen(AdEventData d) {
    Report(T::Native, S::Open, std::move(d));
}
void A::HandleNativeAdLoadFailed(AdEventData d) {
    Report(T::Native, S::LoadFailed, std::move(d));
}
void A::HandleNativeAdCallShow(AdEventData d) {
    Report(T::Native, S::CallShow, std::move(d));
}
void A::HandleNativeClicked(AdEventData d) {
    Report(T::Native, S::Clicked, std::move(d));
}

// Stays outside Report because it has no AdEventData to stamp or pass on; it counts first and then
// raises the event, as Report does.
void Advertisements::HandNativeShowing() {
    LevelCount(&LevelEvent::nativeShow);
    OnNativeShowing();
}

void A::HandleMrecCreate(AdEventData d) {
    // Create is relayed as the Request step, while Load below is CallLoad; the table pairs them
    // with OnMrecCreate and OnMrecLoad.
    Report(T::MREC, S::Request, std::move(d));
}
void A::HandleMrecLoad(AdEventData d) {
    Report(T::MREC, S::CallLoad, std::move(d));
}
void A::HandleMrecLoaded(AdEventData d) {
    Report(T::MREC, S::Loaded, std::move(d));
}
void A::HandleMrecLoadFailed(AdEventData d) {
    Report(T::MREC, S::LoadFailed, std::move(d));
}
void A::HandleMrecClicked(AdEventData d) {
    Report(T::MREC, S::Clicked, std::move(d));
}
void A::HandleMrecPaid(AdEventData d) {
    Report(T::MREC, S::Paid, std::move(d));
}
void A::HandleMrecOpened(AdEventData d) {
    Report(T::MREC, S::Open, std::move(d));
}
void A::HandleMrecClosed(AdEventData d) {
    Report(T::MREC, S::Closed, std::move(d));
}

// ---- paid impressions ----

void Advertisements::HandlePaidEvent(VelaToolKit::SupportedAdvertisers advertiser,
                                     SupportedAdTypes adType, const AdPaidData& paidData) {
    // Both names are made once, so the event, analytics and Adjust all receive the same strings.
    // This path is separate from the Paid rows of the table, which raise their event and add no
    // revenue.
    const std::string network = ToString(advertiser);
    const std::string type = ToString(adType);
    // Raised before the level's sum grows, so a listener that reads revenueInLevel does not yet
    // see this impression.
    OnPaid(network, type, paidData);
    VelaLevelTracking* tracking = VelaLevelTracking::Instance();
    // Outside a level the revenue is still reported below; only the level's sum is skipped.
    if (tracking && tracking->eventLevelPlay)
        tracking->eventLevelPlay->revenueInLevel += paidData.Value;
    // Each receiver is tested separately, so a missing one does not keep the others from getting
    // the impression.
    if (VelaAnalytics* analytics = VelaAnalytics::Instance())
        analytics->LogAdImpression(network, type, paidData.Mediation, paidData.AdUnit,
                                   paidData.Value, paidData.MicroValue, paidData.CurrencyCode);
    // The argument order differs from the analytics call: mediation comes before type here, and
    // MicroValue is not passed.
    if (VelaToolKit::VelaAdjust* adjust = VelaToolKit::VelaAdjust::Instance())
        adjust->LogRevenue(network, paidData.Mediation, type, paidData.Value, paidData.CurrencyCode,
                           paidData.AdUnit);
}
