#pragma once
// A floating notice: drifts to local y = 20 and is gone after 3 s.
#include "platform/Component.h"

class PopupNoti : public eng::Behaviour {
  public:
    static constexpr float kRiseToY = 20;
    static constexpr float kRiseSeconds = 3.5f;
    static constexpr float kLifeSeconds = 3;

    void Start() override;
};
