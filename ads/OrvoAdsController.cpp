/*
 * Sits between the game's screens and the ad mediator. Show requests note their placement and pass
 * on to Advertisements; in return, the mediator's events come back through the subscriptions made
 * in InitAdEvents and end in Report. Interstitial and rewarded closes take a longer path that also
 * restores sound and advances the stored counters. InItAds subscribes before it starts the
 * mediator, so that steps raised during start-up are reported too.
 */
#include "ads/OrvoAdsController.h"

#include <utility>
#include <vector>

#include "ads/Advertisements.h"
#include "foundation/Data.h"
#include "foundation/SceneUi.h"
#include "foundation/SoundController.h"
#include "platform/Guard.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "services/ValueText.h"
#include "services/VelaAnalytics.h"

using VelaToolKit::AdsTrackingEvent;

namespace {

// Does nothing when no sound controller exists, so the close handlers can call it at any time.
void SoundBack() {
    if (SoundController* sound = SoundController::instance.get()) sound->SetOnVolume();
}

}  // namespace

// Handlers are registered with this object as their owner, and several capture it, so they must
// not outlive it. The list has to name the same events as InitAdEvents: an event added there and
// forgotten here would keep a handler to a destroyed object. Nothing is removed if no subscription
// was made or the mediator is already gone.
OrvoAdsController::~OrvoAdsController() {
    if (!subscribed_) return;
    Advertisements* ads = Advertisements::instance.get();
    if (!ads) return;
    for (Advertisements::AdEvent* e :
         {&ads->OnBannerCallLoad,     &ads->OnBannerRequest,    &ads->OnBannerLoaded,
          &ads->OnBannerLoadFailed,   &ads->OnBannerCallShow,   &ads->OnBannerFailed,
          &ads->OnBannerClicked,      &ads->OnBannerOpen,       &ads->OnBannerPaid,
          &ads->OnBannerShow,         &ads->OnBannerHide,       &ads->OnInterCallLoad,
          &ads->OnInterRequest,       &ads->OnInterLoaded,      &ads->OnInterLoadFailed,
          &ads->OnInterCallShow,      &ads->OnInterOpen,        &ads->OnInterShowFailed,
          &ads->OnInterClicked,       &ads->OnInterClosed,      &ads->OnInterPaid,
          &ads->OnRewardedCallLoad,   &ads->OnRewardedRequest,  &ads->OnRewardedLoaded,
          &ads->OnRewardedLoadFailed, &ads->OnRewardedCallShow, &ads->OnRewardedOpen,
          &ads->OnRewardedShowFailed, &ads->OnRewardedClicked,  &ads->OnRewardedClosed,
          &ads->OnRewardedPaid,       &ads->OnRewardedRecieve,  &ads->OnAppOpenCallLoad,
          &ads->OnAppOpenRequest,     &ads->OnAppOpenLoaded,    &ads->OnAppOpenLoadFailed,
          &ads->OnAppOpenCallShow,    &ads->OnAppOpenOpen,      &ads->OnAppOpenShowFailed,
          &ads->OnAppOpenClicked,     &ads->OnAppOpenClosed,    &ads->OnAppOpenPaid,
          &ads->OnNativeCallLoad,     &ads->OnNativenRequest,   &ads->OnNativeLoaded,
          &ads->OnNativeLoadFailed,   &ads->OnNativeCallShow,   &ads->OnNativeOpen,
          &ads->OnNativeShowFailed,   &ads->OnNativeClicked})
        e->Remove(this);
    // OnPaid stands apart because its handlers take a network, an ad type and a paid record, so it
    // doesn't fit the AdEvent list.
    ads->OnPaid.Remove(this);
}

void OrvoAdsController::InItAds() {
    InitAdEvents();
    Advertisements::Instance()->Initialize();
}

void OrvoAdsController::InitAdEvents() {
    // One subscription per run, even if asked again.
    if (subscribed_) return;
    // Set before the handlers are added, so a repeated call can't double every report and counter
    // step.
    subscribed_ = true;
    Advertisements* ads = Advertisements::Instance();
    // Binds one event to one analytics kind. The handler captures just the kind, as Report is
    // static; this is passed as the owner, by which the destructor removes it.
    auto report = [this](Advertisements::AdEvent& event, AdsTrackingEvent kind) {
        event.Add([kind](const AdEventData& d) { Report(kind, d); }, this);
    };
    for (Advertisements::AdEvent* e :
         {&ads->OnBannerCallLoad, &ads->OnBannerRequest, &ads->OnBannerLoaded,
          &ads->OnBannerLoadFailed, &ads->OnBannerCallShow, &ads->OnBannerFailed,
          &ads->OnBannerClicked, &ads->OnBannerOpen, &ads->OnBannerPaid, &ads->OnBannerShow,
          &ads->OnBannerHide})
        report(*e, AdsTrackingEvent::ad_banner);

    for (Advertisements::AdEvent* e :
         {&ads->OnInterCallLoad, &ads->OnInterRequest, &ads->OnInterLoaded, &ads->OnInterLoadFailed,
          &ads->OnInterCallShow, &ads->OnInterOpen, &ads->OnInterShowFailed, &ads->OnInterClicked})
        report(*e, AdsTrackingEvent::ad_inter);
    // The close has its own handler in place of the plain report. OnInterClosed calls Report
    // itself, so adding this event to the list above would send the close twice.
    ads->OnInterClosed.Add([this](const AdEventData& d) { OnInterClosed(d); }, this);
    report(ads->OnInterPaid, AdsTrackingEvent::ad_inter);

    for (Advertisements::AdEvent* e :
         {&ads->OnRewardedCallLoad, &ads->OnRewardedRequest, &ads->OnRewardedLoaded,
          &ads->OnRewardedLoadFailed, &ads->OnRewardedCallShow, &ads->OnRewardedOpen,
          &ads->OnRewardedShowFailed, &ads->OnRewardedClicked})
        report(*e, AdsTrackingEvent::ad_reward);
    // As with the interstitial, OnRewardedClosed sends the report itself. It runs for the close as
    // such, whether or not a reward was earned; the reward is settled in CompleteMethod.
    ads->OnRewardedClosed.Add([this](const AdEventData& d) { OnRewardedClosed(d); }, this);
    report(ads->OnRewardedPaid, AdsTrackingEvent::ad_reward);
    report(ads->OnRewardedRecieve, AdsTrackingEvent::ad_reward);

    // The app-open close is in the plain list, so it is reported but moves none of the stored
    // counters.
    for (Advertisements::AdEvent* e :
         {&ads->OnAppOpenCallLoad, &ads->OnAppOpenRequest, &ads->OnAppOpenLoaded,
          &ads->OnAppOpenLoadFailed, &ads->OnAppOpenCallShow, &ads->OnAppOpenOpen,
          &ads->OnAppOpenShowFailed, &ads->OnAppOpenClicked, &ads->OnAppOpenClosed,
          &ads->OnAppOpenPaid})
        report(*e, AdsTrackingEvent::ad_open);

    for (Advertisements::AdEvent* e :
         {&ads->OnNativeCallLoad, &ads->OnNativenRequest, &ads->OnNativeLoaded,
          &ads->OnNativeLoadFailed, &ads->OnNativeCallShow, &ads->OnNativeOpen,
          &ads->OnNativeShowFailed, &ads->OnNativeClicked})
        report(*e, AdsTrackingEvent::ad_native);

    ads->OnPaid.Add([this](const std::string& network, const std::string& adType,
                           const AdPaidData& d) { HandlePaidImpress(network, adType, d); },
                    this);
}

void OrvoAdsController::Report(AdsTrackingEvent kind, const AdEventData& data) {
    // The report is dropped when there is no analytics object.
    if (VelaAnalytics* analytics = VelaAnalytics::Instance()) analytics->ADSEvent(kind, data);
}

void OrvoAdsController::OnInterClosed(const AdEventData& data) {
    SoundBack();
    VelaAnalytics* analytics = VelaAnalytics::Instance();
    // The counters advance even without analytics, so the stored totals don't depend on it. Each
    // is stored first and then read back for the campaign call: a stored 4 becomes 5, and 5 is
    // what is sent.
    Data::SetCountInter(Data::CountInter() + 1);
    if (analytics) analytics->CampaignAdInterView(Data::CountInter());
    Data::SetCountTotalAds(Data::CountTotalAds() + 1);
    if (analytics) analytics->CampaignAdTotalView(Data::CountTotalAds());
    Report(AdsTrackingEvent::ad_inter, data);
    eng::Log::Info("==> Interstitial Closed");
}

void OrvoAdsController::OnRewardedClosed(const AdEventData& data) {
    SoundBack();
    VelaAnalytics* analytics = VelaAnalytics::Instance();
    // Same order as for interstitials, with the video counter. The total is shared by both kinds:
    // one interstitial close and one rewarded close add 1 to each own counter and 2 to the total.
    Data::SetCountVideo(Data::CountVideo() + 1);
    if (analytics) analytics->CampaignAdVideoView(Data::CountVideo());
    Data::SetCountTotalAds(Data::CountTotalAds() + 1);
    if (analytics) analytics->CampaignAdTotalView(Data::CountTotalAds());
    Report(AdsTrackingEvent::ad_reward, data);
}

void OrvoAdsController::HandlePaidImpress(const std::string& network, const std::string& adType,
                                          const AdPaidData& data) {
    // Writes a log line and sends nothing to analytics; the Paid events of the banner,
    // interstitial, rewarded and app-open families are reported through their own subscriptions.
    eng::Log::Info("==> Paid Event " + network + " " + adType + " " +
                   VelaToolKit::ValueText::Double(data.MicroValue));
}

void OrvoAdsController::ShowInterstitial(std::function<void()> onClosed,
                                         const std::string& position) {
    positionIT = position;
    Advertisements::Instance()->ShowInterstitial(position, std::move(onClosed));
}

void OrvoAdsController::ShowRewardedVideo(std::function<void()> onReward,
                                          const std::string& position,
                                          const std::string& rewardTypeValue) {
    // Both are stored before the availability check, so they describe the last request even when
    // no video could be shown. CompleteMethod reads them after the video.
    positionVD = position;
    rewardType = rewardTypeValue;
    Advertisements* ads = Advertisements::Instance();
    if (ads->IsRewardVideoAvailable()) {
        // The video can outlast this object, so the callback holds a weak pointer; the reward is
        // still granted when the controller is gone. The object must be owned by a shared_ptr, or
        // the lock fails and CompleteMethod is skipped.
        std::weak_ptr<OrvoAdsController> weak = weak_from_this();
        ads->ShowRewardedVideo(position, [weak, onReward = std::move(onReward)](bool completed) {
            // Runs before onReward, since the caller's code may ask for another video and so
            // overwrite positionVD and rewardType before they are logged.
            if (auto self = weak.lock()) self->CompleteMethod(completed);
            if (completed && onReward) onReward();
        });
        return;
    }
    eng::Log::Info("name scence = " + GetNameScene());
    // No video is available: onReward is dropped uncalled and the active scene, if it has a
    // controller, opens its error popup. The guard keeps a failing popup from reaching the caller.
    eng::Guard("AdsController: error popup", [] {
        if (SceneUi* ui = SceneUi::ForActiveScene()) ui->OpenPopupError();
    });
}

void OrvoAdsController::ShowAppOpen(std::function<void()> onClosed, const std::string& position) {
    positionApp = position;
    Advertisements::Instance()->ShowAppOpenAdWithNoConditions(position, std::move(onClosed));
}

void OrvoAdsController::ShawBanner() {
    Advertisements::Instance()->ShowBanner();
}

void OrvoAdsController::ShowBannerCollap() {
    Advertisements::Instance()->ShowBannerCollap();
}

void OrvoAdsController::HideBanner() {
    Advertisements::Instance()->HideBanner();
}

void OrvoAdsController::CompleteMethod(bool completed) {
    SoundBack();
    // Sound comes back either way; an unfinished video logs no reward.
    if (!completed) return;
    if (VelaAnalytics* analytics = VelaAnalytics::Instance())
        analytics->LogEvent("ad_video_reward",
                            VelaToolKit::TextParams{{"ad_video_position", positionVD},
                                                    {"ad_video_rewardType", rewardType}});
    eng::Log::Info("Earn Reward");
}

std::string OrvoAdsController::GetNameScene() {
    return eng::SceneManager::ActiveSceneName();
}
