/*
 * Keeps the name input locked except between a press of the edit button and the end of editing,
 * when the text is copied to both labels.
 */
#include "battles/free/ViewEditName.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

ENG_REGISTER_COMPONENT(ViewEditName);

void ViewEditName::Serialize(eng::Fields& f) {
    f("editName", editName);
    f("textName", textName);
    f("textNameShadow", textNameShadow);
    f("btStartEditName", btStartEditName);
}

void ViewEditName::Awake() {
    if (editName) {
        editName->SetInteractable(false);
        editName->SetCharacterLimit(kNameLimit);
        editName->onEndEdit.Add([this](const std::string&) { ActionSubmitText(); }, this);
    }
    if (btStartEditName) btStartEditName->onClick.Add([this] { BtStartEditName(); }, this);
}

void ViewEditName::BtStartEditName() {
    if (!editName) return;
    // Unlocked before it is activated, because Awake and every submit leave the field locked.
    editName->SetInteractable(true);
    editName->ActivateInputField();
}

void ViewEditName::ActionSubmitText() {
    if (!editName) return;
    editName->SetInteractable(false);
    // The text is copied as typed, so an empty entry empties both labels.
    for (eng::Text* label : {textName.get(), textNameShadow.get()})
        if (label) label->SetText(editName->text());
}
