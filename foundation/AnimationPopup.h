#pragma once
// Shows and hides a popup: the content scales or slides in while the dimming
// background fades in, and the reverse on hide, after which the popup's object
// deactivates or destroys itself. The animations run on real time, so they
// also play at time scale 0; the show delay, the auto-hide and the
// after-show hook are delayed calls in game time.
#include <functional>

#include "foundation/PopupAnimationType.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

class AnimationPopup : public eng::Behaviour {
  public:
    static constexpr float ANIMATION_DURATION = 0.25f;
    // Game seconds between the end of the show and onAnimationCompleted(true).
    static constexpr float kCompletedHookDelay = 0.5f;

    eng::Ref<eng::Image> background;    // layout, optional
    eng::Ref<eng::GameObject> content;  // layout
    PopupAnimationType animationType = PopupAnimationType::moveLeft;
    float backgroundEndAlpha = 0.9f;
    float showDuration = 0;
    float showDelay = 0;
    bool delayInitOnly = false;
    bool destroyOnHide = false;

    float initialPositionX = 0, initialPositionY = 0;
    float hidePositionX = 0, hidePositionY = 0;
    bool isAnimationCompleted = true;

    // true: show, false: hide.
    std::function<void(bool)> onCompleted;
    std::function<void(bool)> onAnimationCompleted;
    std::function<void(bool)> onAnimationStart;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;

    void OnShow();
    void OnHide();
    void HideContent();
    void CallCallbackAnimationComplete();

  private:
    void PlayContent(bool show);
    void ScaleContent(bool show, eng::Vec2 hidden);
    void MoveDownContent(bool show);
    void SidewaysContent(bool show);
    void FadeBackground(bool show);
    void Completed(bool show);
    void SignHidePositionX();
    void SetBackgroundAlpha(float a);

    eng::Tween contentTween_;
    eng::Tween backgroundTween_;
};
