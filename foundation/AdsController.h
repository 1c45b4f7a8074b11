#pragma once
// The game's ad facade on the "Start" scene, kept for the whole run. Until the
// ad toolkit is in, it answers as when no ad is ready: interstitial and
// app-open continuations run on the next frame, a rewarded request opens the
// active scene's error popup and never rewards, banners and manual loads do
// nothing. Each request is written to the console.
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class AdsController : public eng::Behaviour {
  public:
    static eng::Ref<AdsController> instance;

    void Awake() override;

    // onReward runs only after a completed video.
    void ShowVideo(std::function<void()> onReward, const std::string& position,
                   const std::string& rewardType);
    // onClosed always runs: after the ad, or at once when none is shown.
    void ShowInter(std::function<void()> onClosed, const std::string& position);
    void ShowAppOpen(std::function<void()> onClosed, const std::string& position);
    void ShowBannerAdaptive();
    void ShowBannerCollap();
    void HideBanner();
    void InitAds();
    // The mediator's manually loaded ad types.
    void LoadAdsManual();

  private:
    void RunNextFrame(std::function<void()> fn);
    static eng::Routine NextFrameThen(std::function<void()> fn);
};
