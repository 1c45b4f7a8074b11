#pragma once
// A breathing scale while enabled: out to 1.07 in 0.7 s, in to 0.92 in 1.4 s,
// each step asking for the next; with useCustomScale the object breathes by
// scaleCustomPlus about the scale it woke with.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/tween/Tween.h"

class AnimScale : public eng::Behaviour {
  public:
    static constexpr float kOutScale = 1.07f, kOutSeconds = 0.7f, kOutNext = 0.47f;
    static constexpr float kInScale = 0.92f, kInSeconds = 1.4f, kInNext = 0.97f;

    bool useCustomScale = false;  // content
    float scaleCustomPlus = 0;    // content
    eng::Vec2 originScale{1, 1};  // taken when it wakes, with useCustomScale

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ZoomOut();
    void ZoomIn();
    void ZoomOutCustom();
    void ZoomInCustom();

  private:
    void ScaleTo(eng::Vec2 to, float seconds);
    eng::Tween step_;
};
