#pragma once
// A small loading popup that fills its bar and then destroys itself; on the
// very first run of an install it shows a full bar for half a second instead.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Image.h"

class PopupLoadScence : public eng::Behaviour {
  public:
    static constexpr float kFirstTimeSeconds = 0.5f;

    float timeLoading = 1;  // seconds of the bar
    eng::Ref<eng::Image> imgSlider;
    bool loadEnable = false;  // run at every enable instead of once at the first run

    void Serialize(eng::Fields& f) override;
    void OnEnable() override;
    void Start() override;

  private:
    void RunBar();
};
