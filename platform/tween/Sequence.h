#pragma once
// A sequence: tweens and callbacks on one timeline, played as one tween. Build
// it right after Tweens::NewSequence(), before it starts; a tween added to it
// stops running on its own and is driven by the sequence.
#include <functional>

#include "platform/tween/Tween.h"

namespace eng {

class Sequence : public TweenOptions<Sequence> {
  public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<tween_detail::TweenCore> core)
        : TweenOptions(std::move(core)) {}

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the start of the last thing added.
    Sequence& Join(const Tween& tween);
    // At this time from the sequence's start.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

    // Length of one loop, seconds.
    float Duration() const;

    // So a sequence can be nested, killed or kept as a Tween.
    operator Tween() const { return Tween(core_); }
};

extern template class TweenOptions<Sequence>;

}  // namespace eng
