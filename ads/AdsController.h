#pragma once
// The game's ad facade, on the "Start" scene and kept for the whole run. Every
// screen asks it for a rewarded video (the reward runs only after a video that
// earned it; with none ready the active scene's error popup opens), for an
// interstitial (the continuation always runs), for the start-up app-open ad
// and for banners. Each operation forwards to the OrvoAdsController it owns.
// Screens reach it through the game's host (foundation/GameHost), which this
// folder publishes at start.
#include <functional>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

class OrvoAdsController;

class AdsController : public eng::Behaviour {
  public:
    static eng::Ref<AdsController> instance;
    std::shared_ptr<OrvoAdsController> ads;  // made when the first copy wakes

    void Awake() override;

    // onReward runs only after a completed video.
    void ShowVideo(std::function<void()> onReward, const std::string& position,
                   const std::string& rewardType);
    // onClosed always runs: after the ad, or at once when none is shown.
    void ShowInter(std::function<void()> onClosed, const std::string& position);
    // The start-up app-open ad, without pacing; onClosed always runs.
    void ShowAppOpen(std::function<void()> onClosed, const std::string& position);
    void ShowBannerAdaptive();
    void ShowBannerCollap();
    void HideBanner();
    // Starts ad mediation (once the remote configuration is fetched).
    void InitAds();
    // The mediator's manually loaded ad types (the start-up overlay asks).
    void LoadAdsManual();
};
