#pragma once
// Keeps a screen's controls clear of the banner: while a banner strip is on
// screen, the object's rect (a scene's main panel, stretched over its canvas)
// gives up the strip's height at that edge, so everything laid out inside it
// (popups made under the panel included) stays above a bottom banner and
// below a top one. The strip's height comes from the banner view on screen
// and is turned into canvas units at each change, window resizes included;
// a change while a finger is down waits until it lifts.
// With keepSize a fixed rect beside the panel (the capture camera) keeps its
// size and moves with the panel's centre instead.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ads/BannerArea.h"

class BannerInset : public eng::Behaviour {
  public:
    bool keepSize = false;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    // The inset now applied, in the parent's units (0 without a banner).
    float bottom() const { return applied_.bottom; }
    float top() const { return applied_.top; }

  private:
    void Apply(bool waitForFinger);

    eng::Vec2 basePosition_{}, baseSize_{};
    eng::BannerArea applied_{};
    eng::BannerArea seenPx_{};
    float seenScale_ = 0;
};
