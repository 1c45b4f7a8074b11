#pragma once
// The state machine behind every tween and sequence (internal to the tween
// library). Time runs from 0 (creation) through the delay and the loops; Goto
// moves to a time, applies the value and fires the callbacks in order.
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace eng::tween_detail {

using TweenKey = std::variant<std::monostate, int, std::string>;

inline constexpr double kTimeEpsilon = 1e-6;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
  public:
    virtual ~TweenCore() = default;

    // Options.
    float delay = 0;
    float duration = 0;
    int loops = 1;  // < 0: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kEaseOvershoot;
    float period = 0;
    bool relative = false;
    bool unscaled = false;
    TweenKey id;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

    // Target matched by Kill(target); when it carries a life, its destruction
    // kills the tween silently.
    void SetTarget(const void* key, std::weak_ptr<char> life);
    // The object whose state the tween writes (transform owner, component).
    void Bind(const void* key, std::weak_ptr<char> life);

    bool killed = false;
    bool paused = false;
    class SequenceCore* parent = nullptr;

    // Moves to time t (seconds since creation, delay included). events: fire
    // the callbacks. Returns false once the tween is killed.
    bool Goto(double t, bool events);
    void Advance(float dt) { Goto(time_ + dt, true); }
    // Top-level controls.
    void Complete();
    void Kill(bool complete);

    // Delay plus every loop (one loop when endless, as inside a sequence).
    double TotalDuration(bool endlessAsOne = false) const;
    bool startupDone() const { return startupDone_; }
    bool complete() const { return complete_; }
    double time() const { return time_; }
    TweenCore* Root();

    // Every object the tween touches is still alive.
    virtual bool TargetsAlive() const;
    virtual bool MatchesTarget(const void* key) const;
    bool MatchesId(const TweenKey& key) const { return id.index() != 0 && id == key; }

  protected:
    // Reads the start values when the tween first starts; false: cannot start.
    virtual bool Startup() = 0;
    // Shows progress p (in [0, 1] of one loop, before easing) of loop `loop`.
    virtual bool Render(int loop, double p, bool events) = 0;
    // Calls back unless a target died; false when the tween ended meanwhile.
    bool Fire(const std::function<void()>& fn);
    bool Alive();
    int EffectiveLoops() const;

    const void* targetKey_ = nullptr;
    std::weak_ptr<char> targetLife_;
    bool hasTargetLife_ = false;
    const void* bindKey_ = nullptr;
    std::weak_ptr<char> bindLife_;
    bool hasBindLife_ = false;

  private:
    double time_ = 0;
    int completed_ = 0;
    bool startupDone_ = false;
    bool startFired_ = false;
    bool complete_ = false;
};

}  // namespace eng::tween_detail
