/*
 * Handles touches on a speech bubble: a press chooses it and starts a short timer, a drag moves
 * it, and the timer opens the text field unless a drag is under way. FindInputField is called from
 * both Awake and SetText, so text can be set before the bubble wakes.
 */
#include "editor/BubbleChat.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(BubbleChat);

void BubbleChat::FindInputField() {
    if (inputField) return;
    if (eng::GameObject* first = gameObject()->GetChild(0))
        inputField = first->GetComponent<eng::InputField>();
}

void BubbleChat::Awake() {
    PlacedItem::Awake();
    FindInputField();
    if (inputField) {
        inputField->SetCharacterLimit(kTextLimit);
        inputField->DeactivateInputField();
    }
}

void BubbleChat::OnPointerDown(eng::PointerEventData&) {
    if (IgnoresPointer()) return;
    ChooseForFlip(TypeItem::bubbleChat);
    // A second press within the delay restarts the wait instead of leaving two calls pending.
    CancelInvoke(openCall_);
    Invoke(openCall_, kOpenDelay, [this] {
        if (!dragging && inputField) inputField->ActivateInputField();
    });
}

void BubbleChat::OnDrag(eng::PointerEventData& e) {
    if (IgnoresPointer()) return;
    dragging = true;
    // The timer may have opened the field before the finger moved, so the drag closes it.
    if (inputField) inputField->DeactivateInputField();
    FollowPointer(e.position);
}

void BubbleChat::OnEndDrag(eng::PointerEventData&) {
    if (IgnoresPointer()) return;
    dragging = false;
}

void BubbleChat::SetText(const std::string& text) {
    FindInputField();
    if (inputField) inputField->SetText(text);
}

std::string BubbleChat::text() const {
    return inputField ? inputField->text() : std::string();
}

void BubbleChat::GetValue() {
    PlacedItem::GetValue();
    if (item) item->text = text();
}
