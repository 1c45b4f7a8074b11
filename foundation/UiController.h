#pragma once
// The popup router of the "GamePlay" scene (the editor): makes the editor
// panel and the avatar canvas, and the editor's popups under the main panel.
// Shared code reaches it by the scene's name through SceneUi.
#include "foundation/BehaviourLink.h"
#include "foundation/GameHost.h"
#include "foundation/PopupRouter.h"
#include "foundation/SceneUi.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ui/Canvas.h"

class UiController : public eng::Behaviour, public SceneUi {
  public:
    static constexpr float kMainPanelDelay = 0.1f;
    // Where the avatar canvas stands while the save-picture popup is open.
    static constexpr float kSavePictureAvatarY = -140;

    static eng::Ref<UiController> instance;

    eng::Ref<eng::GameObject> panelMain;  // content
    eng::RectTransform* transformPanelMain = nullptr;
    eng::Ref<eng::GameObject> _popupSavePicture, _popupError, _popupLoadingFake, _panelUI,
        _panelCharacter, _popupExit, _popupLoadingAds, _popupBattleInvite, _notificationSave,
        _notificationShare, _notificationNotSaved, _screenQuit, _popupRate;
    eng::Ref<eng::Canvas> canvasMain;  // the canvas on this object
    eng::Ref<eng::GameObject> camEx;   // content: what the picture saver captures
    GameHost* adsController = nullptr;  // the game's host, taken when it wakes

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The editor panel over the avatar canvas, and the collapsible banner.
    void CreateMainPanel();
    void CreatePanelUI();
    void CreatePanelCharacter();
    // Each call makes a new save-picture popup; the field keeps the newest.
    void OpenPopupSavePicture();
    void ClosePopupSavePicture();
    void MoveDownPC();
    void MoveUpPC();
    void OpenPopupError() override;
    void ClosePopupError() override;
    void OpenPopupLoadingFake();
    void ClosePopupLoadingFake();
    void OpenPopupLoadingAds();
    void ClosePopupLoadingAds();
    void OpenPopupExit();
    void ClosePopupExit();
    void OpenPopupBattleInvite();
    void ClosePopupBattleInvite();
    void OpenPopupRate() override;
    void ClosePopupRate() override;
    void OpenScreenQuit() override;
    void CloseScreenQuit() override;
    void CreatePopupNoti();
    void DestroyNotiSave();
    void CreatePopupNotiShare();
    void DestroyNotiShare();
    // "Picture not shared", at the share notice's place (DestroyNotiShare
    // removes it too).
    void CreatePopupNotiNotShared();
    // The notice of a save that did not reach the collection.
    void CreatePopupNotiNotSaved();
    void DestroyNotiNotSaved();

    // Hide and show the editor panel.
    void ClosePopupUi();
    void OnPopupUi();
    void OpenPanelMain();
    void ChangeModeCanvas(bool worldSpace);

  private:
    void Open(eng::Ref<eng::GameObject>& slot, const char* path, bool openPanel,
              PopupRouter::Place place = PopupRouter::Place::AtPanel);
    PopupRouter router_{"UiController"};
};
