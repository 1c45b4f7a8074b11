#pragma once
// A button of a sprite grid, or of a colour grid (skin, flat and gradient
// backgrounds), where its item is a palette colour.
#include "editor/ItemButton.h"
#include "foundation/records/DataPremiumitems.h"

class BtChange_Sprite_Part : public ItemButton {
  public:
    static constexpr float kUnlockGlobalDelay = 0.01f;

    bool btChangeSkin = false;
    DataPremiumitems dataPremiumitems;

    // A colour button of colour index.
    void SetValueASkin(int slot, int index, BehaviourLink<IPartPanel> panel);
    void Start() override;
    void OnTap() override;
    // Tints the icon with the button's palette colour.
    void SetColorIcon();
    // Unlocks the button when its icon's sprite is named on the premium list.
    void SetUnlockGlobal();
};
