/*
 * Edits one line of text and keeps its label, placeholder and caret in step with it. Typed edits,
 * setters, limit changes and a cancelled edit all go through Apply, which cleans and cuts the
 * text, stores it, refreshes the label and then notifies. Focus is held between ActivateInputField
 * and DeactivateInputField, which also keep a count shared by all fields that switches the
 * window's text input on and off.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/Layout.h"
#include "platform/Time.h"
#include "platform/render/Utf8.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace eng {

ENG_REGISTER_COMPONENT(InputField);

namespace {
// Fields focused right now; the window's text input stays on while any is.
int g_focusedCount = 0;
}  // namespace

// Cleaning and cutting come before the comparison, so input that ends up as the same text notifies
// nobody. The label is refreshed even then, because OnEnable passes in the text already stored.
// text_ is set before onValueChanged, so handlers read the new value.
void InputField::Apply(std::string text, bool notify) {
    text = Utf8Sanitize(text);
    if (characterLimit_ > 0 && Utf8Length(text) > size_t(characterLimit_))
        text = Utf8Prefix(text, size_t(characterLimit_));
    if (text == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(text);
    UpdateLabel();
    if (notify) onValueChanged(text_);
}

void InputField::SetText(std::string text) {
    Apply(std::move(text), true);
}
void InputField::SetTextWithoutNotify(std::string text) {
    Apply(std::move(text), false);
}

// A negative limit becomes 0, which means no limit. Text that is now too long is cut at once and
// reported as a change.
void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    Apply(text_, true);
}

void InputField::SetTextComponent(Text* t) {
    // The old label would otherwise keep showing the caret it was last given.
    if (Text* old = textComponent_.get(); old && old != t) old->SetCaret(false, caretColor_);
    textComponent_ = t;
    UpdateLabel();
    UpdateCaret();
}
void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.get()) t->SetText(text_);
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

void InputField::UpdateCaret() {
    Text* t = textComponent_.get();
    if (!t) return;
    bool on = false;
    if (focused_) {
        // Blinks caretBlinkRate times a second, starting visible.
        double period = caretBlinkRate_ > 0 ? 1.0 / caretBlinkRate_ : 0;
        // At a rate of 0.85 the period is about 1.18 s, with the caret shown for the first 0.59 s.
        // A rate of 0 or less keeps it on while focused.
        double phase = period > 0 ? std::fmod(Time::unscaledTime() - focusTime_, period) : 0;
        on = period <= 0 || phase < period / 2;
    }
    t->SetCaret(on, caretColor_);
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    // Set before the selection moves, since OnSelect calls this method again and must return at
    // the check above.
    focused_ = true;
    cancelled_ = false;
    original_ = text_;
    focusTime_ = Time::unscaledTime();
    // Counted before the selection changes: if that ends another field's edit, the count goes from
    // 2 to 1 and text input stays on.
    if (g_focusedCount++ == 0) Input::SetTextInputActive(true);
    if (EventSystem::currentSelectedGameObject() != gameObject())
        EventSystem::SetSelectedGameObject(gameObject());
    UpdateCaret();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first, so a handler that calls back in here does not end the edit twice.
    focused_ = false;
    if (--g_focusedCount == 0) Input::SetTextInputActive(false);
    UpdateCaret();
    // After a cancel, onEndEdit receives the restored text, not the typed one.
    if (cancelled_) Apply(original_, true);
    cancelled_ = false;
    if (IsInteractable()) onEndEdit(text_);
}

void InputField::Insert(const std::string& utf8) {
    std::string clean = Utf8Sanitize(utf8);
    if (clean.empty()) return;
    if (characterLimit_ > 0) {
        size_t have = Utf8Length(text_);
        if (have >= size_t(characterLimit_)) return;
        // With a limit of 10 and 8 code points present, a paste of 5 keeps its first 2.
        clean = Utf8Prefix(clean, size_t(characterLimit_) - have);
    }
    Apply(text_ + clean, true);
}

void InputField::ProcessEdits(const std::vector<Input::Edit>& edits) {
    Ref<InputField> self(this);
    for (auto& e : edits) {
        // Handlers run by the previous edit may have destroyed the field or ended its focus; the
        // remaining edits are then dropped.
        if (!self || !focused_) return;
        if (auto* s = std::get_if<std::string>(&e)) {
            Insert(*s);
            continue;
        }
        switch (std::get<Input::EditKey>(e).key) {
            case KeyCode::Backspace:
                if (!text_.empty()) {
                    // Works on a copy, because Apply would see no change if text_ itself were
                    // shortened.
                    std::string t = text_;
                    Utf8PopBack(t);
                    Apply(std::move(t), true);
                }
                break;
            case KeyCode::Return:
            case KeyCode::KeypadEnter:
                DeactivateInputField();
                break;
            case KeyCode::Escape:
                // Closes the keyboard only: the game does not see a back key.
                Input::ConsumeKey(KeyCode::Escape);
                // Must be set before the call below, which reads it to decide whether to restore.
                cancelled_ = true;
                DeactivateInputField();
                break;
            default:
                break;
        }
        // Typing restarts the blink with the caret shown.
        focusTime_ = Time::unscaledTime();
    }
    if (self) UpdateCaret();
}

// Return ends the edit without clearing the selection, so a tap has to focus the field directly
// and not rely on OnSelect.
void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != int(PointerButton::Left)) return;
    ActivateInputField();
}

void InputField::OnSelect() {
    ActivateInputField();
}
void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::Serialize(Fields& f) {
    Selectable::Serialize(f);
    f("text", text_);
    f("characterLimit", characterLimit_);
    f("textComponent", textComponent_);
    f("placeholder", placeholder_);
    f("caretColor", caretColor_);
    f("caretBlinkRate", caretBlinkRate_);
}

void InputField::Awake() {
    Selectable::Awake();
    // A loaded limit bypasses the clamp in SetCharacterLimit.
    if (characterLimit_ < 0) characterLimit_ = 0;
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Loaded text has not been through Apply yet; this cleans and cuts it and fills the label,
    // without notifying.
    Apply(text_, false);
}

void InputField::OnDisable() {
    DeactivateInputField();
    if (EventSystem::currentSelectedGameObject() == gameObject())
        EventSystem::SetSelectedGameObject(nullptr);
    Selectable::OnDisable();
}

void InputField::Update() {
    if (focused_) UpdateCaret();
}

}  // namespace eng
