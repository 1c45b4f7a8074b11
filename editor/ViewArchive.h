#pragma once
// The hub's archive tab: a grid with one cell per saved avatar, rebuilt from
// the store on request, or a create button when nothing is saved. A one-shot
// callback runs after the next build that finds avatars (the mystery box
// opens its avatar's popup that way).
#include <functional>
#include <vector>

#include "editor/IPopupFunction.h"
#include "foundation/records/DataLibrary.h"
#include "platform/Component.h"
#include "platform/Object.h"

class SetScaleUI;

class ViewArchive : public eng::Behaviour {
  public:
    static constexpr const char* kCellLayout = "UI/Edit/ViewCharacterSave";
    static constexpr float kBuildDelay = 0.1f;
    static constexpr float kReloadDelay = 0.5f;

    static eng::Ref<ViewArchive> instance;

    eng::Ref<IPopupFunction> popupFunction;
    eng::Ref<eng::GameObject> viewPhoto;
    DataLibrary dataLibrary;
    std::vector<eng::Ref<eng::GameObject>> listCreate;
    eng::Ref<eng::GameObject> circleRotation;
    eng::Ref<SetScaleUI> setScaleUI;
    eng::Ref<eng::GameObject> btOpenCreate;
    std::function<void()> callBackCreateCharView;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;

    void CreateCharacterView();
    void ReloadView();
    void DelayReloadView();
    // After the next build: the saved-avatar popup on the avatar with this ID.
    void ShowCharBox(int ID);

  private:
    void ReadLibrary();
    void Build();
    void HideCircle();
};
