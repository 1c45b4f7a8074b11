#pragma once
// A run-long object of the "Start" scene with no behaviour of its own; the
// game-side bridge calls InItCross right after starting ads.
#include "platform/Component.h"
#include "platform/Object.h"

class OrvoCrossController : public eng::Behaviour {
  public:
    static eng::Ref<OrvoCrossController> instance;

    void Awake() override;
    void InItCross() {}
};
