#pragma once
// A stand-alone name editor: a closed input of at most 10 characters that a
// button opens; the typed name goes into both of its labels.
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"

namespace eng {
class Button;
class InputField;
class Text;
}  // namespace eng

class ViewEditName : public eng::Behaviour {
  public:
    static constexpr int kNameLimit = 10;

    eng::Ref<eng::InputField> editName;
    eng::Ref<eng::Text> textName, textNameShadow;
    eng::Ref<eng::Button> btStartEditName;

    void Serialize(eng::Fields& f) override;
    void Awake() override;

    void BtStartEditName();
    void ActionSubmitText();
};
