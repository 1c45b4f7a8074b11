#pragma once
// A coin-unlock view: whenever it shows, its coin button can be pressed only
// with at least kPrice coins.
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"

namespace eng {
class Button;
}

class ViewUnlock : public eng::Behaviour {
  public:
    static constexpr int kPrice = 500;

    eng::Ref<eng::Button> btCoin;  // content

    void Serialize(eng::Fields& f) override;
    void OnEnable() override;
};
