/*
 * Sends a spark to its target and removes it by one of two independent ways: the end of the
 * flight, or the timer set in Start.
 */
#include "battles/FxAddPoint.h"

#include <utility>
#include <vector>

#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/tween/Tweens.h"

ENG_REGISTER_COMPONENT(FxAddPoint);

void FxAddPoint::Start() {
    eng::Destroy(gameObject(), kLifeSeconds);
}

void FxAddPoint::Movement(eng::GameObject* target, float seconds, std::function<void()> callback) {
    eng::Guard("FxAddPoint::Movement", [&] {
        if (!target) throw std::runtime_error("no target");
        const eng::Vec2 from = transform().position();
        const eng::Vec2 to = target->transform().position();
        const float unit = float(eng::Screen::height()) / 10.f;
        // On a screen 960 high the unit is 96, so the middle point shifts by at most 124.8 to
        // either side.
        eng::Vec2 mid{(from.x + to.x) / 2 + eng::Random::Range(-kMaxShift, kMaxShift) * unit,
                      (from.y + to.y) / 2};
        eng::Ref<eng::GameObject> self(gameObject());
        eng::Tweens::Path(transform(), {mid, to}, seconds, eng::PathType::CatmullRom, 10)
            .SetEase(eng::Ease::Linear)
            .OnComplete([self, callback = std::move(callback)] {
                // The callback runs first and may itself destroy the spark, so the Ref is checked
                // before use.
                if (callback) callback();
                if (self) eng::Destroy(self.get());
            });
    });
}
