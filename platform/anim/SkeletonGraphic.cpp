/*
 * Draws a single sprite in place of a skeleton and suggests animation by moving, turning and
 * scaling it. Initialize loads the names, durations and starting animation into state_, Update
 * advances that state, and Render asks Motion for the pose of track 0 and draws the sprite with
 * it. The pose is chosen by words found in the animation's name, so no animation data is needed.
 */
#include "platform/anim/SkeletonGraphic.h"

#include <algorithm>
#include <cmath>

#include "platform/Dirty.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/render/Painter.h"

namespace eng {

ENG_REGISTER_COMPONENT(SkeletonGraphic);

namespace {

constexpr float kPi = 3.14159265358979f;

bool Has(const std::string& name, std::initializer_list<const char*> words) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* w : words)
        if (lower.find(w) != std::string::npos) return true;
    return false;
}

// Offset, rotation (degrees) and scale of the figure at time t of a state.
void Motion(const std::string& name, float t, float duration, Vec2 size, Vec2& offset, float& angle,
            Vec2& scale) {
    offset = {};
    angle = 0;
    scale = {1, 1};
    float phase = duration > 0 ? t / duration : t;
    // The first match wins, so a name such as "happy_idle" breathes instead of hopping.
    if (Has(name, {"idle"})) {
        float b = std::sin(phase * 2 * kPi);
        scale = {1 + 0.015f * b, 1 + 0.03f * b};
    } else if (Has(name, {"happy", "win", "jump", "tweak", "fly"})) {
        // The absolute value turns one sine wave into two hops per duration, each peaking at 6% of
        // the figure's height.
        offset.y = std::fabs(std::sin(phase * 2 * kPi)) * 0.06f * size.y;
    } else if (Has(name, {"sad", "lose", "angry", "shake"})) {
        // Twelve half-turns make six full sways per duration, each reaching 3% of the width to
        // either side.
        offset.x = std::sin(phase * 12 * kPi) * 0.03f * size.x;
    } else {
        angle = std::sin(phase * 2 * kPi) * 6;
    }
}

}  // namespace

void SkeletonGraphic::SetSprite(SpritePtr sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    MarkDirty();
}

void SkeletonGraphic::SetAnimationNames(std::vector<std::string> names) {
    animationNames_ = std::move(names);
    // Entries already playing are left alone. An empty list lifts the restriction, so every name
    // is accepted.
    state_.SetKnownAnimations(animationNames_);
}

void SkeletonGraphic::SetStartingAnimation(std::string name, bool loop) {
    // Only stored here; it starts playing at the next Initialize.
    startingAnimation_ = std::move(name);
    startingLoop_ = loop;
}

void SkeletonGraphic::Initialize() {
    state_.ClearTracks();
    state_.SetKnownAnimations(animationNames_);
    // Pairs names and durations by index and ignores what is left over in the longer list. This
    // has to come before SetAnimation, which copies the duration into the new entry.
    for (size_t i = 0; i < animationNames_.size() && i < animationDurations_.size(); i++)
        state_.SetDuration(animationNames_[i], animationDurations_[i]);
    if (!startingAnimation_.empty()) {
        // Tested first because SetAnimation throws on an unknown name; here that case only logs a
        // warning.
        if (state_.HasAnimation(startingAnimation_))
            state_.SetAnimation(0, startingAnimation_, startingLoop_);
        else
            Log::Warning("SkeletonGraphic '" + gameObject()->name() + "': no animation " +
                         startingAnimation_);
    }
    MarkDirty();
}

void SkeletonGraphic::Awake() {
    Initialize();
}

void SkeletonGraphic::Update() {
    if (!state_.playing()) return;
    state_.Update(Time::deltaTime() * timeScale_);
    MarkDirty();
}

void SkeletonGraphic::Render(Painter& p, float alpha) {
    if (!sprite_) return;
    Rect r = transform().rect();
    Vec2 size = sprite_->size();
    if (r.width <= 0 || r.height <= 0 || size.x <= 0 || size.y <= 0) return;
    Color c = drawColor();
    c.a *= alpha;
    // The figure keeps its proportions, standing on the bottom of the rect.
    float k = std::min(r.width / size.x, r.height / size.y);
    // Centred across the rect but not raised from its bottom: a 50x100 sprite in a 200x100 rect
    // has k = 1 and starts 75 from the left.
    Rect d{r.x + (r.width - size.x * k) / 2, r.y, size.x * k, size.y * k};
    Vec2 offset{}, scale{1, 1};
    float angle = 0;
    if (TrackEntryPtr e = state_.GetCurrent(0))
        Motion(e->animationName(), e->trackTime(), e->duration(), {d.width, d.height}, offset,
               angle, scale);
    // Move, turn and scale about the figure's feet.
    Vec2 foot{d.x + d.width / 2, d.y};
    Affine m = transform().localToWorld() * Affine::TRS(foot + offset, angle, scale);
    // The origin is the middle of the bottom edge, so the matrix turns and scales the figure about
    // its feet.
    Rect local{-d.width / 2, 0, d.width, d.height};
    Rect trim = sprite_->trim();
    // Places the trimmed part within the full figure. The trim is measured from the top and local
    // from the bottom, hence the flip: at a height of 100, a trim at y 10 with height 60 starts at
    // 30.
    Rect content{local.x + trim.x / size.x * local.width,
                 local.y + local.height - (trim.y + trim.height) / size.y * local.height,
                 trim.width / size.x * local.width, trim.height / size.y * local.height};
    p.DrawSprite(sprite_, {0, 0, float(sprite_->pixelWidth()), float(sprite_->pixelHeight())},
                 content, m, c);
}

void SkeletonGraphic::Serialize(Fields& f) {
    Graphic::Serialize(f);
    f("sprite", sprite_);
    f("startingAnimation", startingAnimation_);
    f("startingLoop", startingLoop_);
    f("animationNames", animationNames_);
    f("animationDurations", animationDurations_);
    f("timeScale", timeScale_);
}

}  // namespace eng
