#pragma once
// Stepwise routines on C++20 coroutines, run by the main loop:
//
//   eng::Routine Blink(Image* img) {
//       co_await eng::WaitSeconds(0.5f);     // game time
//       co_await eng::WaitRealSeconds(1);    // real time
//       co_await eng::NextFrame();
//       co_await eng::EndOfFrame();
//       co_await eng::WaitUntil([&] { return ready; });  // no wait when it already holds
//       co_await Other();                    // a nested routine, to its end
//   }
//   behaviour->StartCoroutine(Blink(img));
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
};
struct WaitRealSeconds {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
    std::function<bool()> pred;
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
};
struct WaitWhile {
    std::function<bool()> pred;
    explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };
    struct Wait {
        WaitKind kind = WaitKind::None;
        double until = 0;
        long long frame = 0;
        std::function<bool()> pred;
    };

    struct promise_type {
        Wait wait;
        Handle child;  // a nested routine waiting to be pushed
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealSeconds w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        std::suspend_always await_transform(Routine&& nested);
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return bool(h_); }

private:
    Handle h_;
};

}  // namespace eng
