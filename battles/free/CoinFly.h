#pragma once
// Flying coins, hearts and keys: CreateCoinFly makes nine coins or hearts at
// a start point; each scatters a little, then flies to the end point and is
// gone. A key flies straight to its end point and is gone.
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Math.h"
#include "platform/Object.h"

class CoinFly : public eng::Behaviour {
  public:
    // The scatter, in the phone's world units (a tenth of the screen height).
    static constexpr float kScatter = 1.1f;
    static constexpr float kMinScatterSeconds = 0.3f, kMaxScatterSeconds = 0.4f;
    static constexpr float kEndDelay = 0.15f, kEndSeconds = 0.75f;

    eng::Vec2 posCoinStart, posCoinEnd;  // world points

    void Start() override;
    void MoveEnd();
};

class KeyFly : public eng::Behaviour {
  public:
    static constexpr float kSeconds = 0.75f;

    eng::Vec2 posEnd;  // world point

    void Start() override;
};

class CreateCoinFly : public eng::Behaviour {
  public:
    static constexpr int kCount = 9;

    static eng::Ref<CreateCoinFly> instance;  // the last one woken

    eng::Template coinFly;  // layout

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;
    void CreateCoin(eng::Vec2 posCoinStart, eng::Vec2 posCoinEnd);
};
