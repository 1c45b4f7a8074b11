#pragma once
// One coin of the burst: flies along its path, plays its landing animation
// and removes itself.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/anim/SkeletonGraphic.h"

class CoinFX : public eng::Behaviour {
  public:
    static constexpr int kPathResolution = 10;
    static constexpr float kRemoveDelay = 0.35f;
    static constexpr const char* kLandAnimation = "fly_3";

    float time = 1;
    eng::Ref<eng::SkeletonGraphic> skeleton;  // found among the children when it wakes
    std::vector<eng::Vec2> pathEnd;

    void Awake() override;
    void Start() override;

    void GetValue(float seconds, const std::vector<eng::Vec2>& path);

  private:
    void Land();
};
