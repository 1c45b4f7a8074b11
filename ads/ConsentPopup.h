#pragma once
// The toolkit's own consent popup: a label and two buttons. While it lives
// the game's time stands still; its answer is stored through the mediator;
// when it is destroyed, time runs again and the kept callback runs.
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VelaToolKit {

class ConsentPopup : public eng::Behaviour {
  public:
    eng::Ref<eng::Text> popupText;
    std::function<void()> consentPopupClosed;
    eng::Ref<eng::Button> btAccept;
    eng::Ref<eng::Button> btReject;

    void Initialize(const std::string& text, std::function<void()> callback);
    void Accept();
    void Reject();
    void Close();
    void PauseGame();
    void ResumeGame();

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace VelaToolKit
