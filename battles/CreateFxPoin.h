#pragma once
// The pool of ten flying "+1" labels of a score view: each tap bonus sends
// the next one (1, 2, ..., 9, 0, 1, ...) from the first label's place to the
// end mark in 1 s; it then hides and goes back.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"

class CreateFxPoin : public eng::Behaviour {
  public:
    static constexpr int kPool = 10;
    static constexpr float kFlySeconds = 1;

    std::vector<eng::Ref<eng::GameObject>> textFly;  // content: 10 labels
    eng::Vec2 posStart;
    eng::Ref<eng::GameObject> posEnd;  // content
    int countCreate = 0;

    void Serialize(eng::Fields& f) override;
    void Awake() override;

    void CreateFx();
};
