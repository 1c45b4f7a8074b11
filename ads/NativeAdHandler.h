#pragma once
// The buttons of the quit screens ("UI/Edit/ScreenQuit", "UI/Edit/ScreenQuitOld"):
// cancel closes the screen through the active scene's controller, exit quits.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"

class NativeAdHandler : public eng::Behaviour {
  public:
    eng::Ref<eng::Button> btCancel;
    eng::Ref<eng::Button> btExit;

    void Serialize(eng::Fields& f) override;
    void Awake() override;

    void BtCancel();
    void BtExit();
};
