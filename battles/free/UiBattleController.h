#pragma once
// The free battle's UI controller: it makes the dress-up panel and then the
// player's avatar under the main panel, and opens and closes the scene's
// popups (one live instance each) for the battle and for shared code, which
// reaches it by the scene's name "Battle".
#include <string>

#include "foundation/PopupRouter.h"
#include "foundation/SceneUi.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"

class UiBattleController : public eng::Behaviour, public SceneUi {
  public:
    static constexpr float kCreateDelay = 0.1f;
    // Where the avatar stands when moved down.
    static constexpr float kAvatarDownY = -170;

    static eng::Ref<UiBattleController> instance;

    eng::Ref<eng::GameObject> panelMain;  // this object when left out
    eng::Ref<eng::GameObject> _popupError, _popupLoadingFake, _uiBattle, _avatarBattle,
        _popupLoadingAds, _popupWin, _popupRewardedKey, _notificationSave, _notificationShare,
        _screenQuit, _popupRate;
    eng::RectTransform* transformPanelMain = nullptr;
    eng::Ref<eng::Canvas> canvasMain;  // the root canvas this host sits in

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The panel first: the avatar hands its default look to it when it wakes.
    void CreateMainPanel();
    void CreateUiBattle();
    void CloseUiBattle();
    void OnUiBattle();
    void CreateAvatarBattle();
    void OpenPanelMain();
    // World space while the result picture is drawn, camera space otherwise.
    void ChangeModeCanvas(bool worldSpace);
    void MoveDownPC();
    void MoveUpPC();

    void OpenPopupError() override;
    void ClosePopupError() override;
    void OpenPopupLoadingFake();
    void ClosePopupLoadingFake();
    void OpenPopupLoadingAds();
    void ClosePopupLoadingAds();
    void CreatePopupWin();
    void ClosePopupWin();
    void OpenPopupRewardedKey();
    void ClosePopupRewardedKey();
    void CreatePopupNoti();
    void DestroyNotiSave();
    void CreatePopupNotiShare();
    void DestroyNotiShare();
    // "Picture not shared", in the share notice's place.
    void CreatePopupNotiNotShared();
    void OpenScreenQuit() override;
    void CloseScreenQuit() override;
    void OpenPopupRate() override;
    void ClosePopupRate() override;

  private:
    void Open(eng::Ref<eng::GameObject>& slot, const std::string& path, bool openPanel,
              PopupRouter::Place place = PopupRouter::Place::AtPanel);
    PopupRouter router_{"UiBattleController"};
};
