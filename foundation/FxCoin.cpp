#include "foundation/FxCoin.h"

#include "foundation/CoinFX.h"

ENG_REGISTER_COMPONENT(FxCoin);

void FxCoin::Serialize(eng::Fields& f) {
    f("coinFly", coinFly);
    f("timeFly", timeFly);
    f("posCoinStart", posCoinStart);
    f("pathMove", pathMove);
}

void FxCoin::Awake() {
    // The layout has settled by then, so the points stand where they are drawn.
    Invoke("DelayInit", kInitDelay, [this] { DelayInit(); });
}

void FxCoin::DelayInit() {
    pathEnd.clear();
    for (auto& p : pathMove)
        if (p) pathEnd.push_back(p->transform().position());
    isInitDone = true;
}

void FxCoin::CreateCoin(std::function<void()> action) {
    StartCoroutine(Burst(std::move(action)));
}

eng::Routine FxCoin::Burst(std::function<void()> action) {
    if (!isInitDone) {
        co_await eng::WaitSeconds(kInitDelay);
        // Routines run before delayed calls in a frame: take the path now
        // rather than fly the first burst on an empty one.
        if (!isInitDone) DelayInit();
    }
    if (action) action();
    for (int i = 0; i < kCoins; i++) {
        if (i > 0) co_await eng::WaitSeconds(kCoinGap);
        MakeCoin();
    }
}

void FxCoin::MakeCoin() {
    eng::Vec2 start = posCoinStart ? posCoinStart->transform().position() : transform().position();
    eng::GameObject* coin = eng::Layouts::Instantiate(coinFly, gameObject()->parent(), start);
    if (!coin) return;
    if (CoinFX* fx = coin->GetComponent<CoinFX>()) fx->GetValue(timeFly, pathEnd);
    coin->SetActive(true);
}
