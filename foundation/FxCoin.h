#pragma once
// The coin burst: when coins (or hearts) are won, nine coins fly from a start
// point along a path, 0.1 s apart.
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class FxCoin : public eng::Behaviour {
  public:
    static constexpr float kInitDelay = 0.3f;
    static constexpr int kCoins = 9;
    static constexpr float kCoinGap = 0.1f;

    eng::Template coinFly;                            // content: one flying coin
    float timeFly = 1;                                // content, seconds
    eng::Ref<eng::GameObject> posCoinStart;           // content
    std::vector<eng::Ref<eng::GameObject>> pathMove;  // content: the path points
    std::vector<eng::Vec2> pathEnd;                   // world points of pathMove
    bool isInitDone = false;

    void Serialize(eng::Fields& f) override;
    void Awake() override;

    void DelayInit();
    // action (may be empty) runs before the first coin.
    void CreateCoin(std::function<void()> action = nullptr);

  private:
    eng::Routine Burst(std::function<void()> action);
    void MakeCoin();
};
