#pragma once
// The facade's working part: starts the mediator once the remote
// configuration is fetched, serves the screens' requests through it, reports
// every ad step of the mediator to analytics, restores sound after full-screen
// ads and keeps the stored view counters.
#include <functional>
#include <memory>
#include <string>

#include "ads/AdPaidData.h"
#include "services/AdEventData.h"
#include "services/AdsTrackingEvent.h"

class OrvoAdsController : public std::enable_shared_from_this<OrvoAdsController> {
  public:
    // Placements of the last request of each kind, and the reward type of the
    // last rewarded request; the completion step reads them.
    std::string positionVD = "start_game";
    std::string positionIT = "start_game";
    std::string positionApp = "start_game";
    std::string rewardType;

    ~OrvoAdsController();

    // Subscribes the reports to the mediator's events, then starts it.
    void InItAds();
    void ShowInterstitial(std::function<void()> onClosed, const std::string& position);
    void ShowRewardedVideo(std::function<void()> onReward, const std::string& position,
                           const std::string& rewardType);
    void ShowAppOpen(std::function<void()> onClosed, const std::string& position);
    void ShawBanner();
    void ShowBannerCollap();
    void HideBanner();

    // After every rewarded video: sound back; when completed, "ad_video_reward".
    void CompleteMethod(bool completed);
    static std::string GetNameScene();

    // The mediator's events, each reported to analytics under its family's kind.
    void InitAdEvents();
    void OnInterClosed(const AdEventData& data);
    void OnRewardedClosed(const AdEventData& data);
    void HandlePaidImpress(const std::string& network, const std::string& adType,
                           const AdPaidData& data);

  private:
    static void Report(VelaToolKit::AdsTrackingEvent kind, const AdEventData& data);
    bool subscribed_ = false;
};
