#include "editor/ItemButton.h"

#include "editor/PanelCharacter.h"
#include "editor/PanelUI.h"
#include "editor/ViewPart.h"
#include "platform/Guard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void ItemButton::Awake() {
    btMe = GetComponent<eng::Button>();
    if (btMe) btMe->onClick.Add([this] { OnTap(); }, this);
    if (eng::GameObject* first = gameObject()->GetChild(0))
        icon = first->GetComponent<eng::Image>();
    iconAds = gameObject()->GetChild(1);
    if (!panelUI) panelUI = gameObject()->GetComponentInParent<PanelUI>();
}

void ItemButton::Start() {
    SetSpriteIcon();
}

void ItemButton::SetValue(int slot, int index, PanelUI* panel) {
    indexPart = slot;
    indexMe = index;
    panelUI = panel;
    panelCharacter = panel ? panel->panelCharacter.get() : nullptr;
}

void ItemButton::SetUnlock(bool unlocked) {
    unlock = unlocked;
    if (iconAds && iconAds->activeSelf() == unlocked) iconAds->SetActive(!unlocked);
}

void ItemButton::SetSpriteIcon() {
    eng::Guard("ItemButton::SetSpriteIcon", [&] {
        if (panelUI) panelUI->SetSpriteIconBt(icon.get(), indexPart, indexMe);
    });
}

PanelCharacter* ItemButton::Canvas() {
    if (!panelCharacter && panelUI) panelCharacter = panelUI->panelCharacter;
    if (!panelCharacter) panelCharacter = PanelCharacter::instance;
    return panelCharacter.get();
}

ViewPart* ItemButton::Grid() const {
    return gameObject()->GetComponentInParent<ViewPart>();
}

void ItemButton::AskUnlockVideo() {
    PanelUI* panel = panelUI.get();
    if (!panel) return;
    panel->SubmitEventUnlockVideo(indexPart, indexMe);
    eng::Ref<ItemButton> self(this);
    panel->RequestVideo(this, "unlock_item_in_gameplay", [self] {
        if (self) self->ActionUnlock();
    });
}

void ItemButton::ActionUnlock() {
    SetUnlock(true);
    if (panelUI) panelUI->UnlockItem(indexPart, indexMe, "video");
    OnTap();
}

void ItemButton::PlaceItem(const char* what, const std::function<void(PanelCharacter&)>& create) {
    PanelUI* panel = panelUI.get();
    if (panel && panel->VideoPending()) return;
    if (panel) panel->PlaySoundClick();
    if (!unlock) {
        AskUnlockVideo();
        return;
    }
    if (PanelCharacter* canvas = Canvas()) {
        if (eng::Guard(what, [&] { create(*canvas); })) canvas->SetValueSaveIndexPart(indexPart, indexMe);
    }
    if (panel) {
        panel->OnBtCam();
        panel->SetPosFocus2_1(gameObject());
        panel->SetCompleteEditPart(indexPart);
    }
}
