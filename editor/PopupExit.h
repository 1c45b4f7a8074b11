#pragma once
// The editor's "leave?" popup: yes leaves the editor, no closes the popup;
// each after an interstitial.
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"

namespace eng {
class Button;
}

class PopupExit : public eng::Behaviour {
  public:
    eng::Ref<eng::Button> btYes, btNo;

    void Serialize(eng::Fields& f) override;
    void Awake() override;

    void BtYes();
    void BtNo();

  private:
    // A choice was made; later taps wait for its interstitial.
    bool answered_ = false;
};
