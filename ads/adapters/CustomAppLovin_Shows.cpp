// AppLovin MAX adapter: full-screen shows, their notifications and failures,
// the reward, and paid impressions.
#include <utility>

#include "ads/Advertisements.h"
#include "ads/adapters/AdReport.h"
#include "ads/adapters/CustomAppLovin.h"
#include "platform/Log.h"
#include "services/ValueText.h"

namespace VelaToolKit {
namespace {

constexpr const char* kNotReady = "Ad not ready";

const char* const kContinuation[] = {"AppLovin interstitial continuation", "AppLovin reward",
                                     "AppLovin app-open continuation"};
const char* const kDisplayedLine[] = {" interstitial ad was Show", " rewarded video displayed",
                                      nullptr};
const char* const kClickedLine[] = {nullptr, " rewarded video clicked", " app open clicked"};
const char* const kClosedLine[] = {" interstitial ad was closed", " rewarded video was closed",
                                   nullptr};

}  // namespace

// ---- notifications ----

void CustomAppLovin::OnDisplayed(FullScreenKind kind, const std::string& unit) {
    // The unit test comes first in each notification, so an ad of another unit leaves no log line
    // and no report.
    const FullScreenSlot& s = slots[kind];
    if (unit != s.id) return;
    if (const char* line = kDisplayedLine[int(kind)]) DebugLine(Name() + line);
    Report(s.type, AdStep::Open);
}

// Handles an ad that was ready but could not be put on screen: it reports ShowFailed, makes sure
// another load is under way and lets the waiting game code go on.
void CustomAppLovin::OnDisplayFailed(FullScreenKind kind, const std::string& unit,
                                     const eng::MaxErrorInfo& error, const eng::MaxAdInfo& info) {
    FullScreenSlot& s = slots[kind];
    if (unit != s.id) return;
    DebugLine(Name() + " " + ToString(s.type) + " failed to display " + eng::ToString(error.Code) +
              " " + error.Message);
    // Updated before the report is made, as the network named here is the one whose ad failed.
    s.adSource = info.NetworkName;
    AdEventData e = Event(s.type, AdStep::ShowFailed);
    e.AdErrorMessage = Advertisements::ConvertErrorMessage(error.Message);
    ReportToMediator(s.type, AdStep::ShowFailed, e);
    // The app-open continuation runs before the reload starts, the
    // interstitial one after.
    if (kind == FullScreenKind::AppOpen) RunClosed(kind);
    // Loads only when there is neither an ad in hand nor a load in flight or scheduled, so a
    // failed show does not double a request.
    if (!Ready(kind) && !LoadPending(kind)) Load(kind);
    if (kind == FullScreenKind::Interstitial) RunClosed(kind);
}

void CustomAppLovin::OnClicked(FullScreenKind kind, const std::string& unit) {
    const FullScreenSlot& s = slots[kind];
    if (unit != s.id) return;
    if (const char* line = kClickedLine[int(kind)]) DebugLine(Name() + line);
    Report(s.type, AdStep::Clicked);
}

void CustomAppLovin::OnRevenuePaid(FullScreenKind kind, const std::string& unit,
                                   const eng::MaxAdInfo& info) {
    if (unit != slots[kind].id) return;
    PaidEvent(slots[kind].type, info);
}

// Closes one show. For rewarded ads the completion callbacks run first; then come the Closed
// report, the interstitial or app-open continuation, and the next load. RunClosed does nothing for
// rewarded ads, whose callbacks have already been used up.
void CustomAppLovin::OnDismissed(FullScreenKind kind, const std::string& unit) {
    FullScreenSlot& s = slots[kind];
    if (unit != s.id) return;
    if (const char* line = kClosedLine[int(kind)]) DebugLine(Name() + line);
    if (kind == FullScreenKind::Rewarded) {
        // Copied to a local because a callback may start another show, which sets the member back
        // to false while this result is still being delivered.
        const bool completed = rewardedVideoCompleted;
        // Moved out and cleared before the call, so the callback runs once per show, and a new one
        // stored by a show started inside it is not wiped afterwards.
        auto complete = std::move(OnCompleteMethod);
        OnCompleteMethod = nullptr;
        if (complete)
            RunGuarded(kContinuation[int(kind)], [&complete, completed] { complete(completed); });
        auto completeWith = std::move(OnCompleteMethodWithAdvertiser);
        OnCompleteMethodWithAdvertiser = nullptr;
        if (completeWith)
            RunGuarded(kContinuation[int(kind)],
                       [&completeWith, completed] { completeWith(completed, kNetwork); });
    }
    // The mediator learns of the close before the game's continuation runs.
    AdEventData e = Event(s.type, AdStep::Closed);
    // Time on screen, measured from the timeShow that ReportCallShow set. A show asked for at 10 s
    // and closed at 40 s gives 30000.
    e.AdDuration = MillisSince(s.timeShow);
    e.AdDistance = 0;
    ReportToMediator(s.type, AdStep::Closed, e);
    // From here timeShow marks the close, so the next ReportCallShow measures the gap between ads:
    // closed at 40 s and asked for again at 100 s gives a distance of 60000.
    s.timeShow = RealNow();
    RunClosed(kind);
    // The shown ad is spent, so the next load starts without asking whether one is ready.
    Load(kind);
}

void CustomAppLovin::OnRewardedAdReceivedRewardEvent(const std::string& unit) {
    if (unit != slots[FullScreenKind::Rewarded].id) return;
    DebugLine(Name() + " rewarded video was completed");
    // Only noted here; the game hears of it when the ad closes. A close without this notification
    // delivers false.
    rewardedVideoCompleted = true;
    Report(SupportedAdTypes::Rewarded, AdStep::Receive);
}

// Takes the stored continuations of a kind out of their members before running them, so each runs
// at most once even if a later notification calls this again.
void CustomAppLovin::RunClosed(FullScreenKind kind) {
    if (kind == FullScreenKind::AppOpen) {
        auto closed = std::move(OnAppOpenAdClosed);
        OnAppOpenAdClosed = nullptr;
        RunGuarded(kContinuation[int(kind)], closed);
    } else if (kind == FullScreenKind::Interstitial) {
        auto closed = std::move(OnInterstitialClosed);
        OnInterstitialClosed = nullptr;
        RunGuarded(kContinuation[int(kind)], closed);
        auto closedWith = std::move(OnInterstitialClosedWithAdvertiser);
        OnInterstitialClosedWithAdvertiser = nullptr;
        // The wrapping lambda is itself never empty, so the null test has to be made on closedWith
        // here.
        if (closedWith)
            RunGuarded(kContinuation[int(kind)], [&closedWith] { closedWith(kNetwork); });
    }
}

// ---- shows ----

bool CustomAppLovin::IsAppOpenAvailable() {
    return Ready(FullScreenKind::AppOpen);
}
bool CustomAppLovin::IsRewardVideoAvailable() {
    return Ready(FullScreenKind::Rewarded);
}
bool CustomAppLovin::IsInterstitialAvailable() {
    return Ready(FullScreenKind::Interstitial);
}

// Reports the wish to show, with the time since the last show or close as its distance, and then
// restarts timeShow. The distance must be read first, or it would always be about zero.
void CustomAppLovin::ReportCallShow(FullScreenKind kind) {
    FullScreenSlot& s = slots[kind];
    AdEventData e = Event(s.type, AdStep::CallShow);
    e.AdDuration = 0;
    e.AdDistance = MillisSince(s.timeShow);
    ReportToMediator(s.type, AdStep::CallShow, e);
    s.timeShow = RealNow();
}

void CustomAppLovin::ShowAppOpenAd() {
    if (!IsAppOpenAvailable()) {
        NotShownNextFrame(FullScreenKind::AppOpen, nullptr);
        return;
    }
    ReportCallShow(FullScreenKind::AppOpen);
    eng::MaxSdk::ShowAppOpenAd(slots[FullScreenKind::AppOpen].id);
}

void CustomAppLovin::ShowAppOpenAd(AppOpenAdClosed appOpenAdClosed) {
    if (!IsAppOpenAvailable()) {
        NotShownNextFrame(FullScreenKind::AppOpen, std::move(appOpenAdClosed));
        return;
    }
    ReportCallShow(FullScreenKind::AppOpen);
    // Stored before the SDK call, so that a notification arriving during the call already finds
    // it.
    OnAppOpenAdClosed = std::move(appOpenAdClosed);
    eng::MaxSdk::ShowAppOpenAd(slots[FullScreenKind::AppOpen].id);
}

void CustomAppLovin::ShowRewardVideo(CompleteMethod completeMethod) {
    // Reported before availability is checked, so a refused request appears as CallShow followed,
    // a frame later, by ShowFailed.
    ReportCallShow(FullScreenKind::Rewarded);
    if (!IsRewardVideoAvailable()) {
        NotShownNextFrame(FullScreenKind::Rewarded, nullptr);
        return;
    }
    OnCompleteMethod = std::move(completeMethod);
    // Cleared before each show, so a reward earned in an earlier ad is not credited to this one.
    rewardedVideoCompleted = false;
    eng::MaxSdk::ShowRewardedAd(slots[FullScreenKind::Rewarded].id);
}

void CustomAppLovin::ShowRewardVideo(CompleteMethodWithAdvertiser completeMethod) {
    if (!IsRewardVideoAvailable()) {
        NotShownNextFrame(FullScreenKind::Rewarded, nullptr);
        return;
    }
    OnCompleteMethodWithAdvertiser = std::move(completeMethod);
    rewardedVideoCompleted = false;
    eng::MaxSdk::ShowRewardedAd(slots[FullScreenKind::Rewarded].id);
}

void CustomAppLovin::ShowInterstitial(InterstitialClosed interstitialClosed) {
    ReportCallShow(FullScreenKind::Interstitial);
    if (!IsInterstitialAvailable()) {
        NotShownNextFrame(FullScreenKind::Interstitial, std::move(interstitialClosed));
        return;
    }
    OnInterstitialClosed = std::move(interstitialClosed);
    eng::MaxSdk::ShowInterstitial(slots[FullScreenKind::Interstitial].id);
}

void CustomAppLovin::ShowInterstitial(InterstitialClosedWithAdvertiser interstitialClosed) {
    if (!IsInterstitialAvailable()) {
        // Adapts the callback to the no-argument form that NotShownNextFrame takes. The adapter is
        // not empty even when the callback is, hence the test inside it.
        NotShownNextFrame(FullScreenKind::Interstitial, [interstitialClosed] {
            if (interstitialClosed) interstitialClosed(kNetwork);
        });
        return;
    }
    OnInterstitialClosedWithAdvertiser = std::move(interstitialClosed);
    eng::MaxSdk::ShowInterstitial(slots[FullScreenKind::Interstitial].id);
}

// Handles a show refused for want of an ad. The work waits a frame, so the caller returns before
// its continuation runs. Then ShowFailed is reported, a load is started if none is ready or
// pending, and the continuation runs last.
void CustomAppLovin::NotShownNextFrame(FullScreenKind kind, std::function<void()> continuation) {
    eng::Ref<CustomAppLovin> self(this);
    StartCoroutine(NextFrameThen([self, kind, continuation = std::move(continuation)] {
        if (!self) return;
        const SupportedAdTypes type = self->slots[kind].type;
        AdEventData e = self->Event(type, AdStep::ShowFailed);
        e.AdErrorMessage = kNotReady;
        ReportToMediator(type, AdStep::ShowFailed, e);
        if (!self->Ready(kind) && !self->LoadPending(kind)) self->Load(kind);
        RunGuarded("AppLovin continuation", continuation);
    }));
}

// fn is taken by value so that it lives in the coroutine's own frame; a reference could dangle
// once the caller has returned during the wait.
eng::Routine CustomAppLovin::NextFrameThen(std::function<void()> fn) {
    co_await eng::NextFrame();
    fn();
}

// ---- paid impressions ----

void CustomAppLovin::PaidEvent(SupportedAdTypes type, const eng::MaxAdInfo& info) {
    if (type == SupportedAdTypes::Interstitial || type == SupportedAdTypes::Rewarded)
        DebugLine(Name() + " revenue " + ValueText::Double(info.Revenue) + " countryCode " +
                  eng::MaxSdk::GetSdkConfiguration().CountryCode + " networkName " +
                  info.NetworkName + " placement " + info.Placement);
    // App-open impressions skip the debug line above but are reported like the others. Each
    // impression goes out twice: as a Paid event to the mediator and as a full record to
    // Advertisements.
    AdEventData e = Event(type, AdStep::Paid);
    e.AdPaidValue = info.Revenue;
    ReportToMediator(type, AdStep::Paid, e);
    AdPaidData d;
    d.DefaultValue = info.Revenue;
    d.Value = info.Revenue;
    // Millionths of the currency unit: a revenue of 0.0123 becomes 12300.
    d.MicroValue = info.Revenue * 1000000.0;
    d.Precision = info.RevenuePrecision;
    d.AdUnit = info.AdUnitIdentifier;
    d.Mediation = info.NetworkName;
    d.CurrencyCode = "USD";
    Advertisements::Instance()->HandlePaidEvent(SupportedAdvertisers::AppLovin, type, d);
}

}  // namespace VelaToolKit
