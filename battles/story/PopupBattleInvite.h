#pragma once
// The invitation to the battle story after the first avatar is saved: Yes
// takes the player to the battle story at the newest level, No closes the
// invitation and leaves the screen under it as it was (over nothing, the home
// menu comes back).
#include "platform/Component.h"
#include "platform/Object.h"

namespace eng {
class Button;
}

class PopupBattleInvite : public eng::Behaviour {
  public:
    eng::Ref<eng::Button> btYes, btNo, btClose;  // content; close acts as No

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;

    void BtYes();
    void BtNo();
};
