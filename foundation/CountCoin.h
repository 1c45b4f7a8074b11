#pragma once
// A label that shows the stored coin balance, kept current by the wallet's
// change notice while enabled.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

class CountCoin : public eng::Behaviour {
  public:
    eng::Ref<eng::Text> textCoin;  // the label of its own object

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateCoin();
    // Keeps the shown balance through the next changes until UpdateCoin, for
    // a label that catches up as a coin burst lands.
    void HoldUntilUpdate() { held_ = true; }

  private:
    bool held_ = false;
};
