// The editor's unlock road: stored unlock states and the unlock report.

#include "editor/PanelCharacter.h"
#include "editor/PanelUI.h"
#include "foundation/Data.h"
#include "platform/Guard.h"

bool PanelUI::ItemUnlocked(int slot, int item) const {
    return ItemUnlockedFrom(
        Data::GetStatusItemPart(characterIndex, slot, item, VelaFirebaseeMysteyBox), slot, item);
}

// As for items, a damaged stored state reads as locked.
bool PanelUI::PartUnlocked(int slot) const {
    int32_t stored = Data::GetStatusPart(characterIndex, slot);
    if (stored == 1) return true;
    if (stored != -1) return false;
    return DefaultPartUnlocked(slot);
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

void PanelUI::ReturnTryOn() {
    if (panelCharacter) panelCharacter->ReturnTrySetSprutePart();
}
