// AppLovin MAX adapter: full-screen loads, their notifications and retries.
#include "ads/Advertisements.h"
#include "ads/adapters/AdReport.h"
#include "ads/adapters/CustomAppLovin.h"
#include "platform/Guard.h"
#include "platform/Log.h"

namespace VelaToolKit {
namespace {

// Interstitial leaves the switch and takes the final return, so the function has a reference to
// return on each path.
eng::MaxFullScreenCallbacks& CallbacksOf(FullScreenKind kind) {
    switch (kind) {
        case FullScreenKind::Rewarded:
            return eng::MaxSdkCallbacks::Rewarded;
        case FullScreenKind::AppOpen:
            return eng::MaxSdkCallbacks::AppOpen;
        case FullScreenKind::Interstitial:
            break;
    }
    return eng::MaxSdkCallbacks::Interstitial;
}

// Names in the debug lines, by kind.
const char* const kLoadLine[] = {" Load Interstitial", " Load Rewarded Video", nullptr};
// Indexed by int(kind), so the entries must keep the order of the FullScreenKind enum. OnLoaded
// appends its entry without a null test, so each kind needs a text here, unlike kLoadLine, which
// Load checks first.
const char* const kLoadedLine[] = {" interstitial ad was loaded",
                                   " rewarded video was successfully loaded",
                                   " app open was successfully loaded"};
const char* const kFailedName[] = {"Interstitial", "Rewarded Video", "App Open"};
const char* const kRetryName[] = {"Interstitial", "Reward Video", "App Open"};

}  // namespace

// Hooks the SDK notifications of one kind on the first call and starts a load on each call. The
// subscribed flag keeps the handlers from being added twice, which would report each notification
// twice and run its follow-up twice.
void CustomAppLovin::SubscribeAndLoad(FullScreenKind kind) {
    FullScreenSlot& s = slots[kind];
    if (!s.subscribed) {
        s.subscribed = true;
        eng::MaxFullScreenCallbacks& c = CallbacksOf(kind);
        eng::Ref<CustomAppLovin> self(this);
        // The handlers carry the kind, so one set of On... methods serves all three slots; each
        // handler tests self before using it.
        c.OnAdLoadedEvent.Add(
            [self, kind](const std::string& unit, const eng::MaxAdInfo& info) {
                if (self) self->OnLoaded(kind, unit, info);
            },
            this);
        c.OnAdLoadFailedEvent.Add(
            [self, kind](const std::string& unit, const eng::MaxErrorInfo& error) {
                if (self) self->OnLoadFailed(kind, unit, error);
            },
            this);
        c.OnAdDisplayedEvent.Add(
            [self, kind](const std::string& unit, const eng::MaxAdInfo&) {
                if (self) self->OnDisplayed(kind, unit);
            },
            this);
        c.OnAdDisplayFailedEvent.Add(
            [self, kind](const std::string& unit, const eng::MaxErrorInfo& error,
                         const eng::MaxAdInfo& info) {
                if (self) self->OnDisplayFailed(kind, unit, error, info);
            },
            this);
        c.OnAdHiddenEvent.Add(
            [self, kind](const std::string& unit, const eng::MaxAdInfo&) {
                if (self) self->OnDismissed(kind, unit);
            },
            this);
        c.OnAdClickedEvent.Add(
            [self, kind](const std::string& unit, const eng::MaxAdInfo&) {
                if (self) self->OnClicked(kind, unit);
            },
            this);
        c.OnAdRevenuePaidEvent.Add(
            [self, kind](const std::string& unit, const eng::MaxAdInfo& info) {
                if (self) self->OnRevenuePaid(kind, unit, info);
            },
            this);
        // Only the rewarded set has a reward notification. Its handler raises
        // rewardedVideoCompleted, which OnDismissed later hands to the game.
        if (kind == FullScreenKind::Rewarded)
            eng::MaxSdkCallbacks::Rewarded.OnAdReceivedRewardEvent.Add(
                [self](const std::string& unit, const eng::MaxReward&, const eng::MaxAdInfo&) {
                    if (self) self->OnRewardedAdReceivedRewardEvent(unit);
                },
                this);
    }
    Load(kind);
}

// Starts one load of the slot's unit, reporting CallLoad and then Request before the SDK is asked.
// A slot without a unit id does nothing. Offline, no report is sent: the retry count starts over
// and lockReload is left for FullScreenSlots::StepOfflineLock, which loads once the connection is
// back and no ad is ready.
void CustomAppLovin::Load(FullScreenKind kind) {
    FullScreenSlot& s = slots[kind];
    if (s.id.empty()) return;
    if (!Online()) {
        s.retry = 0;
        s.lockReload = true;
        return;
    }
    AdEventData callLoad = Event(s.type, AdStep::CallLoad);
    // No network has served this ad yet, so the source is blanked in both reports.
    callLoad.AdSource.clear();
    ReportToMediator(s.type, AdStep::CallLoad, callLoad);
    if (const char* line = kLoadLine[int(kind)]) DebugLine(Name() + line);
    AdEventData request = Event(s.type, AdStep::Request);
    request.AdSource.clear();
    ReportToMediator(s.type, AdStep::Request, request);
    // Set before the SDK call, so that LoadPending is already true during it and an answer
    // delivered inside the call would still be the last to write the flag.
    s.loading = true;
    s.gaveUp = false;
    switch (kind) {
        case FullScreenKind::Interstitial:
            eng::MaxSdk::LoadInterstitial(s.id);
            break;
        case FullScreenKind::Rewarded:
            eng::MaxSdk::LoadRewardedAd(s.id);
            break;
        case FullScreenKind::AppOpen:
            eng::MaxSdk::LoadAppOpenAd(s.id);
            break;
    }
}

bool CustomAppLovin::Ready(FullScreenKind kind) const {
    const std::string& unit = slots[kind].id;
    if (unit.empty()) return false;
    switch (kind) {
        case FullScreenKind::Interstitial:
            return eng::MaxSdk::IsInterstitialReady(unit);
        case FullScreenKind::Rewarded:
            return eng::MaxSdk::IsRewardedAdReady(unit);
        case FullScreenKind::AppOpen:
            return eng::MaxSdk::IsAppOpenAdReady(unit);
    }
    return false;
}

// True while the SDK is working on a load or while a delayed retry waits under reloadName.
// OnLoadFailed clears loading before the retry starts, so the second test covers that gap. The
// show paths check this to avoid starting a second load.
bool CustomAppLovin::LoadPending(FullScreenKind kind) const {
    const FullScreenSlot& s = slots[kind];
    return s.loading || IsInvoking(s.reloadName);
}

void CustomAppLovin::OnLoaded(FullScreenKind kind, const std::string& unit,
                              const eng::MaxAdInfo& info) {
    FullScreenSlot& s = slots[kind];
    // Notifications are shared by all units of the format; those for another unit must not touch
    // this slot.
    if (unit != s.id) return;
    s.loading = false;
    DebugLine(Name() + kLoadedLine[int(kind)]);
    // A success ends the run of failures, so the next failure starts again from the shortest
    // delay.
    s.retry = 0;
    s.adSource = info.NetworkName;
    Report(s.type, AdStep::Loaded);
}

// Reports the failure, then schedules another Load or gives up. The first debug lines print the
// count before it is raised, so a first failure logs retry 0 and then, if a retry is left, MAX
// RETRY 1. By the formula in FullScreenSlot.h, an addition of 0 and a factor of 1 give delays of
// 2, 4, 8 and so on up to 64.
void CustomAppLovin::OnLoadFailed(FullScreenKind kind, const std::string& unit,
                                  const eng::MaxErrorInfo& error) {
    FullScreenSlot& s = slots[kind];
    if (unit != s.id) return;
    s.loading = false;
    DebugLine(Name() + " " + kFailedName[int(kind)] + " failed to load " +
              eng::ToString(error.Code) + " " + error.Message);
    DebugLine(std::string("MAX ") + kFailedName[int(kind)] + " Load Failed, Retry Number [" +
              std::to_string(s.retry) + "]");
    eng::Guard("AppLovin load failed", [this, &s, &error] {
        AdEventData e = Event(s.type, AdStep::LoadFailed);
        e.AdErrorMessage = Advertisements::ConvertErrorMessage(error.Message);
        ReportToMediator(s.type, AdStep::LoadFailed, e);
    });
    // None left: rests until the application regains focus.
    if (!s.CountRetry(maxRetryCount, waitAdditionRetryLoadAd, float(reloadInterval))) return;
    DebugLine(std::string("MAX RETRY ") + kRetryName[int(kind)] + " " + std::to_string(s.retry));
    // The call is registered under reloadName, the name LoadPending looks for.
    Invoke(s.reloadName, s.reloadTime, [this, kind] { Load(kind); });
}

}  // namespace VelaToolKit
