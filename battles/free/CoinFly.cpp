/*
 * Moves reward icons with tweens and destroys them on arrival: a coin flies two legs joined by a
 * timed Invoke, a key just one. CreateCoinFly spawns the batch and gives each coin the two points
 * that its Start and MoveEnd read.
 */
#include "battles/free/CoinFly.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/tween/Tweens.h"

ENG_REGISTER_COMPONENT(CoinFly);
ENG_REGISTER_COMPONENT(CreateCoinFly);
ENG_REGISTER_COMPONENT(KeyFly);

namespace {

// A straight flight to a world point, after which the flier is gone.
void FlyAway(eng::Behaviour& flier, eng::Vec2 to, float seconds) {
    eng::Tweens::Move(flier.transform(), to, seconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([g = eng::Ref<eng::GameObject>(flier.gameObject())] {
            if (g) eng::Destroy(g.get());
        });
}

}  // namespace

void CoinFly::Start() {
    // At a screen height of 1920 the unit is 192, so a coin strays by at most 211.2 on each axis.
    const float unit = float(eng::Screen::height()) / 10.f;
    const eng::Vec2 scatter{eng::Random::Range(-kScatter, kScatter) * unit,
                            eng::Random::Range(-kScatter, kScatter) * unit};
    const float seconds = eng::Random::Range(kMinScatterSeconds, kMaxScatterSeconds);
    eng::Tweens::Move(transform(), posCoinStart + scatter, seconds).SetEase(eng::Ease::Linear);
    // The second leg begins 0.15 s after the scatter ends, so two Move tweens do not pull at the
    // same transform.
    Invoke("MoveEnd", seconds + kEndDelay, [this] { MoveEnd(); });
}

void CoinFly::MoveEnd() {
    FlyAway(*this, posCoinEnd, kEndSeconds);
}

void KeyFly::Start() {
    FlyAway(*this, posEnd, kSeconds);
}

eng::Ref<CreateCoinFly> CreateCoinFly::instance;

void CreateCoinFly::Serialize(eng::Fields& f) {
    f("coinFly", coinFly);
}

void CreateCoinFly::Awake() {
    instance = this;
}

void CreateCoinFly::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void CreateCoinFly::CreateCoin(eng::Vec2 posCoinStart, eng::Vec2 posCoinEnd) {
    if (!coinFly) return;
    for (int i = 0; i < kCount; ++i) {
        eng::GameObject* coin =
            eng::Layouts::Instantiate(coinFly, gameObject()->parent(), posCoinStart);
        auto* fly = coin ? coin->GetComponent<CoinFly>() : nullptr;
        if (!fly) continue;
        // Both points must be set before the coin's Start runs, because Start aims the scatter
        // from posCoinStart.
        fly->posCoinStart = posCoinStart;
        fly->posCoinEnd = posCoinEnd;
    }
}
