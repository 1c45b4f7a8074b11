#pragma once
// A stand-in for a skeletal-animation figure in the UI. It plays named
// states like the real player (tracks, loops, Complete events) and draws its
// sprite, fitted into the rect, with a small motion that tells the states
// apart: names with "idle" breathe, "happy", "win", "jump", "tweak" and
// "fly" bounce, "sad", "lose", "angry" and "shake" shake, others sway.
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "platform/anim/AnimationState.h"
#include "platform/ui/Graphic.h"

namespace eng {

class SkeletonGraphic : public Graphic {
  public:
    eng::AnimationState& AnimationState() { return state_; }
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    const std::vector<std::string>& animationNames() const { return animationNames_; }
    void SetAnimationNames(std::vector<std::string> names);
    const std::string& startingAnimation() const { return startingAnimation_; }
    void SetStartingAnimation(std::string name, bool loop);
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s; }
    // Clears the tracks and plays the starting animation again.
    void Initialize();

    void Render(Painter& p, float alpha) override;

    // animationDurations lists seconds per animationNames entry (default 1 s each).
    void Serialize(Fields& f) override;
    void Awake() override;
    void Update() override;

  private:
    eng::AnimationState state_;
    SpritePtr sprite_;
    std::string startingAnimation_;
    bool startingLoop_ = false;
    std::vector<std::string> animationNames_;
    std::vector<float> animationDurations_;
    float timeScale_ = 1;
};

}  // namespace eng
