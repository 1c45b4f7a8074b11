/*
 * Clears what its grid has put on the avatar. Awake takes the slot from the grid above the button,
 * and OnTap removes the bubbles, the stickers or the slot's sprite as valuseReset says. An index
 * of -1 stands for an empty slot in these calls, and it is also remembered as the slot's last try.
 */
#include "editor/Bt_Reset_Sprite_part.h"

#include "editor/AvatarView.h"
#include "editor/ViewPart.h"
#include "platform/Guard.h"
#include "platform/ui/Button.h"

ENG_REGISTER_COMPONENT(Bt_Reset_Sprite_part);

void Bt_Reset_Sprite_part::Serialize(eng::Fields& f) {
    f("valuseReset", valuseReset);
}

void Bt_Reset_Sprite_part::Awake() {
    btMe = GetComponent<eng::Button>();
    if (btMe) btMe->onClick.Add([this] { OnTap(); }, this);
    panelUI = IPartPanel::Of(gameObject());
    // With no ViewPart above the button, indexPart stays 0.
    if (ViewPart* grid = gameObject()->GetComponentInParent<ViewPart>())
        indexPart = grid->indexPart;
}

void Bt_Reset_Sprite_part::OnTap() {
    IPartPanel* panel = panelUI.get();
    if (panel) panel->PlaySoundClick();
    if (panel) panel->OnBtCam();
    if (AvatarView* canvas = panel ? panel->Avatar() : nullptr) {
        switch (valuseReset) {
            case OptionReset::bubbleChat:
                canvas->DestroyAllBubbleChat();
                break;
            case OptionReset::sticker:
                canvas->DestroyAllSticker();
                break;
            case OptionReset::sprite:
                canvas->SetSpritePart(indexPart, -1);
                break;
        }
        // These two slots also take a palette colour by index, so they need this reset besides the
        // one in the switch.
        if (indexPart == AvatarView::kFlatBackground ||
            indexPart == AvatarView::kGradientBackground)
            eng::Guard("SetColorSkinAndBG", [&] { canvas->SetColorSkinAndBG(indexPart, -1); });
        canvas->RememberIndexTry(indexPart, -1);
    }
    // The focus moves to this button even when there was no avatar to clear.
    if (panel) panel->SetPosFocus2_1(gameObject());
}
