// The editor's unlock road: stored unlock states, the unlock report, and the
// unlock popup's coin and video roads.
#include <stdexcept>

#include "editor/ItemButton.h"
#include "editor/PanelCharacter.h"
#include "editor/PanelUI.h"
#include "editor/PopupUnlockItem.h"
#include "editor/ViewPart.h"
#include "foundation/Data.h"
#include "platform/Guard.h"

// A stored state other than -1 (never written) and 1 reads as locked, so a
// damaged value never opens an item without its video.
bool PanelUI::ItemUnlocked(int slot, int item) const {
    int32_t stored = Data::GetStatusItemPart(characterIndex, slot, item, VelaFirebaseeMysteyBox);
    if (stored == 1) return true;
    if (stored != -1) return false;
    if (!ConfigSprite || slot < 0 || size_t(slot) >= ConfigSprite->listPart.size())
        throw std::runtime_error("no UI list for slot " + std::to_string(slot));
    const auto& defaults = ConfigSprite->listPart[size_t(slot)].statusUnlockItem;
    if (item < 0 || size_t(item) >= defaults.size())
        throw std::runtime_error("no default lock for item " + std::to_string(item) + " of slot " +
                                 std::to_string(slot));
    return defaults[size_t(item)];
}

bool PanelUI::PartUnlocked(int slot) const {
    int32_t stored = Data::GetStatusPart(characterIndex, slot);
    if (stored == 1) return true;
    if (stored != -1) return false;
    if (!ConfigSprite || slot < 0 || size_t(slot) >= ConfigSprite->listPart.size())
        throw std::runtime_error("no UI list for slot " + std::to_string(slot));
    return ConfigSprite->listPart[size_t(slot)].unlockPart;
}

void PanelUI::UnlockPart(int slot) {
    Data::SetStatusPart(characterIndex, slot, 1);
}

void PanelUI::UnlockItem(int slot, int item, const std::string& unlockType) {
    eng::Guard("PanelUI::UnlockItem", [&] {
        Data::SetStatusItemPart(characterIndex, slot, item, 1, VelaFirebaseeMysteyBox);
        LogItemUnlock(slot, item, unlockType, "mode_avatar");
    });
}

void PanelUI::ReplayUnlockedTap(int slot, int item) {
    ViewPart* grid = slot >= 0 && size_t(slot) < listViewPart.size()
                         ? listViewPart[size_t(slot)].get()
                         : nullptr;
    if (!grid) return;
    auto* button = dynamic_cast<ItemButton*>(grid->ButtonOf(item));
    if (!button) return;
    button->SetUnlock(true);
    button->OnTap();
}

void PanelUI::UnlockItemByCoin(int slot, int item) {
    PopupUnlockItem* popup =
        popupUnlockItem ? popupUnlockItem->GetComponent<PopupUnlockItem>() : nullptr;
    int price = popup ? popup->priceItem : PopupUnlockItem::kDefaultPrice;
    if (Data::CountCoin() < price) return;
    UnlockItem(slot, item, "coin");
    ReplayUnlockedTap(slot, item);
    Data::SetCountCoin(Data::CountCoin() - price);
    if (popup) popup->OffMe();
    SubmitEventUnlockVideo(slot, item);
}

void PanelUI::UnlockItemByVideo(int slot, int item) {
    cacheIndexPart = slot;
    cacheIndexItem = item;
    RequestVideo(
        this, "unlock_item",
        [this, slot, item] {
            UnlockItem(slot, item, "video");
            ReplayUnlockedTap(slot, item);
            if (popupUnlockItem)
                if (auto* popup = popupUnlockItem->GetComponent<PopupUnlockItem>()) popup->OffMe();
            SubmitEventUnlockVideo(slot, item);
        },
        AdPlacement());
}

void PanelUI::ReturnTryOn() {
    if (panelCharacter) panelCharacter->ReturnTrySetSprutePart();
}

void PanelUI::OnPopupUnlockItem(int slot, int item) {
    OffBtWhenSUI();
    if (!popupUnlockItem) return;
    popupUnlockItem->SetActive(true);
    if (auto* popup = popupUnlockItem->GetComponent<PopupUnlockItem>()) {
        popup->SetValue(slot, item);
        if (popup->previewItem && panelCharacter) panelCharacter->TrySetSpritePart(slot, item);
    }
}
