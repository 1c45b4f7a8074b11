#pragma once
// One filter button of the save-picture screen. Its object name is its
// filter index (0: no filter); a child "Swatch" shows the filter's colour.
#include "platform/Component.h"
#include "platform/Object.h"

namespace eng {
class Button;
}

class PopupSavePicture;

class BtChooseFilter : public eng::Behaviour {
  public:
    eng::Ref<PopupSavePicture> popupSavePicture;
    int indexMe = 0;
    eng::Ref<eng::Button> btMe;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnTap();
};
