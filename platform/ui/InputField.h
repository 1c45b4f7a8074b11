#pragma once
// A single-line text field. Tapping it selects and focuses it (a caret
// blinks after the text); typed text arrives through the event system;
// Backspace deletes the last character; Return ends the edit; Escape ends it
// and restores the text it had when focused (and, like the phone's keyboard
// taking the back key, is not seen by the game); selecting anything else
// ends it too. The character limit counts code points, not bytes.
#include <string>

#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/input/Input.h"
#include "platform/ui/Selectable.h"

namespace eng {

class Text;
class Graphic;

class InputField : public Selectable, public IPointerClickHandler {
  public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit) and notifies onValueChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g);
    Color caretColor() const { return caretColor_; }
    void SetCaretColor(Color c) { caretColor_ = c; }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit (onEndEdit) when focused.
    void DeactivateInputField();

    // Applies typed text and edit keys (the event system calls this while focused).
    void ProcessEdits(const std::vector<Input::Edit>& edits);

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    void Serialize(Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Insert(const std::string& utf8);
    void Apply(std::string text, bool notify);
    void UpdateLabel();
    void UpdateCaret();

    std::string text_;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Color caretColor_{50 / 255.f, 50 / 255.f, 50 / 255.f, 1};
    float caretBlinkRate_ = 0.85f;
    bool focused_ = false;
    bool cancelled_ = false;
    std::string original_;
    double focusTime_ = 0;
};

}  // namespace eng
