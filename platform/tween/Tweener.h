#pragma once
// A tween of one value (internal to the tween library): the core's timing plus
// a plugin that reads the start value and writes eased values.
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenPath.h"

namespace eng::tween_detail {

// Runs a user-supplied getter or setter; what it throws is logged and dropped.
void ReportAccessorError(const char* what);

template <class F, class... A>
auto Protected(const F& fn, A&&... args) -> decltype(fn(std::forward<A>(args)...)) {
    using R = decltype(fn(std::forward<A>(args)...));
    try {
        return fn(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        ReportAccessorError(e.what());
    } catch (...) {
        ReportAccessorError("unknown exception");
    }
    if constexpr (!std::is_void_v<R>) return R{};
}

class TweenPlugin {
  public:
    virtual ~TweenPlugin() = default;
    virtual void Startup(bool relative) = 0;
    // e: eased progress (may leave [0, 1]); loops: whole loops to add on (incremental).
    virtual void Apply(float e, int loops) = 0;
    // Swaps ends for From(): jumps to the end value now and plays back.
    virtual void MakeFrom(bool relative) = 0;
};

inline float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Color Mix(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
inline int Mix(int a, int b, float t) {
    return int(std::lround(double(a) + double(b - a) * t));
}
inline float Add(float a, float b) {
    return a + b;
}
inline Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
inline int Add(int a, int b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

template <class T>
class ValuePlugin : public TweenPlugin {
  public:
    ValuePlugin(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}
    // A value tween with a fixed start (no getter).
    ValuePlugin(T from, std::function<void(T)> set, T end)
        : set_(std::move(set)), start_(from), end_(end), fixedStart_(true) {}

    void Startup(bool relative) override {
        if (fromDone_) return;
        if (!fixedStart_) start_ = Protected(get_);
        if (relative) end_ = Add(start_, end_);
    }
    void Apply(float e, int loops) override {
        Protected(set_, Mix(start_, end_, float(loops) + e));
    }
    void MakeFrom(bool relative) override {
        T now = fixedStart_ ? start_ : Protected(get_);
        T from = relative ? Add(now, end_) : end_;
        start_ = from;
        end_ = now;
        fromDone_ = true;
        Protected(set_, from);
    }

  private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
    bool fixedStart_ = false;
    bool fromDone_ = false;
};

class RotatePlugin : public TweenPlugin {
  public:
    RotatePlugin(std::function<float()> get, std::function<void(float)> set, float end,
                 RotateMode mode)
        : get_(std::move(get)), set_(std::move(set)), end_(end), mode_(mode) {}

    void Startup(bool relative) override {
        if (fromDone_) return;
        start_ = get_();
        if (relative) {
            change_ = end_;
            end_ = start_ + end_;
        } else {
            change_ = end_ - start_;
            if (mode_ == RotateMode::Fast) change_ = Shortest(change_);
        }
    }
    void Apply(float e, int loops) override {
        // The last step lands on the exact angle asked for, not a turn off it.
        if (loops == 0 && e == 1.0f) {
            set_(end_);
            return;
        }
        set_(start_ + change_ * (float(loops) + e));
    }
    void MakeFrom(bool relative) override {
        float now = get_();
        float from = relative ? now + end_ : end_;
        start_ = from;
        end_ = now;
        change_ = now - from;
        if (mode_ == RotateMode::Fast) change_ = Shortest(change_);
        fromDone_ = true;
        set_(from);
    }

  private:
    static float Shortest(float delta) {
        delta = std::fmod(delta, 360.0f);
        if (delta > 180) delta -= 360;
        if (delta < -180) delta += 360;
        return delta;
    }
    std::function<float()> get_;
    std::function<void(float)> set_;
    float start_ = 0, end_, change_ = 0;
    RotateMode mode_;
    bool fromDone_ = false;
};

class PathPlugin : public TweenPlugin {
  public:
    PathPlugin(std::function<Vec2()> get, std::function<void(Vec2)> set,
               std::vector<Vec2> waypoints, PathType type, int resolution)
        : get_(std::move(get)),
          set_(std::move(set)),
          waypoints_(std::move(waypoints)),
          type_(type),
          resolution_(resolution) {}

    // The path starts where the target stands when the tween starts.
    void Startup(bool relative) override {
        Vec2 start = get_();
        std::vector<Vec2> pts{start};
        for (Vec2 p : waypoints_) pts.push_back(relative ? start + p : p);
        path_ = TweenPath(std::move(pts), type_, resolution_);
    }
    void Apply(float e, int loops) override {
        const auto& pts = path_.points();
        Vec2 offset = pts.empty() ? Vec2{} : (pts.back() - pts.front()) * float(loops);
        set_(path_.Evaluate(e) + offset);
    }
    void MakeFrom(bool) override {}  // paths only play forward from the target

    const TweenPath& path() const { return path_; }

  private:
    std::function<Vec2()> get_;
    std::function<void(Vec2)> set_;
    std::vector<Vec2> waypoints_;
    PathType type_;
    int resolution_;
    TweenPath path_;
};

class Tweener : public TweenCore {
  public:
    explicit Tweener(std::unique_ptr<TweenPlugin> plugin) : plugin_(std::move(plugin)) {}
    TweenPlugin& plugin() { return *plugin_; }
    // From(): only before the tween started.
    void MakeFrom(bool relative);

  protected:
    bool Startup() override;
    bool Render(int loop, double p, bool events) override;

  private:
    std::unique_ptr<TweenPlugin> plugin_;
    bool fromDone_ = false;
};

}  // namespace eng::tween_detail
