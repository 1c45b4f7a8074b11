#pragma once
// A sparkle where the finger goes down; a new tap replaces the last sparkle.
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"
#include "platform/ui/Canvas.h"

class FxTap : public eng::Behaviour {
  public:
    eng::Template FX;              // content: the sparkle
    eng::Ref<eng::Canvas> cam;     // the canvas its object is drawn in, taken when it wakes
    eng::Ref<eng::GameObject> fx;  // the last sparkle made

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Update() override;
};
