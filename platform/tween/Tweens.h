#pragma once
// The tween library: makes tweens of transforms, UI values and plain values,
// and runs them once a frame in the loop's tween phase, on game time
// (Time::deltaTime) or, with SetUpdate(true), unscaled time.
//
// A new tween starts playing by itself on the next tween phase; it reads its
// start value when it starts (after its delay). Default ease: OutQuad. A
// tween whose target object is destroyed is killed without calling back.
// Transform tweens target the transform (Kill(transform) stops them);
// component tweens target the component.
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"

namespace eng {

// UI components the fades and fills work on, matched by shape.
template <class T>
concept TintedComponent = std::derived_from<T, Object> && requires(T& t, const T& ct, Color c) {
    { ct.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
template <class T>
concept AlphaComponent =
    std::derived_from<T, Object> && !TintedComponent<T> && requires(T & t, const T& ct, float a) {
    { ct.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <class T>
concept FillComponent = std::derived_from<T, Object> && requires(T& t, const T& ct, float f) {
    { ct.fillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(f);
};

class Tweens {
  public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    // --- transforms ---
    // World position (screen pixels, y up).
    static Tween Move(RectTransform& t, Vec2 to, float duration);
    static Tween MoveX(RectTransform& t, float to, float duration);
    static Tween MoveY(RectTransform& t, float to, float duration);
    static Tween LocalMove(RectTransform& t, Vec2 to, float duration);
    static Tween LocalMoveX(RectTransform& t, float to, float duration);
    static Tween LocalMoveY(RectTransform& t, float to, float duration);
    static Tween AnchorPos(RectTransform& t, Vec2 to, float duration);
    static Tween AnchorPosX(RectTransform& t, float to, float duration);
    static Tween AnchorPosY(RectTransform& t, float to, float duration);
    static Tween Scale(RectTransform& t, float to, float duration);
    static Tween Scale(RectTransform& t, Vec2 to, float duration);
    static Tween ScaleX(RectTransform& t, float to, float duration);
    static Tween ScaleY(RectTransform& t, float to, float duration);
    // Local rotation about z, degrees.
    static Tween Rotate(RectTransform& t, float degrees, float duration,
                        RotateMode mode = RotateMode::Fast);
    // Along a path from where the transform stands through the waypoints, at
    // constant speed; resolution: samples per Catmull-Rom segment. No waypoints:
    // nothing starts and the handle is not active.
    static Tween Path(RectTransform& t, std::vector<Vec2> waypoints, float duration,
                      PathType type = PathType::Linear, int resolution = 10);
    static Tween LocalPath(RectTransform& t, std::vector<Vec2> waypoints, float duration,
                           PathType type = PathType::Linear, int resolution = 10);

    // --- any value through a getter and a setter ---
    // target (may be null): what Kill(target) matches; its destruction kills the tween.
    static Tween To(const Object* target, std::function<float()> get,
                    std::function<void(float)> set, float to, float duration);
    static Tween To(const Object* target, std::function<int()> get, std::function<void(int)> set,
                    int to, float duration);
    static Tween To(const Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                    Vec2 to, float duration);
    static Tween To(const Object* target, std::function<Color()> get,
                    std::function<void(Color)> set, Color to, float duration);
    // The alpha of a colour, the other channels left as they are at each step.
    static Tween Fade(const Object* target, std::function<Color()> get,
                      std::function<void(Color)> set, float alpha, float duration);

    // --- UI components (image, text: colour; canvas group: alpha; image: fill) ---
    template <TintedComponent G>
    static Tween Fade(G* graphic, float alpha, float duration) {
        if (!graphic) return {};
        return Fade(
            graphic, [graphic] { return Color(graphic->color()); },
            [graphic](Color c) { graphic->SetColor(c); }, alpha, duration);
    }
    template <AlphaComponent C>
    static Tween Fade(C* group, float alpha, float duration) {
        if (!group) return {};
        return To(group, std::function<float()>([group] { return float(group->alpha()); }),
                  std::function<void(float)>([group](float a) { group->SetAlpha(a); }), alpha,
                  duration);
    }
    template <TintedComponent G>
    static Tween ColorTo(G* graphic, Color to, float duration) {
        if (!graphic) return {};
        return To(graphic, std::function<Color()>([graphic] { return Color(graphic->color()); }),
                  std::function<void(Color)>([graphic](Color c) { graphic->SetColor(c); }), to,
                  duration);
    }
    template <FillComponent I>
    static Tween Fill(I* image, float amount, float duration) {
        if (!image) return {};
        return To(image, std::function<float()>([image] { return float(image->fillAmount()); }),
                  std::function<void(float)>([image](float f) { image->SetFillAmount(f); }), amount,
                  duration);
    }

    // --- value tweens: from -> to, onStep gets each value ---
    static Tween Value(float from, float to, float duration, std::function<void(float)> onStep);
    static Tween Value(int from, int to, float duration, std::function<void(int)> onStep);
    static Tween Value(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> onStep);
    static Tween Value(Color from, Color to, float duration, std::function<void(Color)> onStep);

    static Sequence NewSequence();

    // --- control; each returns how many tweens it stopped ---
    // Tweens (and sequences holding tweens) of this transform / object.
    static int Kill(const RectTransform& t, bool complete = false);
    static int Kill(const Object* target, bool complete = false);
    static int KillById(int id, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int ActiveCount();

    // One frame of every tween; the loop's tween phase calls it.
    static void Step();
    // Drops every tween without calling back (engine reset).
    static void Reset();
};

}  // namespace eng
