#include "editor/BubbleChat.h"

#include <cmath>

#include "platform/Layout.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransformUtility.h"

ENG_REGISTER_COMPONENT(BubbleChat);

void BubbleChat::FindInputField() {
    if (inputField) return;
    if (eng::GameObject* first = gameObject()->GetChild(0))
        inputField = first->GetComponent<eng::InputField>();
}

void BubbleChat::Awake() {
    img = GetComponent<eng::Image>();
    item = GetComponent<Item>();
    panelUI = IPanelUI::Instance();
    if (eng::GameObject* c = eng::GameObject::Find("Canvas"))
        canvas = c->GetComponent<eng::Canvas>();
    isScenceStart = eng::SceneManager::ActiveSceneName() == "Start";
    FindInputField();
    if (inputField) {
        inputField->SetCharacterLimit(kTextLimit);
        inputField->DeactivateInputField();
    }
}

void BubbleChat::OnPointerDown(eng::PointerEventData&) {
    if (isScenceStart) return;
    if (panelUI) panelUI->SetFlipTarget(TypeItem::bubbleChat, indexMe);
    CancelInvoke("ActiveInputField");
    Invoke("ActiveInputField", kOpenDelay, [this] {
        if (!dragging && inputField) inputField->ActivateInputField();
    });
}

void BubbleChat::OnDrag(eng::PointerEventData& e) {
    if (isScenceStart) return;
    dragging = true;
    if (inputField) inputField->DeactivateInputField();
    if (!canvas) return;
    eng::Vec2 local;
    if (eng::ScreenPointToLocalPointInRectangle(canvas->transform(), e.position, local))
        transform().SetPosition(canvas->transform().TransformPoint(local));
}

void BubbleChat::OnEndDrag(eng::PointerEventData&) {
    if (isScenceStart) return;
    dragging = false;
}

void BubbleChat::SetSprite(const eng::SpritePtr& sprite) {
    if (!img) img = GetComponent<eng::Image>();
    if (!img) return;
    img->SetSprite(sprite);
    img->SetNativeSize();
}

void BubbleChat::SetText(const std::string& text) {
    FindInputField();
    if (inputField) inputField->SetText(text);
}

std::string BubbleChat::text() const {
    return inputField ? inputField->text() : std::string();
}

void BubbleChat::GetValue() {
    if (!item) item = GetComponent<Item>();
    if (!item) return;
    item->isFlip = transform().localScale().x != 1.f;
    eng::Vec2 p = transform().localPosition();
    item->pos = {std::trunc(p.x), std::trunc(p.y)};
    item->text = text();
}
