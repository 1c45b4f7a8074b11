#pragma once
// The reset button at the head of a grid: empties the slot, or removes every
// sticker or every bubble.
#include <cstdint>

#include "editor/IPartPanel.h"
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"

namespace eng {
class Button;
}


enum class OptionReset : int32_t { sprite = 0, sticker = 1, bubbleChat = 2 };

class Bt_Reset_Sprite_part : public eng::Behaviour {
  public:
    BehaviourLink<IPartPanel> panelUI;
    int indexPart = 0;
    eng::Ref<eng::Button> btMe;
    OptionReset valuseReset = OptionReset::sprite;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnTap();
};
