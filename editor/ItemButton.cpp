/*
 * Carries the shared behaviour of a grid's item buttons. PlaceItem sends the tap of a locked item
 * to a rewarded video, and the reward comes back through ActionUnlock, which stores the unlock and
 * repeats the tap. The panel is reached through a link that can be empty, so it is tested before
 * use.
 */
#include "editor/ItemButton.h"

#include "editor/AvatarView.h"
#include "editor/ItemGrid.h"
#include "platform/Guard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void ItemButton::Awake() {
    btMe = GetComponent<eng::Button>();
    if (btMe) btMe->onClick.Add([this] { OnTap(); }, this);
    if (eng::GameObject* first = gameObject()->GetChild(0))
        icon = first->GetComponent<eng::Image>();
    iconAds = gameObject()->GetChild(1);
    // A panel already given by SetValue is kept; the search runs just for buttons without one.
    if (!panelUI) panelUI = IPartPanel::Of(gameObject());
}

void ItemButton::Start() {
    SetSpriteIcon();
}

void ItemButton::SetValue(int slot, int index, BehaviourLink<IPartPanel> panel) {
    indexPart = slot;
    indexMe = index;
    panelUI = panel;
}

void ItemButton::SetUnlock(bool unlocked) {
    unlock = unlocked;
    // The badge is wrong exactly when its active state equals unlocked, so SetActive runs on a
    // real change alone.
    if (iconAds && iconAds->activeSelf() == unlocked) iconAds->SetActive(!unlocked);
}

void ItemButton::SetSpriteIcon() {
    eng::Guard("ItemButton::SetSpriteIcon", [&] {
        if (panelUI) panelUI->SetSpriteIconBt(icon.get(), indexPart, indexMe);
    });
}

AvatarView* ItemButton::Avatar() const {
    return panelUI ? panelUI->Avatar() : nullptr;
}

ItemGrid* ItemButton::Grid() const {
    return gameObject()->GetComponentInParent<ItemGrid>();
}

void ItemButton::AskUnlockVideo() {
    IPartPanel* panel = panelUI.get();
    if (!panel) return;
    panel->SubmitEventUnlockVideo(indexPart, indexMe);
    eng::Ref<ItemButton> self(this);
    panel->RequestVideo(
        this, panel->ItemUnlockRewardType(),
        [self] {
            if (self) self->ActionUnlock();
        },
        panel->AdPlacement());
}

void ItemButton::ActionUnlock() {
    // Must precede OnTap: PlaceItem would otherwise see a locked item again and ask for another
    // video.
    SetUnlock(true);
    if (panelUI) panelUI->UnlockItem(indexPart, indexMe, "video");
    OnTap();
}

void ItemButton::PlaceItem(const char* what, const std::function<void(AvatarView&)>& create) {
    IPartPanel* panel = panelUI.get();
    if (panel && panel->VideoPending()) return;
    if (panel) panel->PlaySoundClick();
    if (!unlock) {
        AskUnlockVideo();
        return;
    }
    if (AvatarView* avatar = Avatar()) {
        // When create throws, Guard yields false and the slot's recorded item stays as it was.
        if (eng::Guard(what, [&] { create(*avatar); }))
            avatar->SetValueSaveIndexPart(indexPart, indexMe);
    }
    if (panel) {
        panel->OnBtCam();
        panel->SetPosFocus2_1(gameObject());
        panel->SetCompleteEditPart(indexPart);
    }
}
