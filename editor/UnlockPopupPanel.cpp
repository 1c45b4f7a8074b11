/*
 * Carries out the unlocks that the popup asks for. OnPopupUnlockItem hides the panel's controls
 * and shows the popup, which calls back with the same slot and item. The coin road charges and
 * unlocks at once; the video road keeps the pair and waits for the reward. Both then replay the
 * tap, close the popup and report the unlock.
 */
#include "editor/UnlockPopupPanel.h"

#include "editor/AvatarView.h"
#include "editor/ItemButton.h"
#include "editor/ViewPart.h"
#include "foundation/Wallet.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"

PopupUnlockItem* UnlockPopupPanel::Popup() const {
    return popupUnlockItem ? popupUnlockItem->GetComponent<PopupUnlockItem>() : nullptr;
}

void UnlockPopupPanel::ReplayUnlockedTap(int slot, int item) {
    if (!ReplaysUnlockedTap(slot)) return;
    ViewPart* grid = slot >= 0 && size_t(slot) < listViewPart.size()
                         ? listViewPart[size_t(slot)].get()
                         : nullptr;
    // The button is null when the slot has no grid, the grid has no such button, or it is of
    // another kind. The replay is then skipped and the unlock stands.
    auto* button = grid ? dynamic_cast<ItemButton*>(grid->ButtonOf(item)) : nullptr;
    if (!button) return;
    // Must come before OnTap, so that the repeated tap meets an unlocked button.
    button->SetUnlock(true);
    button->OnTap();
}

void UnlockPopupPanel::UnlockItemByCoin(int slot, int item) {
    PopupUnlockItem* popup = Popup();
    int price = popup ? popup->priceItem : PopupUnlockItem::kDefaultPrice;
    // The unlock and its price are kept together or not at all.
    {
        eng::PlayerPrefs::Transaction tx;
        // When the charge is refused nothing is unlocked or reported, and the popup stays open.
        if (!Wallet::Charge(Currency::Coin, price)) return;
        UnlockItem(slot, item, "coin");
        if (!tx.Commit()) return;
    }
    ReplayUnlockedTap(slot, item);
    if (popup) popup->OffMe();
    SubmitEventUnlockVideo(slot, item);
}

void UnlockPopupPanel::UnlockItemByVideo(int slot, int item) {
    // The reward callback takes no arguments, so the pair waits in these fields.
    cacheIndexPart = slot;
    cacheIndexItem = item;
    RequestVideo(
        &PanelBehaviour(), "unlock_item", [this] { ActionUnlockItemByVideo(); }, "gameplay");
}

void UnlockPopupPanel::ActionUnlockItemByVideo() {
    UnlockItem(cacheIndexPart, cacheIndexItem, "video");
    ReplayUnlockedTap(cacheIndexPart, cacheIndexItem);
    if (PopupUnlockItem* popup = Popup()) popup->OffMe();
    SubmitEventUnlockVideo(cacheIndexPart, cacheIndexItem);
}

void UnlockPopupPanel::OnPopupUnlockItem(int slot, int item) {
    OffBtWhenSUI();
    if (!popupUnlockItem) return;
    popupUnlockItem->SetActive(true);
    if (PopupUnlockItem* popup = Popup()) {
        popup->SetValue(slot, item);
        // Read after SetActive, as the popup fills previewItem in its Awake.
        if (popup->previewItem)
            if (AvatarView* avatar = Avatar()) avatar->TrySetSpritePart(slot, item);
    }
}
