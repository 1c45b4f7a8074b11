#pragma once
// Handles to running tweens, with the fluent options every tween and sequence
// shares. A handle is weak: once its tween is killed or completed every call
// is a no-op and IsActive() is false, so handles may be kept freely (also
// inside the tween's own callbacks).
#include <functional>
#include <memory>
#include <string>

#include "platform/Object.h"
#include "platform/tween/Ease.h"

namespace eng {

namespace tween_detail {
class TweenCore;
}

// How a tween repeats: from the start again, back and forth, or each loop
// continuing from where the previous one ended.
enum class LoopType { Restart, Yoyo, Incremental };

enum class RotateMode {
    Fast,           // the shortest way, never more than half a turn
    FastBeyond360,  // the whole way, full turns included
};

template <class Self>
class TweenOptions {
  public:
    // Seconds before the tween starts; its start value is read when it starts.
    Self& SetDelay(float seconds);
    // A flash ease keeps a whole number of flashes: the default overshoot gives one.
    Self& SetEase(Ease ease);
    Self& SetEase(Ease ease, float overshoot);
    Self& SetEase(Ease ease, float overshoot, float period);
    // loops: number of plays (-1: endless).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true);
    // true: runs on unscaled time and keeps going at time scale 0.
    Self& SetUpdate(bool unscaledTime);
    Self& SetId(int id);
    Self& SetId(std::string id);
    // What Tweens::Kill(target) matches; the tween dies without calling back
    // when this object is destroyed.
    Self& SetTarget(const Object* target);

    // Callbacks: on the first start (after the delay), on every step, at the
    // end of each loop, at the end of the last loop.
    Self& OnStart(std::function<void()> fn);
    Self& OnUpdate(std::function<void()> fn);
    Self& OnStepComplete(std::function<void()> fn);
    Self& OnComplete(std::function<void()> fn);

    // complete: jump to the end first (with the callbacks) unless it loops endlessly.
    void Kill(bool complete = false);
    // Jumps to the end, calls back and ends the tween (no effect on endless loops).
    void Complete();
    void Pause();
    void Play();
    bool IsActive() const;
    bool IsPlaying() const;

    bool valid() const { return !core_.expired(); }
    std::shared_ptr<tween_detail::TweenCore> core() const { return core_.lock(); }

  protected:
    TweenOptions() = default;
    explicit TweenOptions(std::weak_ptr<tween_detail::TweenCore> core) : core_(std::move(core)) {}
    Self& self() { return static_cast<Self&>(*this); }

    std::weak_ptr<tween_detail::TweenCore> core_;
};

class Tween : public TweenOptions<Tween> {
  public:
    Tween() = default;
    explicit Tween(std::weak_ptr<tween_detail::TweenCore> core) : TweenOptions(std::move(core)) {}

    // Plays from the given end value back to the current one: the target jumps
    // to the end value at once. relative: the end value is an offset.
    Tween& From(bool relative = false);
};

extern template class TweenOptions<Tween>;

}  // namespace eng
