#pragma once
// The reset button at the head of a grid: empties the slot, or removes every
// sticker or every bubble.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"

namespace eng {
class Button;
}

class PanelCharacter;
class PanelUI;

enum class OptionReset : int32_t { sprite = 0, sticker = 1, bubbleChat = 2 };

class Bt_Reset_Sprite_part : public eng::Behaviour {
  public:
    eng::Ref<PanelUI> panelUI;
    int indexPart = 0;
    eng::Ref<PanelCharacter> panelCharacter;
    eng::Ref<eng::Button> btMe;
    OptionReset valuseReset = OptionReset::sprite;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnTap();
};
