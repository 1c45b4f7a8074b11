#pragma once
// The "Start" scene's controller: on arrival it opens the hub or the home
// menu as the leaving scene asked, and it opens the editor.
#include "foundation/SeamlessData.h"
#include "foundation/UiControllerStart.h"
#include "platform/Component.h"
#include "platform/Object.h"

class StartController : public eng::Behaviour {
  public:
    static eng::Ref<StartController> instance;

    eng::Ref<UiControllerStart> uiControllerStart;  // content
    eng::Ref<SeamlessData> seamlessData;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // Opens the editor.
    void ForceStartGame();
    void OnPopupFunction();
    void OnSnow();
    void OffSnow();
    void LoadGame() {}

  private:
    UiControllerStart* Router() const;
};
