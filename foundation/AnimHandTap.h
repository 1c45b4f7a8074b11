#pragma once
// The tutorial hand: tilts to `degree`, shows a tap effect at posTap, tilts
// back to -2 degrees, and again, until it is disabled.
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"
#include "platform/tween/Tween.h"

class AnimHandTap : public eng::Behaviour {
  public:
    static constexpr float kStepSeconds = 0.9f;
    static constexpr float kRestDegrees = -2;

    float degree = 20;                 // content, degrees
    eng::Template FxTap;               // content: the tap effect
    eng::Ref<eng::GameObject> posTap;  // content: where the tap effect shows

    void Serialize(eng::Fields& f) override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartAnimTap();

    // The last tap effect made (each new one replaces it).
    eng::GameObject* tapEffect() const { return tapEffect_.get(); }

  private:
    void Tap();
    eng::Tween step_;
    eng::Ref<eng::GameObject> tapEffect_;
};
