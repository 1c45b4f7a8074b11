#pragma once
// The toolkit's canvas: the ad loading popup and the no-video toast.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class ToastNoVideo;

class VelaCommonCanvas : public eng::Behaviour {
  public:
    // The ad loading overlay; the ad layer finds its own component on it.
    eng::Ref<eng::GameObject> PopupLoading;
    eng::Ref<ToastNoVideo> goToastNoVideo;

    void Serialize(eng::Fields& f) override;
};
