/*
 * Ties the inherited unlock popup to the level's panel, which replaces uiGamePlay once the base
 * class has woken.
 */
#include "battles/story/PopupUnlockItemBS.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT_OF(PopupUnlockItemBS, PopupUnlockItem);

void PopupUnlockItemBS::Serialize(eng::Fields& f) {
    PopupUnlockItem::Serialize(f);
    f("uIBS", uIBS);
}

void PopupUnlockItemBS::Awake() {
    PopupUnlockItem::Awake();
    if (!uIBS) uIBS = UIBS::instance;
    if (UIBS* panel = uIBS.get()) uiGamePlay = panel;
}
