#pragma once
// Stands in for a screen whose own behaviour is not in the game yet: its
// close button removes the screen, and an optional button goes on the way the
// finished screen will ("GamePlay": open the editor; "Start": back to the
// home menu; "PopupFunction": the hub, in place of this screen). Closing it
// in the home scene brings the home menu back unless the menu or the hub is
// still there.
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"

class PlainPanel : public eng::Behaviour {
  public:
    eng::Ref<eng::Button> btClose;
    eng::Ref<eng::Button> btGo;
    std::string goTo;

    void Serialize(eng::Fields& f) override;
    void Awake() override;

    void BtClose();
    void BtGo();
};
