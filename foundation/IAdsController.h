#pragma once
// What the foundation's screens ask of the game's ad facade. The facade
// (ads/AdsController) builds on this folder, so it publishes itself here when
// it wakes; without it no ad is asked for and the screens go on as when none
// is ready.
#include <functional>
#include <string>

#include "foundation/BehaviourLink.h"

class IAdsController {
  public:
    virtual ~IAdsController() = default;

    // onClosed always runs: after the ad, or at once when none is shown.
    virtual void ShowInter(std::function<void()> onClosed, const std::string& position) = 0;
    // The start-up app-open ad, without pacing; onClosed always runs.
    virtual void ShowAppOpen(std::function<void()> onClosed, const std::string& position) = 0;
    virtual void ShowBannerAdaptive() = 0;
    virtual void ShowBannerCollap() = 0;
    // The mediator's manually loaded ad types (the start-up overlay asks).
    virtual void LoadAdsManual() = 0;

    // The live facade, or null.
    static BehaviourLink<IAdsController> Instance() { return link(); }
    template <class T>
    static void Publish(T* implementer) {
        link() = BehaviourLink<IAdsController>(implementer);
    }

  private:
    static BehaviourLink<IAdsController>& link() {
        static BehaviourLink<IAdsController> l;
        return l;
    }
};
