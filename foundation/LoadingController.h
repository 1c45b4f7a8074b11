#pragma once
// The run-long loading overlay of the "Start" scene. On the first start it
// waits for the remote configuration, fills its bar in 7 s, asks for the
// start-up app-open ad and then opens the home menu. Afterwards it is how
// screens change scene: LoadToScene loads behind the overlay while the bar
// fills in 1 s.
#include <memory>

#include "foundation/GameHost.h"
#include "foundation/SceneType.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"

class LoadingController : public eng::Behaviour {
  public:
    static constexpr float kFirstStartBarSeconds = 7;
    static constexpr float kLoadBarSeconds = 1;
    static constexpr float kHideDelay = 0.5f;

    static eng::Ref<LoadingController> instance;

    eng::Ref<eng::Image> imgSlider;          // content: the bar, filled 0 to 1
    eng::Ref<eng::GameObject> popupLoading;  // content: the overlay
    GameHost* adsController = nullptr;  // the game's host, taken at start
    std::shared_ptr<eng::AsyncOperation> asyncOperation;
    bool _isLoadingDone = true;  // no load runs

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Ignored while a load runs.
    void LoadToScene(SceneType type);
    void DelayDeActiveLoading();

    // The first-start steps.
    void RunSlider();
    void ActionDelayCallBack();
    void ActionCloseAppOpen();

  private:
    bool IsLiveInstance() const { return instance.get() == this; }
    eng::Routine DelayCloseAppOpen();
    void SetBar(float amount);
    void SetOverlay(bool visible);
    bool subscribed_ = false;
};
