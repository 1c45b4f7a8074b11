#include "editor/Bt_Reset_Sprite_part.h"

#include "editor/PanelCharacter.h"
#include "editor/PanelUI.h"
#include "editor/ViewPart.h"
#include "platform/Guard.h"
#include "platform/ui/Button.h"

ENG_REGISTER_COMPONENT(Bt_Reset_Sprite_part);

void Bt_Reset_Sprite_part::Serialize(eng::Fields& f) {
    f("panelUI", panelUI);
    f("valuseReset", valuseReset);
}

void Bt_Reset_Sprite_part::Awake() {
    btMe = GetComponent<eng::Button>();
    if (btMe) btMe->onClick.Add([this] { OnTap(); }, this);
    if (!panelUI) panelUI = gameObject()->GetComponentInParent<PanelUI>();
    if (ViewPart* grid = gameObject()->GetComponentInParent<ViewPart>())
        indexPart = grid->indexPart;
}

void Bt_Reset_Sprite_part::OnTap() {
    PanelUI* panel = panelUI.get();
    if (panel) panel->PlaySoundClick();
    if (panel) panel->OnBtCam();
    if (!panelCharacter) panelCharacter = panel ? panel->panelCharacter : PanelCharacter::instance;
    if (PanelCharacter* canvas = panelCharacter.get()) {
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
        if (indexPart == AvatarView::kFlatBackground ||
            indexPart == AvatarView::kGradientBackground)
            eng::Guard("SetColorSkinAndBG", [&] { canvas->SetColorSkinAndBG(indexPart, -1); });
        canvas->RememberIndexTry(indexPart, -1);
    }
    if (panel) panel->SetPosFocus2_1(gameObject());
}
