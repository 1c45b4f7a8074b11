// Full-screen serving: the remove-ads gate, availability, the choice of a
// network, pacing on game time, the loading overlay before a show, the
// app-open ad on resume, the waits while the game loads, manual loading and
// the no-video toast.
#include <utility>

#include "ads/Advertisements.h"
#include "ads/VelaCommonPopupLoading.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "services/ToastNoVideo.h"
#include "services/VelaCommon.h"
#include "services/VelaCommonCanvas.h"

using VelaToolKit::ICustomAds;
using VelaToolKit::SupportedAdvertisers;

namespace {

// The flag is stored on the device under this key; with another string, players who had ads
// removed would see them again.
constexpr const char* kRemoveAdsKey = "RemoveAds";
// Given to callbacks that expect an advertiser name when no network took part.
constexpr const char* kNoAdvertiser = "Unknown";
constexpr float kOverlayTimeOut = 20;  // real seconds

// The show timestamps come from here, and the pacing checks read the same game clock, so the two
// can be subtracted.
float Now() {
    return static_cast<float>(eng::Time::time());
}

// Adapters call their continuation unconditionally; an empty one must not throw.
Advertisements::Closed Safe(Advertisements::Closed closed) {
    // The lambda itself always counts as a filled function, whatever it captured, so an adapter
    // can call it without a test.
    return [closed = std::move(closed)] {
        if (closed) closed();
    };
}

}  // namespace

// ---- gate and availability ----

bool Advertisements::CanShowAds() {
    // A missing key and a stored 0 both allow ads; any other stored number blocks them. Rewarded
    // videos do not ask this gate.
    return !(eng::PlayerPrefs::HasKey(kRemoveAdsKey) &&
             eng::PlayerPrefs::GetInt(kRemoveAdsKey, 0) != 0);
}

// The flag is written first, so anything that asks CanShowAds during the steps below already gets
// the new answer.
void Advertisements::RemoveAds(bool remove) {
    eng::PlayerPrefs::SetInt(kRemoveAdsKey, remove ? 1 : 0);
    // Allowing ads again only changes the flag; banners and MRECs are not brought back here.
    if (!remove) return;
    DestroyBanner();
    // Every network is told, so there is no need to know which one holds the MREC. Each entry must
    // have a script, as it is used without a test.
    for (const Advertiser& a : allAdvertisers) a.advertiserScript->DestroyMrec();
    // Keeps AfterFullScreenShow from hiding an MREC that has just been destroyed.
    isShowingMrec = false;
    OnRemoveAdsSuccess();
}

// Answers for the gate and for a ready network, not for pacing; a show may still be refused by
// CanShowInterstitial.
bool Advertisements::IsInterstitialAvailable() {
    return CanShowAds() && Choose(interstitialAdvertisers, SupportedAdTypes::Interstitial);
}

// Leaves out CanShowAds on purpose of the rule above: a player who removed ads can still watch a
// video for a reward.
bool Advertisements::IsRewardVideoAvailable() {
    return Choose(rewardedAdvertisers, SupportedAdTypes::Rewarded) != nullptr;
}

bool Advertisements::IsAppOpenAvailable() {
    return CanShowAds() && Choose(appOpenAdvertisers, SupportedAdTypes::AppOpen);
}

// Asks neither the gate nor the pacing, and gives null when no network is ready.
ICustomAds* Advertisements::GetInterstitialAdvertiser() {
    return UseOrder(interstitialAdvertisers, SupportedAdTypes::Interstitial);
}

ICustomAds* Advertisements::UseOrder(const std::vector<Advertiser>& waterfall,
                                     SupportedAdTypes kind) {
    const Advertiser* a = Choose(waterfall, kind);
    return a ? a->advertiserScript : nullptr;
}

// Walks the list in order and returns the first network that can serve the kind, so the order of
// the vector is the priority. With two networks where only the second is ready, the second is
// returned. The pointer leads into the caller's vector and holds only until that vector changes.
const Advertiser* Advertisements::Choose(const std::vector<Advertiser>& waterfall,
                                         SupportedAdTypes kind) const {
    for (const Advertiser& a : waterfall) {
        ICustomAds* s = a.advertiserScript;
        bool take = false;
        switch (kind) {
            case SupportedAdTypes::Interstitial:
                take = s->IsInterstitialAvailable();
                break;
            case SupportedAdTypes::Rewarded:
                take = s->IsRewardVideoAvailable();
                break;
            case SupportedAdTypes::AppOpen:
                take = s->IsAppOpenAvailable();
                break;
            case SupportedAdTypes::Banner:
                // A network whose banner was already used is passed over, so the next one in the
                // list gets its turn.
                take = s->IsBannerAvailable() && !s->BannerAlreadyUsed();
                break;
            case SupportedAdTypes::Native:
                // Native and MREC are tied to one network each, Admob here and AppLovin below;
                // they are picked by name without asking whether an ad is ready.
                take = a.advertiser == SupportedAdvertisers::Admob;
                break;
            case SupportedAdTypes::MREC:
                take = a.advertiser == SupportedAdvertisers::AppLovin;
                break;
            case SupportedAdTypes::None:
                break;
        }
        if (take) return &a;
    }
    return nullptr;
}

// Matches by name only; the callers test availability themselves before they use the result.
const Advertiser* Advertisements::FirstOf(const std::vector<Advertiser>& waterfall,
                                          SupportedAdvertisers advertiser) const {
    for (const Advertiser& a : waterfall)
        if (a.advertiser == advertiser) return &a;
    return nullptr;
}

// ---- interstitial ----

void Advertisements::StartInterstitial(const Advertiser& network, const std::string& position,
                                       std::function<void(ICustomAds*)> show) {
    // Must be set before the show, because Report copies it into each interstitial report.
    positionShowInterstitial = position;
    // Stamped at the request, not when the ad appears, so the pacing interval already runs during
    // the overlay wait and a second request in that time is measured against it.
    timeShowInterstitial = Now();
    // The script pointer is copied out because the lambda runs after the wait, when the network
    // reference may no longer be valid.
    ICustomAds* script = network.advertiserScript;
    StartDelayedShow(SupportedAdTypes::Interstitial,
                     [script, show = std::move(show)] { show(script); });
}

void Advertisements::ShowInterstitial(const std::string& position, Closed closed) {
    if (!debugMode && CanShowAds() && CanShowInterstitial()) {
        if (const Advertiser* a = Choose(interstitialAdvertisers, SupportedAdTypes::Interstitial)) {
            DebugLine("Interstitial loaded from " + ToString(a->advertiser));
            // The callback is moved only on this branch, which returns; on every other path it is
            // still intact for the call at the end.
            StartInterstitial(*a, position, [closed = Safe(std::move(closed))](ICustomAds* s) {
                s->ShowInterstitial(closed);
            });
            return;
        }
    }
    if (closed) closed();
}

void Advertisements::ShowInterstitial(const std::string& position, ClosedWithAdvertiser closed) {
    if (!debugMode && CanShowAds() && CanShowInterstitial()) {
        if (const Advertiser* a = Choose(interstitialAdvertisers, SupportedAdTypes::Interstitial)) {
            DebugLine("Interstitial loaded from " + ToString(a->advertiser));
            // Does for the callback with a name what Safe does for the plain one.
            ClosedWithAdvertiser safe = [closed = std::move(closed)](std::string name) {
                if (closed) closed(std::move(name));
            };
            StartInterstitial(*a, position, [safe](ICustomAds* s) { s->ShowInterstitial(safe); });
            return;
        }
    }
    // No ready network answers like a failed gate, so the caller goes on.
    if (closed) closed(kNoAdvertiser);
}

void Advertisements::ShowInterstitial(SupportedAdvertisers advertiser, const std::string& position,
                                      Closed closed) {
    // A refusal by the gates answers at once, without trying any network.
    if (debugMode || !CanShowAds() || !CanShowInterstitial()) {
        if (closed) closed();
        return;
    }
    const Advertiser* a = FirstOf(interstitialAdvertisers, advertiser);
    if (a && a->advertiserScript->IsInterstitialAvailable()) {
        DebugLine(ToString(advertiser) + " is available");
        StartInterstitial(*a, position, [closed = Safe(std::move(closed))](ICustomAds* s) {
            s->ShowInterstitial(closed);
        });
        return;
    }
    DebugLine(ToString(advertiser) + " is NOT available");
    // Falls back to any ready network. The gates are checked again there, and if none is ready the
    // callback still runs.
    ShowInterstitial(position, std::move(closed));
}

// The same as the plain show but without CanShowInterstitial, so it can run during the first
// seconds of the game. It still stamps timeShowInterstitial and so delays the shows that follow.
void Advertisements::ShowInterstitialWhenLoading(const std::string& position, Closed closed) {
    if (!debugMode && CanShowAds()) {
        if (const Advertiser* a = Choose(interstitialAdvertisers, SupportedAdTypes::Interstitial)) {
            DebugLine("Interstitial loaded from " + ToString(a->advertiser));
            StartInterstitial(*a, position, [closed = Safe(std::move(closed))](ICustomAds* s) {
                s->ShowInterstitial(closed);
            });
            return;
        }
    }
    if (closed) closed();
}

// ---- rewarded ----

void Advertisements::StartRewarded(const Advertiser& network, const std::string& position,
                                   std::function<void(ICustomAds*)> show) {
    positionShowRewarded = position;
    // Both pacing checks read this, so a rewarded video also pushes back the next interstitial and
    // app-open ad.
    timeShowRewarded = Now();
    ICustomAds* script = network.advertiserScript;
    StartDelayedShow(SupportedAdTypes::Rewarded,
                     [script, show = std::move(show)] { show(script); });
}

void Advertisements::ShowRewardedVideo(const std::string& position, Completed complete) {
    if (debugMode || rewardedAdvertisers.empty()) {
        // The reward is granted without a video.
        if (complete) complete(true);
        return;
    }
    // The flag is set by DelayedShow while its overlay wait runs. It keeps a second tap from
    // starting a second video; the first request goes on with its own callback.
    if (rewardedWaiting_) {
        DebugLine("Rewarded video already waiting to show");
        return;
    }
    const Advertiser* a = Choose(rewardedAdvertisers, SupportedAdTypes::Rewarded);
    if (!a) return;
    DebugLine("Rewarded video loaded from " + ToString(a->advertiser));
    Completed safe = [complete = std::move(complete)](bool done) {
        if (complete) complete(done);
    };
    StartRewarded(*a, position, [safe](ICustomAds* s) { s->ShowRewardVideo(safe); });
}

void Advertisements::ShowRewardedVideo(const std::string& position,
                                       CompletedWithAdvertiser complete) {
    if (debugMode || rewardedAdvertisers.empty()) {
        // Reward granted without a video, with kNoAdvertiser standing in for the network name.
        if (complete) complete(true, kNoAdvertiser);
        return;
    }
    if (rewardedWaiting_) {
        DebugLine("Rewarded video already waiting to show");
        return;
    }
    const Advertiser* a = Choose(rewardedAdvertisers, SupportedAdTypes::Rewarded);
    if (!a) return;
    DebugLine("Rewarded video loaded from " + ToString(a->advertiser));
    CompletedWithAdvertiser safe = [complete = std::move(complete)](bool done, std::string name) {
        if (complete) complete(done, std::move(name));
    };
    StartRewarded(*a, position, [safe](ICustomAds* s) { s->ShowRewardVideo(safe); });
}

void Advertisements::ShowRewardedVideo(SupportedAdvertisers advertiser, const std::string& position,
                                       Completed complete) {
    if (debugMode) {
        if (complete) complete(true);
        return;
    }
    // With an empty list this finds nothing, and the fallback at the end then grants the reward as
    // the plain overload does.
    const Advertiser* a = FirstOf(rewardedAdvertisers, advertiser);
    if (a && a->advertiserScript->IsRewardVideoAvailable()) {
        DebugLine(ToString(advertiser) + " is available");
        // Tested only once the wanted network is ready; on the fallback path the other overload
        // makes the same test.
        if (rewardedWaiting_) {
            DebugLine("Rewarded video already waiting to show");
            return;
        }
        Completed safe = [complete = std::move(complete)](bool done) {
            if (complete) complete(done);
        };
        StartRewarded(*a, position, [safe](ICustomAds* s) { s->ShowRewardVideo(safe); });
        return;
    }
    DebugLine(ToString(advertiser) + " is NOT available");
    ShowRewardedVideo(position, std::move(complete));
}

// ---- app-open ----

void Advertisements::ShowAppOpenNow(const std::string& position, Closed closed) {
    // Shows without the overlay wait, so it carries out the closing steps of DelayedShow itself:
    // the show, AfterFullScreenShow, then OnAdShow. Pacing is left to the caller.
    if (!debugMode && CanShowAds()) {
        if (const Advertiser* a = Choose(appOpenAdvertisers, SupportedAdTypes::AppOpen)) {
            DebugLine("App Open Show from " + ToString(a->advertiser));
            // Placement and time are set before the adapter is called, so a report raised from
            // inside that call is already stamped correctly.
            positionShowAppOpen = position;
            timeShowAppOpen = Now();
            a->advertiserScript->ShowAppOpenAd(Safe(std::move(closed)));
            AfterFullScreenShow(SupportedAdTypes::AppOpen);
            OnAdShow(SupportedAdTypes::AppOpen);
            return;
        }
    }
    if (closed) closed();
}

void Advertisements::ShowAppOpenAdWithNoConditions(const std::string& position, Closed closed) {
    ShowAppOpenNow(position, std::move(closed));
}

void Advertisements::ShowAppOpenWhenLoading(const std::string& position, Closed closed) {
    ShowAppOpenNow(position, std::move(closed));
}

void Advertisements::ShowAppOpenAdWithConditions(const std::string& position, Closed closed) {
    // The only one of these wrappers that asks for pacing; when it is too early the callback runs
    // at once and the caller goes on.
    if (!CanShowOpenAd()) {
        if (closed) closed();
        return;
    }
    ShowAppOpenNow(position, std::move(closed));
}

// The variant with the overlay and without a callback. It does not check pacing, so a caller that
// wants it must ask CanShowOpenAd first, as OnApplicationPause does.
void Advertisements::ShowAppOpenAd(const std::string& position) {
    if (debugMode || !CanShowAds()) return;
    positionShowAppOpen = position;
    const Advertiser* a = Choose(appOpenAdvertisers, SupportedAdTypes::AppOpen);
    if (!a) return;
    DebugLine("App Open Show from " + ToString(a->advertiser));
    timeShowAppOpen = Now();
    ICustomAds* script = a->advertiserScript;
    StartDelayedShow(SupportedAdTypes::AppOpen, [script] { script->ShowAppOpenAd(); });
}

// ---- the delayed show ----

void Advertisements::StartDelayedShow(SupportedAdTypes kind, std::function<void()> show) {
    StartCoroutine(DelayedShow(kind, std::move(show)));
}

// Both parameters are taken by value so that they live in the coroutine's frame; a reference could
// dangle once the wait has suspended it. The overlay is left up at the end, and the Open or
// ShowFailed report takes it away.
eng::Routine Advertisements::DelayedShow(SupportedAdTypes kind, std::function<void()> show) {
    // With the setting off there is no overlay and no wait, and rewardedWaiting_ is never set.
    if (enableLoadingShow) {
        if (auto* overlay = VelaToolKit::VelaCommonPopupLoading::Get())
            overlay->ShowLoading(true, kOverlayTimeOut);
        const bool rewarded = kind == SupportedAdTypes::Rewarded;
        if (rewarded) rewardedWaiting_ = true;
        // Counted in real time, so the wait does not depend on how fast game time runs.
        co_await eng::WaitRealSeconds(timeLoadingShow);
        // Cleared before the show, so the flag covers the wait alone and not the video.
        if (rewarded) rewardedWaiting_ = false;
    }
    show();
    // Banner and MREC are hidden only after the show has been asked for, and OnAdShow listeners
    // run after that.
    AfterFullScreenShow(kind);
    OnAdShow(kind);
}

// Each full-screen kind has its own setting for the banner; for any other kind the banner stays.
// Report calls BannerBack when the show closes or fails.
void Advertisements::AfterFullScreenShow(SupportedAdTypes kind) {
    const bool hideBanner =
        (kind == SupportedAdTypes::Interstitial && hideBannerWhenShowInterstitial) ||
        (kind == SupportedAdTypes::Rewarded && hideBannerWhenShowRewarded) ||
        (kind == SupportedAdTypes::AppOpen && hideBannerWhenShowAppOpen);
    if (hideBanner) HideBanner();
    if (!isShowingMrec) return;
    // App-open has its own way of hiding the MREC; interstitial and rewarded share the other.
    if (kind == SupportedAdTypes::AppOpen)
        HideMrecForAppOpen();
    else
        HideMrec();
}

// ---- pacing ----

bool Advertisements::CanShowInterstitial() {
    const double now = eng::Time::time();
    // The comparison is strict: with an interval of 30, a request at exactly 30 seconds is still
    // refused.
    if (!(now > intervalInterstitialFromStart)) return false;
    // Three zeros mean that no full-screen ad has been stamped yet. Without this line the first ad
    // would be measured from time 0: at 20 seconds, with a gap of 30, it would be refused although
    // nothing had been shown.
    if (timeShowAppOpen == 0 && timeShowInterstitial == 0 && timeShowRewarded == 0) return true;
    // All three gaps must have passed, and here the limit itself counts as passed. With an
    // interstitial stamped at 100 and a gap of 30, 129 is refused and 130 is allowed if the other
    // two agree.
    return now - timeShowAppOpen >= intervalBetweenInterstitialAppOpen &&
           now - timeShowInterstitial >= intervalBetweenInterstitial &&
           now - timeShowRewarded >= intervalBetweenInterstitialRewarded;
}

// The same rule as CanShowInterstitial with its own set of intervals, so the two kinds can be
// tuned apart.
bool Advertisements::CanShowOpenAd() {
    const double now = eng::Time::time();
    if (!(now > intervalAppOpenFromStart)) return false;
    if (timeShowAppOpen == 0 && timeShowInterstitial == 0 && timeShowRewarded == 0) return true;
    return now - timeShowAppOpen >= intervalBetweenAppOpen &&
           now - timeShowInterstitial >= intervalBetweenAppOpenInterstitial &&
           now - timeShowRewarded >= intervalBetweenAppOpenRewarded;
}

// Stamps the time without showing an ad, so both pacing checks behave as if an app-open ad had
// just been shown.
void Advertisements::SkipTimeAppOpen() {
    timeShowAppOpen = Now();
}

// ---- resume ----

void Advertisements::OnApplicationPause(bool paused) {
    // Only the return to the game goes on; the call made when it is paused stops here.
    if (paused || disableAutoShowAppOpenWhenAppPause) return;
    // Pacing has to be asked here because ShowAppOpenAd does not check it.
    if (CanShowAds() && CanShowOpenAd() && IsAppOpenAvailable()) ShowAppOpenAd("aoa_resume");
}

// ---- waits while loading ----

void Advertisements::ShowAppOpenWhenLoading(Closed completed) {
    // With ads removed there is nothing to wait for, so loading goes on at once.
    if (!CanShowAds()) {
        if (completed) completed();
        return;
    }
    StartCoroutine(AppOpenLoadingWait(std::move(completed)));
}

eng::Routine Advertisements::AppOpenLoadingWait(Closed completed) {
    // The tick and the flag are members, so a second call continues the same time budget instead
    // of starting over, and one successful wait ends later ones. With a limit of 5 and steps of
    // 0.1 there are about 50 checks.
    while (tickWaitOpenAdWhenLoading < intervalAppOpenFromStart && !isShowedAppOpenWhenLoading) {
        co_await eng::WaitSeconds(0.1f);
        if (IsAppOpenAvailable()) {
            // Set before the show, so another wait running at the same time stops at its next loop
            // test.
            isShowedAppOpenWhenLoading = true;
            ShowAppOpenWhenLoading("aoa_open", std::move(completed));
            // Leaves here because the callback has been moved into the show, which now has the
            // duty to call it.
            co_return;
        }
        tickWaitOpenAdWhenLoading += 0.1f;
    }
    // Reached when time runs out or an earlier wait already showed the ad, so loading is not held
    // up.
    if (completed) completed();
}

void Advertisements::ShowInterstitialWhenLoading(Closed completed) {
    StartCoroutine(InterLoadingWait(std::move(completed)));
}

eng::Routine Advertisements::InterLoadingWait(Closed completed) {
    // Has its own tick and flag, but the limit is the same intervalAppOpenFromStart as in the
    // app-open wait.
    while (tickWaitInterWhenLoading < intervalAppOpenFromStart && !isShowedInterWhenLoading) {
        co_await eng::WaitSeconds(0.1f);
        if (IsInterstitialAvailable()) {
            isShowedInterWhenLoading = true;
            // Uses the overload with a position, which skips pacing; the paced one could refuse
            // this early in the game.
            ShowInterstitialWhenLoading("loading", std::move(completed));
            co_return;
        }
        tickWaitInterWhenLoading += 0.1f;
    }
    if (completed) completed();
}

// ---- other ----

void Advertisements::LoadAdsManual() {
    // Set before the event and kept afterwards, so a listener can read it during the call and
    // later code can still see that loading was asked for.
    manualLoadAsked = true;
    ActionLoadAdManual();
}

void Advertisements::ShowToastNoVideo() {
    StartCoroutine(ToastRoutine());
}

eng::Routine Advertisements::ToastRoutine() {
    co_await eng::WaitSeconds(0.02f);
    // Looked up after the wait, so the canvas is the one present now; without a canvas or a toast
    // the routine just ends.
    VelaCommonCanvas* ui = VelaCommon::UI();
    ToastNoVideo* toast = ui ? ui->goToastNoVideo.get() : nullptr;
    if (!toast) co_return;
    // Off and on again restarts a toast that is still fading.
    toast->gameObject()->SetActive(false);
    toast->gameObject()->SetActive(true);
    // Called once the object is active again, so the text starts on a freshly enabled toast.
    toast->StartShow("Video is not ready yet");
}
