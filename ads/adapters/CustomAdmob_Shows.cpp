// AdMob adapter: full-screen shows, their notifications and failures, the
// reward, and paid impressions.
#include <utility>

#include "ads/Advertisements.h"
#include "ads/adapters/AdReport.h"
#include "ads/adapters/CustomAdmob.h"
#include "platform/Guard.h"
#include "platform/Log.h"

namespace VelaToolKit {
namespace {

// Takes an AdMob full-screen ad from the game's show request to its end. A show method tests
// readiness and, if an ad is ready, keeps the game's callback and calls Show; the handlers from
// RegisterHandlers then bring in what the SDK reports. A show ends in Closed or in ShowFailed,
// which run the callback that TakeClosed hands over and see to the next load, while reward
// callbacks go through RewardedVideoWatched. The slot of a kind carries the shared state, above
// all timeShow, from which durations and gaps are measured. Handlers must be on the ad before it
// is shown, or its notifications are missed.
constexpr const char* kNotReady = "The ad is not ready.";

// Debug lines of a click, by kind (app-open ads write none).
const char* const kClickLine[] = {"Admob InterstitialClicked", "Admob OnAdClicked", nullptr};
// Both tables are indexed by int(kind), so their entries must keep the order of FullScreenKind:
// interstitial, rewarded, app open. A new kind needs an entry in each, or the lookup reads past
// the end.
const char* const kContinuation[] = {"Admob interstitial continuation", "Admob reward",
                                     "Admob app-open continuation"};

}  // namespace

void CustomAdmob::RegisterHandlers(FullScreenKind kind, eng::FullScreenAd& ad) {
    // The handlers run after this method has returned, so they capture kind and type by value and
    // reach the adapter through a Ref that they test before use.
    eng::Ref<CustomAdmob> self(this);
    const SupportedAdTypes type = slots[kind].type;
    ad.OnAdPaid.Add([self, type](const eng::AdValue& v) {
        if (self) self->PaidEvent(type, v);
    });
    // Interstitial and rewarded notices wait for the per-frame step.
    ad.OnAdFullScreenContentOpened.Add([self, kind] {
        if (!self) return;
        if (kind == FullScreenKind::AppOpen)
            self->Opened(kind);
        else
            self->slots[kind].openedDue = true;
    });
    ad.OnAdFullScreenContentClosed.Add([self, kind] {
        if (!self) return;
        if (kind == FullScreenKind::AppOpen)
            self->Closed(kind);
        else
            self->slots[kind].closedDue = true;
    });
    // The stored callbacks are taken when the failure arrives, so a close reported later for the
    // same show cannot run them a second time.
    ad.OnAdFullScreenContentFailed.Add([self, kind](const eng::AdError& error) {
        if (self) self->ShowFailed(kind, error.GetMessage(), self->TakeClosed(kind));
    });
    ad.OnAdClicked.Add([self, kind] {
        if (!self) return;
        if (const char* line = kClickLine[int(kind)]) self->DebugLine(line);
        self->Report(self->slots[kind].type, AdStep::Clicked);
    });
}

// ---- shows ----

bool CustomAdmob::IsAppOpenAvailable() {
    return Ready(FullScreenKind::AppOpen);
}

bool CustomAdmob::IsRewardVideoAvailable() {
    return Ready(FullScreenKind::Rewarded);
}

bool CustomAdmob::IsInterstitialAvailable() {
    return Ready(FullScreenKind::Interstitial);
}

// AdDistance is the gap since the slot's last timeShow, so it is read before the reset below. For
// a call at 100 s and a close at 130 s, Closed reports an AdDuration of 30 s and resets timeShow
// as well; a next call at 190 s then reports an AdDistance of 60 s.
void CustomAdmob::ReportCallShow(FullScreenKind kind) {
    FullScreenSlot& s = slots[kind];
    AdEventData e = Event(s.type, AdStep::CallShow);
    e.AdSource.clear();
    e.AdDuration = 0;
    e.AdDistance = MillisSince(s.timeShow);
    ReportToMediator(s.type, AdStep::CallShow, e);
    s.timeShow = RealNow();
}

void CustomAdmob::ShowAppOpenAd() {
    if (!IsAppOpenAvailable()) {
        NotShownNextFrame(FullScreenKind::AppOpen, nullptr);
        return;
    }
    ReportCallShow(FullScreenKind::AppOpen);
    appOpenAd->Show();
}

void CustomAdmob::ShowAppOpenAd(AppOpenAdClosed appOpenAdClosed) {
    if (!IsAppOpenAvailable()) {
        // The callback travels with the delayed failure instead of going into OnAppOpenAdClosed,
        // so a refused request cannot overwrite the callback of a show still running.
        NotShownNextFrame(FullScreenKind::AppOpen, std::move(appOpenAdClosed));
        return;
    }
    ReportCallShow(FullScreenKind::AppOpen);
    OnAppOpenAdClosed = std::move(appOpenAdClosed);
    appOpenAd->Show();
}

void CustomAdmob::ShowRewardVideo(CompleteMethod completeMethod) {
    if (!IsRewardVideoAvailable()) {
        NotShownNextFrame(FullScreenKind::Rewarded, nullptr);
        return;
    }
    ReportCallShow(FullScreenKind::Rewarded);
    OnCompleteMethod = std::move(completeMethod);
    eng::Ref<CustomAdmob> self(this);
    // Earning the reward just sets a flag; the game's callback stays stored until
    // RewardedVideoWatched runs it.
    rewardedVideo->Show([self](const eng::Reward&) {
        if (self) self->isRewardEarnCallback = true;
    });
}

void CustomAdmob::ShowRewardVideo(CompleteMethodWithAdvertiser completeMethod) {
    if (!IsRewardVideoAvailable()) {
        NotShownNextFrame(FullScreenKind::Rewarded, nullptr);
        return;
    }
    OnCompleteMethodWithAdvertiser = std::move(completeMethod);
    eng::Ref<CustomAdmob> self(this);
    rewardedVideo->Show([self](const eng::Reward&) {
        if (self) self->isRewardEarnCallback = true;
    });
}

void CustomAdmob::ShowInterstitial(InterstitialClosed interstitialClosed) {
    if (!IsInterstitialAvailable()) {
        NotShownNextFrame(FullScreenKind::Interstitial, std::move(interstitialClosed));
        return;
    }
    ReportCallShow(FullScreenKind::Interstitial);
    OnInterstitialClosed = std::move(interstitialClosed);
    interstitial->Show();
}

void CustomAdmob::ShowInterstitial(InterstitialClosedWithAdvertiser interstitialClosed) {
    if (!IsInterstitialAvailable()) {
        // The delayed path takes a function without arguments, so this wrapper supplies kNetwork.
        // It tests the callback itself, since the wrapper is non-empty even when the game passed
        // none, and calling an empty std::function throws.
        NotShownNextFrame(FullScreenKind::Interstitial, [interstitialClosed] {
            if (interstitialClosed) interstitialClosed(kNetwork);
        });
        return;
    }
    OnInterstitialClosedWithAdvertiser = std::move(interstitialClosed);
    interstitial->Show();
}

// ---- notifications ----

void CustomAdmob::Opened(FullScreenKind kind) {
    Report(slots[kind].type, AdStep::Open);
}

void CustomAdmob::Closed(FullScreenKind kind) {
    FullScreenSlot& s = slots[kind];
    // The game's interstitial continuation runs before the mediator learns of
    // the close; the app-open one after its reload has started.
    if (kind == FullScreenKind::Interstitial) {
        DebugLine("Admob Reload Interstitial");
        RunGuarded(kContinuation[int(kind)], TakeClosed(kind));
    }
    // Has to stay ahead of the timeShow reset, or AdDuration would come out near zero.
    eng::Guard("Admob ad closed", [this, &s] {
        AdEventData e = Event(s.type, AdStep::Closed);
        e.AdDuration = MillisSince(s.timeShow);
        e.AdDistance = 0;
        ReportToMediator(s.type, AdStep::Closed, e);
    });
    s.timeShow = RealNow();
    Load(kind);
    if (kind == FullScreenKind::AppOpen) RunGuarded(kContinuation[int(kind)], TakeClosed(kind));
}

// Hands over a kind's callbacks at most once. The members are set to null after the move because a
// moved-from std::function is left in an unspecified state. As they are empty before the
// continuation runs, a continuation that starts another show can store a new callback. Rewarded
// yields null, since RewardedVideoWatched takes its callbacks.
std::function<void()> CustomAdmob::TakeClosed(FullScreenKind kind) {
    switch (kind) {
        case FullScreenKind::Interstitial: {
            auto closed = std::move(OnInterstitialClosed);
            auto closedWith = std::move(OnInterstitialClosedWithAdvertiser);
            OnInterstitialClosed = nullptr;
            OnInterstitialClosedWithAdvertiser = nullptr;
            if (!closed && !closedWith) return nullptr;
            return [closed = std::move(closed), closedWith = std::move(closedWith)] {
                RunGuarded(kContinuation[0], closed);
                if (closedWith)
                    RunGuarded(kContinuation[0], [&closedWith] { closedWith(kNetwork); });
            };
        }
        case FullScreenKind::AppOpen: {
            auto closed = std::move(OnAppOpenAdClosed);
            OnAppOpenAdClosed = nullptr;
            return closed;
        }
        case FullScreenKind::Rewarded:
            break;
    }
    return nullptr;
}

void CustomAdmob::RewardedVideoWatched() {
    eng::Log::Info("==> On Reward Ad Complete => ");
    // Moved to a local and cleared before the call, so a new callback stored from inside it is not
    // wiped afterwards.
    auto complete = std::move(OnCompleteMethod);
    OnCompleteMethod = nullptr;
    if (complete) RunGuarded("Admob reward", [&complete] { complete(true); });
    auto completeWith = std::move(OnCompleteMethodWithAdvertiser);
    OnCompleteMethodWithAdvertiser = nullptr;
    if (completeWith) RunGuarded("Admob reward", [&completeWith] { completeWith(true, kNetwork); });
    Report(SupportedAdTypes::Rewarded, AdStep::Receive);
}

void CustomAdmob::ShowFailed(FullScreenKind kind, const std::string& message,
                             std::function<void()> continuation) {
    DebugLine("Admob OnAdFailedToShow " + message);
    FullScreenSlot& s = slots[kind];
    // A ready ad or a pending load needs no further load. Otherwise an app-open ad loads at once,
    // while the other two kinds only set reloadTime and retryDue and start no load here.
    if (!Ready(kind) && !LoadPending(kind)) {
        if (kind == FullScreenKind::AppOpen) {
            Load(kind);
        } else {
            s.reloadTime = waitWaterfallLoadAd;
            s.retryDue = true;
        }
    }
    RunGuarded(kContinuation[int(kind)], continuation);
    eng::Guard("Admob show failed", [this, &s, &message] {
        AdEventData e = Event(s.type, AdStep::ShowFailed);
        e.AdErrorMessage = Advertisements::ConvertErrorMessage(message);
        ReportToMediator(s.type, AdStep::ShowFailed, e);
    });
}

// Puts the failure off to the next frame, so the show method has returned to its caller before the
// continuation runs.
void CustomAdmob::NotShownNextFrame(FullScreenKind kind, std::function<void()> continuation) {
    eng::Ref<CustomAdmob> self(this);
    StartCoroutine(NextFrameThen([self, kind, continuation = std::move(continuation)] {
        if (self) self->ShowFailed(kind, kNotReady, continuation);
    }));
}

// fn is taken by value because the coroutine frame keeps its own copy across the suspension; a
// reference to the caller's temporary would dangle by the time it is called.
eng::Routine CustomAdmob::NextFrameThen(std::function<void()> fn) {
    co_await eng::NextFrame();
    fn();
}

// ---- paid impressions ----

void CustomAdmob::PaidEvent(SupportedAdTypes type, const eng::AdValue& v) {
    const std::string code = v.CurrencyCode;
    const std::string micros = std::to_string(v.Value);
    const char* prefix = "Banner";
    switch (type) {
        case SupportedAdTypes::Interstitial:
            prefix = "Interstitial";
            break;
        case SupportedAdTypes::Rewarded:
            prefix = "Rewarded";
            break;
        case SupportedAdTypes::AppOpen:
            prefix = "App open ad";
            break;
        default:
            break;
    }
    eng::Log::Info(std::string(prefix) + " received a paid event. (currency: " + code +
                   ", value: " + micros);

    // The SDK counts in millionths of a currency unit: 12500 becomes 0.0125. DefaultValue and
    // MicroValue keep the unscaled number.
    const float value = float(v.Value) / 1000000.0f;
    AdPaidData d;
    d.DefaultValue = double(v.Value);
    d.Value = value;
    d.MicroValue = double(v.Value);
    d.Precision = eng::ToString(v.Precision);
    d.CurrencyCode = code;
    AdEventData e = Event(type, AdStep::Paid);
    d.Mediation = e.AdSource;
    d.AdUnit = e.AdUnitName;
    e.AdPaidValue = value;
    Advertisements* ads = Advertisements::Instance();
    if (type == SupportedAdTypes::Banner) {
        bannerPaidData = d;
    } else {
        FullScreenSlot* slot = slots.Find(type);
        // A type that is neither the banner nor found among the slots ends here: its payment is
        // logged but neither stored nor passed on.
        if (!slot) return;
        slot->paidData = d;
    }
    if (type == SupportedAdTypes::AppOpen) {
        // The app-open record reaches the mediator before the impression.
        if (!appOpenAd) eng::Log::Error("App Open Ad Is Null");
        ReportToMediator(type, AdStep::Paid, e);
        ads->HandlePaidEvent(SupportedAdvertisers::Admob, type, d);
        return;
    }
    ads->HandlePaidEvent(SupportedAdvertisers::Admob, type, d);
    ReportToMediator(type, AdStep::Paid, e);
}

}  // namespace VelaToolKit
