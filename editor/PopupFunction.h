#pragma once
// The collection hub of the home scene: three tabs, the archive of saved
// avatars, the create tab with one button per template and its animated
// figures, and the avatar shop. The tab it opens on comes from the
// cross-scene state.
#include <vector>

#include "editor/IPopupFunction.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace eng {
class Button;
class SkeletonGraphic;
}  // namespace eng

class BtChooseSkill;
class SeamlessData;
class StartController;
class UiControllerStart;

class PopupFunction : public IPopupFunction {
  public:
    enum View { kArchive = 0, kCreate = 1, kShop = 2 };
    static constexpr int kMinOrderEntries = 5;
    static constexpr float kTweakSeconds = 2.f;
    static constexpr float kIdleSeconds = 0.5f;

    static eng::Ref<PopupFunction> instance;

    eng::Ref<UiControllerStart> uiControllerStart;
    eng::Ref<StartController> startController;
    std::vector<eng::Ref<eng::Button>> listBtMenu;      // archive, create, shop
    std::vector<eng::Ref<eng::GameObject>> listIconBt;  // selected / unselected per tab
    std::vector<eng::Ref<eng::GameObject>> listViewFunction, listTitleFunction;
    int indexOld = -1;
    eng::Ref<SeamlessData> seamlessData;
    std::vector<eng::Ref<eng::SkeletonGraphic>> skeletonAnimation;
    std::vector<eng::Ref<BtChooseSkill>> btChooseSkills;
    int oldIndex = 0;
    eng::Ref<eng::Button> btSetting, btDaily, btBack;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnTapArchive();
    void OnTapCreate();
    void OnTapShop();
    void OpenTapCreate() override;
    void BtSetting();
    void BtDaily();
    void BtBack();

    void SetOnFunction(int view);
    void SetSpriteBt(int view);
    // Gives the template buttons their templates from "order_of_avatars".
    void GetNameAvatar();

    // Figure cycle.
    void NextFigure();
    void ReturnIdle(int figure);
    void SetAllIdle();

  private:
    void Tap(int view);
    void PlaySoundClick();
};
