#include "editor/Sticker.h"

#include <cmath>

#include "platform/Layout.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransformUtility.h"

ENG_REGISTER_COMPONENT(Sticker);

namespace {

// The pointer in the canvas plane, back in world space (the item's pivot
// follows the finger).
bool PointerWorld(const eng::Ref<eng::Canvas>& canvas, eng::Vec2 screen, eng::Vec2& world) {
    if (!canvas) return false;
    eng::Vec2 local;
    if (!eng::ScreenPointToLocalPointInRectangle(canvas->transform(), screen, local)) return false;
    world = canvas->transform().TransformPoint(local);
    return true;
}

}  // namespace

void Sticker::Awake() {
    img = GetComponent<eng::Image>();
    item = GetComponent<Item>();
    panelUI = IPanelUI::Instance();
    if (eng::GameObject* c = eng::GameObject::Find("Canvas"))
        canvas = c->GetComponent<eng::Canvas>();
    isScenceStart = eng::SceneManager::ActiveSceneName() == "Start";
}

void Sticker::OnPointerDown(eng::PointerEventData&) {
    if (isScenceStart) return;
    if (panelUI) panelUI->SetFlipTarget(TypeItem::sticker, indexMe);
}

void Sticker::OnDrag(eng::PointerEventData& e) {
    if (isScenceStart) return;
    eng::Vec2 world;
    if (PointerWorld(canvas, e.position, world)) transform().SetPosition(world);
}

void Sticker::SetSprite(const eng::SpritePtr& sprite) {
    if (!img) img = GetComponent<eng::Image>();
    if (!img) return;
    img->SetSprite(sprite);
    img->SetNativeSize();
}

void Sticker::GetValue() {
    if (!item) item = GetComponent<Item>();
    if (!item) return;
    item->isFlip = transform().localScale().x != 1.f;
    eng::Vec2 p = transform().localPosition();
    item->pos = {std::trunc(p.x), std::trunc(p.y)};
}
