#pragma once
// A label that shows the stored coin balance.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

class CountCoin : public eng::Behaviour {
  public:
    eng::Ref<eng::Text> textCoin;  // the label of its own object

    void Awake() override;
    void OnEnable() override;

    void UpdateCoin();
};
