#pragma once
// Wide screens (tablets) fit the canvas by height, phones by width.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/CanvasScaler.h"

class CanvasMatch : public eng::Behaviour {
  public:
    static constexpr float kWideRatio = 0.65f;

    eng::Ref<eng::CanvasScaler> canvasScaler;  // of its own object, taken when it wakes

    void Awake() override;

    // Screen width / height above 0.65.
    static bool IsIpad();
};
