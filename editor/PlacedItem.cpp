/*
 * Connects a placed item with its image, record entry, panel and canvas, and keeps the record in
 * step with the transform. Awake collects the references, FollowPointer moves the item within its
 * room, and GetValue reads the result back into the record.
 */
#include "editor/PlacedItem.h"

#include <cmath>

#include "editor/ItemRoom.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransformUtility.h"

void PlacedItem::Awake() {
    img = GetComponent<eng::Image>();
    item = GetComponent<Item>();
    panelUI = IPanelUI::Instance();
    if (eng::GameObject* c = eng::GameObject::Find("Canvas")) canvas = c->GetComponent<eng::Canvas>();
    isScenceStart = eng::SceneManager::ActiveSceneName() == "Start";
}

void PlacedItem::SetSprite(const eng::SpritePtr& sprite) {
    // Looked up here as well, so a sprite can be set before Awake has run.
    if (!img) img = GetComponent<eng::Image>();
    if (!img) return;
    img->SetSprite(sprite);
    img->SetNativeSize();
}

void PlacedItem::GetValue() {
    if (!item) item = GetComponent<Item>();
    if (!item) return;
    // Any x scale other than 1 counts as flipped, -1 for instance.
    item->isFlip = transform().localScale().x != 1.f;
    eng::Vec2 p = transform().localPosition();
    // Fractions are cut toward zero: (-12.7, 30.9) is recorded as (-12, 30).
    item->pos = {std::trunc(p.x), std::trunc(p.y)};
}

void PlacedItem::FollowPointer(eng::Vec2 screen) {
    if (!canvas) return;
    eng::Vec2 local;
    if (eng::ScreenPointToLocalPointInRectangle(canvas->transform(), screen, local))
        ItemRoom::KeepInside(*gameObject(), canvas->transform().TransformPoint(local));
}

void PlacedItem::ChooseForFlip(TypeItem type) {
    if (panelUI) panelUI->SetFlipTarget(type, indexMe);
}
