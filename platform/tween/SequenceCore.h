#pragma once
// A timeline of tweens and callbacks (internal to the tween library). The
// sequence owns its tweens and moves them to the timeline position; callbacks
// fire when the position passes them, in either direction.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace eng::tween_detail {

class SequenceCore : public TweenCore {
  public:
    SequenceCore() { ease = Ease::Linear; }

    // false when the tween cannot join (already started, running elsewhere, killed).
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    bool Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration, tween); }
    bool Join(const std::shared_ptr<TweenCore>& tween) { return Insert(lastInsert_, tween); }
    bool AppendInterval(double seconds);
    bool InsertCallback(double at, std::function<void()> fn);
    bool AppendCallback(std::function<void()> fn) {
        return InsertCallback(duration, std::move(fn));
    }

    bool TargetsAlive() const override;
    bool MatchesTarget(const void* key) const override;

  protected:
    bool Startup() override { return true; }
    bool Render(int loop, double p, bool events) override;

  private:
    struct Item {
        double at;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
    };
    bool Locked() const;
    void Add(Item item);
    bool Move(double from, double to, bool events);
    void Seek(double to);
    void Rewind();

    std::vector<Item> items_;  // by start time, then insertion order
    double lastInsert_ = 0;
    int cursorLoop_ = 0;
    double cursor_ = 0;
    bool fresh_ = true;  // at a (re)start: callbacks at the cursor itself fire
};

}  // namespace eng::tween_detail
