/*
 * Builds tweens out of getters and setters, keeps them in one static list and advances them from
 * Step. The factories only store closures: apart from fixed-value tweens, the start value is read
 * when the core starts, after its delay. The list owns the cores while callers hold weak handles.
 * A tween that joins a sequence gets a parent, which makes Step, Kill and the count pass over it;
 * Step and the kill calls then sweep it out along with the killed ones.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <memory>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/Tweener.h"

namespace eng {
namespace {

using tween_detail::PathPlugin;
using tween_detail::RotatePlugin;
using tween_detail::SequenceCore;
using tween_detail::TweenCore;
using tween_detail::Tweener;
using tween_detail::ValuePlugin;

struct State {
    std::vector<std::shared_ptr<TweenCore>> active;
};

// Built on first use, so a tween made during static initialisation finds the list ready.
State& S() {
    static State s;
    return s;
}

// Overwrites the core's ease and duration, so the caller's own options have to come after it,
// through the returned handle.
template <class C>
Tween Launch(std::shared_ptr<C> core, float duration, Ease ease = Tweens::kDefaultEase) {
    // A negative length becomes 0: such a tween shows its end value on the first step after the
    // delay.
    core->duration = std::max(0.0f, duration);
    core->ease = ease;
    S().active.push_back(core);
    return Tween(std::weak_ptr<TweenCore>(core));
}

// A null object gives an empty life, which counts as expired once it is bound.
std::weak_ptr<char> LifeOf(const Object* o) {
    return o ? o->WeakLife() : std::weak_ptr<char>{};
}

template <class T>
Tween OnTransform(RectTransform& t, std::function<T()> get, std::function<void(T)> set, T to,
                  float duration) {
    auto core = std::make_shared<Tweener>(
        std::make_unique<ValuePlugin<T>>(std::move(get), std::move(set), to));
    // The key is the transform's address, but the life is that of its game object. The closures
    // hold a bare pointer, and this life is what stops the tween from using it once the object is
    // gone.
    core->Bind(&t, LifeOf(t.gameObject()));
    return Launch(core, duration);
}

template <class T>
Tween OnObject(const Object* target, std::function<T()> get, std::function<void(T)> set, T to,
               float duration) {
    // The empty handle returned here accepts every option call and does nothing.
    if (!get || !set) return {};
    auto core = std::make_shared<Tweener>(
        std::make_unique<ValuePlugin<T>>(std::move(get), std::move(set), to));
    // Without a target nothing is bound, since an empty life would end the tween on its first
    // step. It then runs until it completes or is killed, unless SetTarget ties it to an object.
    if (target) core->Bind(target, LifeOf(target));
    return Launch(core, duration);
}

// The start is fixed here and there is no getter, so the delay has no influence on where the tween
// begins.
template <class T>
Tween OnValue(T from, T to, float duration, std::function<void(T)> onStep) {
    if (!onStep) return {};
    auto core =
        std::make_shared<Tweener>(std::make_unique<ValuePlugin<T>>(from, std::move(onStep), to));
    return Launch(core, duration);
}

Tween OnPath(RectTransform& t, std::vector<Vec2> waypoints, float duration, PathType type,
             int resolution, bool local) {
    if (waypoints.empty()) {
        Log::Warning("tween path: no waypoints, nothing to play");
        return {};
    }
    RectTransform* tr = &t;
    std::function<Vec2()> get;
    std::function<void(Vec2)> set;
    // Getter and setter must use the same space: the path begins at the value read, and its points
    // go straight to the setter.
    if (local) {
        get = [tr] { return tr->localPosition(); };
        set = [tr](Vec2 v) { tr->SetLocalPosition(v); };
    } else {
        get = [tr] { return tr->position(); };
        set = [tr](Vec2 v) { tr->SetPosition(v); };
    }
    auto core = std::make_shared<Tweener>(std::make_unique<PathPlugin>(
        std::move(get), std::move(set), std::move(waypoints), type, resolution));
    core->Bind(&t, LifeOf(t.gameObject()));
    return Launch(core, duration);
}

// Kills the matching top-level tweens and returns how many. Those killed by a callback during the
// pass are skipped and not counted, and those started meanwhile are left running.
int KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete) {
    auto list = S().active;  // completing may start or kill others
    int n = 0;
    for (auto& c : list) {
        // A tween inside a sequence is not killed on its own; the sequence is asked whether it
        // matches.
        if (c->killed || c->parent || !match(*c)) continue;
        c->Kill(complete);
        n++;
    }
    // Works on the live list, not the copy, because callbacks may have added tweens to it.
    std::erase_if(S().active,
                  [](const std::shared_ptr<TweenCore>& c) { return c->killed || c->parent; });
    return n;
}

}  // namespace

// --- transforms ---

Tween Tweens::Move(RectTransform& t, Vec2 to, float d) {
    RectTransform* tr = &t;
    return OnTransform<Vec2>(
        t, [tr] { return tr->position(); }, [tr](Vec2 v) { tr->SetPosition(v); }, to, d);
}
Tween Tweens::MoveX(RectTransform& t, float to, float d) {
    RectTransform* tr = &t;
    return OnTransform<float>(
        t, [tr] { return tr->position().x; },
        [tr](float v) {
            // Reads the other axis at each write, so MoveX and MoveY can run together on one
            // transform without undoing each other. The other single-axis tweens work the same
            // way.
            tr->SetPosition({v, tr->position().y});
        },
        to, d);
}
Tween Tweens::MoveY(RectTransform& t, float to, float d) {
    RectTransform* tr = &t;
    return OnTransform<float>(
        t, [tr] { return tr->position().y; },
        [tr](float v) {
            tr->SetPosition({tr->position().x, v});
        },
        to, d);
}
Tween Tweens::LocalMove(RectTransform& t, Vec2 to, float d) {
    RectTransform* tr = &t;
    return OnTransform<Vec2>(
        t, [tr] { return tr->localPosition(); }, [tr](Vec2 v) { tr->SetLocalPosition(v); }, to, d);
}
Tween Tweens::LocalMoveX(RectTransform& t, float to, float d) {
    RectTransform* tr = &t;
    return OnTransform<float>(
        t, [tr] { return tr->localPosition().x; },
        [tr](float v) {
            tr->SetLocalPosition({v, tr->localPosition().y});
        },
        to, d);
}
Tween Tweens::LocalMoveY(RectTransform& t, float to, float d) {
    RectTransform* tr = &t;
    return OnTransform<float>(
        t, [tr] { return tr->localPosition().y; },
        [tr](float v) {
            tr->SetLocalPosition({tr->localPosition().x, v});
        },
        to, d);
}
Tween Tweens::AnchorPos(RectTransform& t, Vec2 to, float d) {
    RectTransform* tr = &t;
    return OnTransform<Vec2>(
        t, [tr] { return tr->anchoredPosition(); }, [tr](Vec2 v) { tr->SetAnchoredPosition(v); },
        to, d);
}
Tween Tweens::AnchorPosX(RectTransform& t, float to, float d) {
    RectTransform* tr = &t;
    return OnTransform<float>(
        t, [tr] { return tr->anchoredPosition().x; },
        [tr](float v) {
            tr->SetAnchoredPosition({v, tr->anchoredPosition().y});
        },
        to, d);
}
Tween Tweens::AnchorPosY(RectTransform& t, float to, float d) {
    RectTransform* tr = &t;
    return OnTransform<float>(
        t, [tr] { return tr->anchoredPosition().y; },
        [tr](float v) {
            tr->SetAnchoredPosition({tr->anchoredPosition().x, v});
        },
        to, d);
}
Tween Tweens::Scale(RectTransform& t, float to, float d) {
    // Both axes head for the same value but start from their own: from (1, 3) to 2, halfway is
    // (1.5, 2.5).
    return Scale(t, Vec2{to, to}, d);
}
Tween Tweens::Scale(RectTransform& t, Vec2 to, float d) {
    RectTransform* tr = &t;
    return OnTransform<Vec2>(
        t, [tr] { return tr->localScale(); }, [tr](Vec2 v) { tr->SetLocalScale(v); }, to, d);
}
Tween Tweens::ScaleX(RectTransform& t, float to, float d) {
    RectTransform* tr = &t;
    return OnTransform<float>(
        t, [tr] { return tr->localScale().x; },
        [tr](float v) {
            // With a scale of (1, 3) and v 2 this writes (2, 3).
            tr->SetLocalScale({v, tr->localScale().y});
        },
        to, d);
}
Tween Tweens::ScaleY(RectTransform& t, float to, float d) {
    RectTransform* tr = &t;
    return OnTransform<float>(
        t, [tr] { return tr->localScale().y; },
        [tr](float v) {
            tr->SetLocalScale({tr->localScale().x, v});
        },
        to, d);
}
// Needs its own plugin because angles wrap. From 350 to 10, Fast turns the change of -340 into 20,
// runs up towards 370 and writes exactly 10 at the end; FastBeyond360 goes back the whole 340.
Tween Tweens::Rotate(RectTransform& t, float degrees, float d, RotateMode mode) {
    RectTransform* tr = &t;
    auto core = std::make_shared<Tweener>(
        std::make_unique<RotatePlugin>([tr] { return tr->localRotation(); },
                                       [tr](float v) { tr->SetLocalRotation(v); }, degrees, mode));
    core->Bind(&t, LifeOf(t.gameObject()));
    return Launch(core, d);
}
Tween Tweens::Path(RectTransform& t, std::vector<Vec2> waypoints, float d, PathType type,
                   int resolution) {
    return OnPath(t, std::move(waypoints), d, type, resolution, false);
}
Tween Tweens::LocalPath(RectTransform& t, std::vector<Vec2> waypoints, float d, PathType type,
                        int resolution) {
    return OnPath(t, std::move(waypoints), d, type, resolution, true);
}

// --- getters and setters ---

Tween Tweens::To(const Object* target, std::function<float()> get, std::function<void(float)> set,
                 float to, float d) {
    return OnObject<float>(target, std::move(get), std::move(set), to, d);
}
// Steps are rounded to the nearest whole number, not cut: halfway from 0 to 3 is 1.5 and writes 2.
Tween Tweens::To(const Object* target, std::function<int()> get, std::function<void(int)> set,
                 int to, float d) {
    return OnObject<int>(target, std::move(get), std::move(set), to, d);
}
Tween Tweens::To(const Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                 Vec2 to, float d) {
    return OnObject<Vec2>(target, std::move(get), std::move(set), to, d);
}
// The four channels, alpha included, are mixed separately; an ease that overshoots can carry them
// past the end colour.
Tween Tweens::To(const Object* target, std::function<Color()> get, std::function<void(Color)> set,
                 Color to, float d) {
    return OnObject<Color>(target, std::move(get), std::move(set), to, d);
}
Tween Tweens::Fade(const Object* target, std::function<Color()> get, std::function<void(Color)> set,
                   float alpha, float d) {
    // Has to be tested here: the wrappers below are not empty even when get or set is, so the test
    // in OnObject would let them through.
    if (!get || !set) return {};
    std::function<float()> getA = [get] { return get().a; };
    std::function<void(float)> setA = [get, set](float a) {
        // Takes the current colour at each write, so red, green and blue may change during the
        // fade and are kept.
        Color c = get();
        c.a = a;
        set(c);
    };
    return OnObject<float>(target, std::move(getA), std::move(setA), alpha, d);
}

// --- values ---

Tween Tweens::Value(float from, float to, float d, std::function<void(float)> onStep) {
    return OnValue<float>(from, to, d, std::move(onStep));
}
Tween Tweens::Value(int from, int to, float d, std::function<void(int)> onStep) {
    return OnValue<int>(from, to, d, std::move(onStep));
}
Tween Tweens::Value(Vec2 from, Vec2 to, float d, std::function<void(Vec2)> onStep) {
    return OnValue<Vec2>(from, to, d, std::move(onStep));
}
Tween Tweens::Value(Color from, Color to, float d, std::function<void(Color)> onStep) {
    return OnValue<Color>(from, to, d, std::move(onStep));
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    // Linear is passed because the default ease would replace the one set by the sequence's
    // constructor. The length starts at 0, which is where the first Append inserts.
    Launch(core, 0, Ease::Linear);
    // The list keeps the core alive after this returns; the handle does not.
    return Sequence(std::weak_ptr<TweenCore>(core));
}

// --- control ---

int Tweens::Kill(const RectTransform& t, bool complete) {
    const void* key = &t;
    return KillWhere([key](const TweenCore& c) { return c.MatchesTarget(key); }, complete);
}
int Tweens::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    // Addresses are compared, so this finds tweens that were given the same object through To or
    // SetTarget. A transform tween is bound under the transform's own address, not its game
    // object's.
    const void* key = target;
    return KillWhere([key](const TweenCore& c) { return c.MatchesTarget(key); }, complete);
}
int Tweens::KillById(int id, bool complete) {
    // The key keeps its type, so the number 7 does not match the text "7".
    tween_detail::TweenKey key = id;
    return KillWhere([&key](const TweenCore& c) { return c.MatchesId(key); }, complete);
}
int Tweens::KillById(std::string_view id, bool complete) {
    tween_detail::TweenKey key = std::string(id);
    return KillWhere([&key](const TweenCore& c) { return c.MatchesId(key); }, complete);
}
int Tweens::KillAll(bool complete) {
    // With complete, endless tweens are killed where they stand, while the others jump to their
    // end and call back.
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

// Paused tweens count; killed ones still waiting to be swept do not.
int Tweens::ActiveCount() {
    int n = 0;
    for (auto& c : S().active)
        if (!c->killed && !c->parent) n++;
    return n;
}

void Tweens::Step() {
    auto& s = S();
    // Both are read once before the loop, so a callback that changes the time scale does not
    // affect tweens later in this step.
    const float dt = Time::deltaTime();
    const float udt = Time::unscaledDeltaTime();
    // Tweens made while stepping start on the next frame.
    auto list = s.active;
    // The copy also keeps the loop valid when a callback kills tweens, which erases from the live
    // list.
    for (auto& c : list) {
        // Tested as each turn comes, because an earlier callback may have killed, paused or moved
        // this tween into a sequence.
        if (c->killed || c->parent || c->paused) continue;
        // Goto does not look at the targets while the delay runs, so this is what ends a waiting
        // tween whose object has died.
        if (!c->TargetsAlive()) {
            c->killed = true;
            continue;
        }
        // Value setters and callbacks catch their own exceptions, but the rotate and path plugins
        // call theirs directly. What they throw ends this one tween and the rest still step.
        try {
            c->Advance(c->unscaled ? udt : dt);
        } catch (const std::exception& e) {
            Log::Error(std::string("tween: ") + e.what());
            c->killed = true;
        } catch (...) {
            Log::Error("tween: unknown exception");
            c->killed = true;
        }
        // Goto only marks completion; killing the tween here is what takes it off the list.
        if (c->complete()) c->killed = true;
    }
    std::erase_if(s.active,
                  [](const std::shared_ptr<TweenCore>& c) { return c->killed || c->parent; });
}

void Tweens::Reset() {
    auto& s = S();
    // The flag matters beyond the list: a Step in progress holds its own copy and skips the
    // remaining tweens by it. No callbacks fire.
    for (auto& c : s.active) c->killed = true;
    s.active.clear();
}

}  // namespace eng
