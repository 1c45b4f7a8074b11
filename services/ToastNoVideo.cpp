/*
 * Plays the toast as one coroutine of about three seconds: fade in, hold, then slide up while
 * fading out. StartShow resets both graphics before it starts Show, and running_ holds the
 * routine's id so that a new toast can stop the old one.
 */
#include "services/ToastNoVideo.h"

#include <algorithm>
#include <functional>

#include "platform/Layout.h"
#include "platform/Time.h"

namespace {

void SetAlpha(eng::Graphic* g, float alpha) {
    if (!g) return;
    eng::Color c = g->color();
    c.a = alpha;
    g->SetColor(c);
}

// Runs step(t) each frame of game time, t going linearly from 0 to 1.
eng::Routine Linear(float seconds, std::function<void(float)> step) {
    // With 0.5 seconds and frames of 0.2, step gets 0.4, 0.8 and then 1: the clamp makes the last
    // call land exactly on the end state.
    float elapsed = 0;
    while (elapsed < seconds) {
        co_await eng::NextFrame();
        elapsed += eng::Time::deltaTime();
        step(std::min(1.f, elapsed / seconds));
    }
}

}  // namespace

void ToastNoVideo::StartShow(const std::string& showText) {
    if (running_) StopCoroutine(running_);
    running_ = 0;
    if (bg) {
        bg->SetColor(eng::Color(0, 0, 0, 0));
        bg->transform().SetLocalPosition({0, 200});
    }
    if (text) {
        text->SetText(showText);
        text->SetColor(eng::Color(1, 1, 1, 0));
    }
    running_ = StartCoroutine(Show());
}

eng::Routine ToastNoVideo::Show() {
    co_await Linear(0.5f, [this](float t) {
        SetAlpha(bg.get(), 0.8f * t);
        SetAlpha(text.get(), t);
    });
    co_await eng::WaitSeconds(1);
    // Start values are read once, before the loop; reading them per frame would compound the
    // change. From y 200, halfway gives 400.
    const float fromY = bg ? bg->transform().localPosition().y : 200;
    const float fromBg = bg ? bg->color().a : 0;
    const float fromText = text ? text->color().a : 0;
    co_await Linear(duration, [=, this](float t) {
        if (bg) {
            const eng::Vec2 p = bg->transform().localPosition();
            bg->transform().SetLocalPosition({p.x, fromY + (600 - fromY) * t});
        }
        SetAlpha(bg.get(), fromBg * (1 - t));
        SetAlpha(text.get(), fromText * (1 - t));
    });
    // Cleared so the next StartShow does not stop a finished routine. StartShow does not
    // reactivate the object.
    running_ = 0;
    gameObject()->SetActive(false);
}

void ToastNoVideo::Serialize(eng::Fields& f) {
    f("bg", bg);
    f("text", text);
}

ENG_REGISTER_COMPONENT(ToastNoVideo);
