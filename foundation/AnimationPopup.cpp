/*
 * Enabling the object drives the whole cycle: OnEnable shows at once or hides the content and
 * schedules OnShow, and a positive showDuration also schedules OnHide. Except for type none, both
 * directions pass through PlayContent and FadeBackground, and the end of the content tween calls
 * Completed, which reports to the callbacks and finishes a hide. isAnimationCompleted is false
 * from PlayContent until Completed, and OnHide does nothing in that time. The moving types need
 * the positions measured in Awake.
 */
#include "foundation/AnimationPopup.h"

#include <cmath>

#include "platform/Layout.h"
#include "platform/Screen.h"
#include "platform/tween/Tweens.h"

ENG_REGISTER_COMPONENT(AnimationPopup);

void AnimationPopup::Serialize(eng::Fields& f) {
    f("background", background);
    f("content", content);
    f("animationType", animationType);
    f("backgroundEndAlpha", backgroundEndAlpha);
    f("showDuration", showDuration);
    f("showDelay", showDelay);
    f("delayInitOnly", delayInitOnly);
    f("destroyOnHide", destroyOnHide);
}

// The resting x is that of the popup's own object, the resting y that of the content. On a 1080 x
// 1920 screen, x 0 and y 100 give a hidden x of -2160 and a hidden y of -1820.
void AnimationPopup::Awake() {
    initialPositionX = transform().localPosition().x;
    initialPositionY = content ? content->transform().localPosition().y : 0.f;
    hidePositionX = initialPositionX - 2.f * float(eng::Screen::width());
    hidePositionY = initialPositionY - float(eng::Screen::height());
}

void AnimationPopup::OnEnable() {
    CancelInvoke();
    // The auto-hide counts from the enable, not from the end of the show: showDelay 1 and
    // showDuration 3 leave about 2 s of popup. If it comes due while an animation runs, OnHide
    // drops it.
    if (showDuration > 0) Invoke("OnHide", showDuration, [this] { OnHide(); });
    if (showDelay <= 0) {
        OnShow();
        return;
    }
    HideContent();
    Invoke("OnShow", showDelay, [this] { OnShow(); });
    // Clearing the field itself makes later enables of this object show without the delay.
    if (delayInitOnly) showDelay = 0;
}

// Only the sign changes, so repeated calls do no harm: moveLeft hides at -2160, the other sideways
// types at 2160.
void AnimationPopup::SignHidePositionX() {
    hidePositionX = animationType == PopupAnimationType::moveLeft ? -std::fabs(hidePositionX)
                                                                  : std::fabs(hidePositionX);
}

void AnimationPopup::SetBackgroundAlpha(float a) {
    if (!background) return;
    eng::Color c = background->color();
    c.a = a;
    background->SetColor(c);
}

void AnimationPopup::HideContent() {
    // Whatever was still moving the content would undo the hidden state.
    contentTween_.Kill();
    backgroundTween_.Kill();
    if (content) {
        eng::RectTransform& t = content->transform();
        switch (animationType) {
            case PopupAnimationType::scale:
            case PopupAnimationType::scaleHorizontal:
            case PopupAnimationType::scaleVetical:
                // Zero on both axes serves all three scale types here; ScaleContent sets the start
                // for the right axis when the show begins.
                t.SetLocalScale({0, 0});
                break;
            case PopupAnimationType::moveDown:
                t.SetLocalPosition({t.localPosition().x, hidePositionY});
                break;
            default:
                SignHidePositionX();
                t.SetLocalPosition({hidePositionX, t.localPosition().y});
                break;
        }
    }
    SetBackgroundAlpha(0);
}

void AnimationPopup::OnShow() {
    if (onAnimationStart) onAnimationStart(true);
    // Without an animation both completion callbacks run within this call, with no
    // kCompletedHookDelay between them.
    if (animationType == PopupAnimationType::none) {
        if (content) content->SetActive(true);
        if (onCompleted) onCompleted(true);
        if (onAnimationCompleted) onAnimationCompleted(true);
        return;
    }
    PlayContent(true);
    FadeBackground(true);
}

void AnimationPopup::OnHide() {
    // A hide requested during an animation is dropped, not queued, so the caller has to ask again
    // afterwards.
    if (!isAnimationCompleted) return;
    if (onAnimationStart) onAnimationStart(false);
    // This also cancels the after-show hook: a hide begun within 0.5 s of the show's end keeps
    // onAnimationCompleted(true) from arriving late.
    CancelInvoke();
    if (animationType == PopupAnimationType::none) {
        Completed(false);
        return;
    }
    PlayContent(false);
    FadeBackground(false);
}

void AnimationPopup::CallCallbackAnimationComplete() {
    if (onAnimationCompleted) onAnimationCompleted(true);
}

void AnimationPopup::PlayContent(bool show) {
    isAnimationCompleted = false;
    contentTween_.Kill();
    // With no content there is no tween to wait for, so completion is reported at once.
    if (!content) {
        Completed(show);
        return;
    }
    switch (animationType) {
        case PopupAnimationType::scale:
            ScaleContent(show, {0, 0});
            break;
        case PopupAnimationType::scaleHorizontal:
            ScaleContent(show, {0, 1});
            break;
        case PopupAnimationType::scaleVetical:
            ScaleContent(show, {1, 0});
            break;
        case PopupAnimationType::moveDown:
            MoveDownContent(show);
            break;
        default:
            SidewaysContent(show);
            break;
    }
    // The tween keeps a handle to this component, not a pointer: the popup may
    // be destroyed while its content lives on elsewhere.
    eng::Ref<AnimationPopup> self(this);
    contentTween_.SetUpdate(true).OnComplete([self, show] {
        if (self) self->Completed(show);
    });
}

// `hidden` is the scale at the hidden end: {0, 1} collapses only the width, {1, 0} only the
// height. The start scale is set outright, so a tween cut short elsewhere leaves no trace. OutBack
// overshoots 1 slightly before settling, and InBack mirrors that on the way out.
void AnimationPopup::ScaleContent(bool show, eng::Vec2 hidden) {
    eng::RectTransform& t = content->transform();
    t.SetLocalScale(show ? hidden : eng::Vec2{1, 1});
    contentTween_ = eng::Tweens::Scale(t, show ? eng::Vec2{1, 1} : hidden, ANIMATION_DURATION)
                        .SetEase(show ? eng::Ease::OutBack : eng::Ease::InBack);
}

void AnimationPopup::MoveDownContent(bool show) {
    eng::RectTransform& t = content->transform();
    t.SetLocalPosition({t.localPosition().x, show ? hidePositionY : initialPositionY});
    contentTween_ =
        eng::Tweens::LocalMoveY(t, show ? initialPositionY : hidePositionY, ANIMATION_DURATION)
            .SetEase(eng::Ease::Linear);
}

void AnimationPopup::SidewaysContent(bool show) {
    eng::RectTransform& t = content->transform();
    // An enable without a delay never runs HideContent, so the sign has to be settled here too.
    SignHidePositionX();
    if (show)
        t.SetLocalPosition({hidePositionX, t.localPosition().y});
    else
        t.SetAnchoredPosition({initialPositionX, t.anchoredPosition().y});
    contentTween_ =
        eng::Tweens::AnchorPosX(t, show ? initialPositionX : hidePositionX, ANIMATION_DURATION)
            .SetEase(eng::Ease::Linear);
}

// The fade has no completion handler: it lasts as long as the content tween, and only the latter
// decides when the popup is done.
void AnimationPopup::FadeBackground(bool show) {
    backgroundTween_.Kill();
    if (!background) return;
    SetBackgroundAlpha(show ? 0.f : backgroundEndAlpha);
    backgroundTween_ =
        eng::Tweens::Fade(background.get(), show ? backgroundEndAlpha : 0.f, ANIMATION_DURATION)
            .SetEase(eng::Ease::Linear)
            .SetUpdate(true);
}

void AnimationPopup::Completed(bool show) {
    // onCompleted runs before the object is destroyed, and onAnimationCompleted is not called on
    // this path. After an animated hide isAnimationCompleted stays false, so another OnHide before
    // the object is gone does nothing.
    if (!show && destroyOnHide) {
        if (onCompleted) onCompleted(false);
        eng::Destroy(gameObject());
        return;
    }
    // The object is already inactive and the flag set when onCompleted(false) runs, so a listener
    // sees the finished state.
    if (!show) gameObject()->SetActive(false);
    isAnimationCompleted = true;
    if (onCompleted) onCompleted(show);
    if (show)
        Invoke("CallCallbackAnimationComplete", kCompletedHookDelay,
               [this] { CallCallbackAnimationComplete(); });
    else if (onAnimationCompleted)
        onAnimationCompleted(false);
}
