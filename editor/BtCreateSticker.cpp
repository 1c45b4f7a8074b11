#include "editor/BtCreateSticker.h"

#include "editor/PanelCharacter.h"
#include "editor/PanelUI.h"
#include "platform/Guard.h"
#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(BtCreateSticker);

void BtCreateSticker::OnTap() {
    PanelUI* panel = panelUI.get();
    if (panel && panel->VideoPending()) return;
    if (panel) panel->PlaySoundClick();
    if (!unlock) {
        AskUnlockVideo();
        return;
    }
    if (PanelCharacter* canvas = Canvas()) {
        if (eng::Guard("CreateSticker", [&] { canvas->CreateSticker(indexPart, indexMe); }))
            canvas->SetValueSaveIndexPart(indexPart, indexMe);
    }
    if (panel) {
        panel->OnBtCam();
        panel->SetPosFocus2_1(gameObject());
        panel->SetCompleteEditPart(indexPart);
    }
}
