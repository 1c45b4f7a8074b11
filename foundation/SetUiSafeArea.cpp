#include "foundation/SetUiSafeArea.h"

#include "platform/Layout.h"
#include "platform/Screen.h"

ENG_REGISTER_COMPONENT(SetUiSafeArea);

void SetUiSafeArea::Awake() {
    if (!(eng::Screen::safeArea().height < float(eng::Screen::height()))) return;
    for (auto& child : gameObject()->children()) {
        eng::RectTransform& t = child->transform();
        // Only y is replaced; x stays as authored.
        t.SetAnchoredPosition({t.anchoredPosition().x, kBelowCutOutY});
    }
}
