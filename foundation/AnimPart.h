#pragma once
// An element's pulse: up to 1.1 in 0.3 s, back to 1 in 0.25 s, 0.2 s after
// each step the next. The layout starts it (zoomOnEnable); EndAnim stops it
// and leaves the element at scale 1.
#include "platform/Component.h"
#include "platform/tween/Tween.h"

class AnimPart : public eng::Behaviour {
  public:
    static constexpr float kZoomScale = 1.1f, kZoomSeconds = 0.3f, kUnZoomSeconds = 0.25f,
                           kNextStep = 0.2f;

    bool zoomOnEnable = false;  // content: the layout starts the pulse

    void Serialize(eng::Fields& f) override;
    void OnEnable() override;

    void Zoom();
    void UnZoom();
    void EndAnim();

  private:
    eng::Tween step_;
};
