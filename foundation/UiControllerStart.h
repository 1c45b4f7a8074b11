#pragma once
// The popup router of the "Start" scene (home menu, hub, store, rewards):
// makes each popup from its layout under the main panel, as a rule one live
// instance of each, and destroys it on request. Shared code reaches it by the
// scene's name through SceneUi.
#include "foundation/PopupRouter.h"
#include "foundation/SceneUi.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ui/Canvas.h"

class UiControllerStart : public eng::Behaviour, public SceneUi {
  public:
    static eng::Ref<UiControllerStart> instance;

    eng::Ref<eng::GameObject> panelMain;  // content
    eng::RectTransform* transformPanelMain = nullptr;
    eng::Ref<eng::GameObject> _popupFunction, _popupSetting, _popupEditChar, _popupError,
        _popupStart, _popupLoadingFake, _popupRate, _popupLoadScence, _popupLoadingAds, _popupRank,
        _popupBattleInvite, _notificationSave, _notificationShare, _screenStore, _popupDaily,
        _screenQuit, _mysteyBox, _popupRankList;
    eng::Ref<eng::Canvas> canvasMain;  // content
    eng::Ref<eng::GameObject> camEx;   // content: what the picture saver captures

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    void OpenPopupFunction();
    void ClosePopupFunction();
    void OpenPopupStart();
    void ClosePopupStart();
    // Whether the home menu or the hub (other than `except`) is on screen.
    bool ShowsScreen(const eng::GameObject* except = nullptr) const;
    void OpenPopupSetting();
    void ClosePopupSetting();
    void OpenPopupRate() override;
    void ClosePopupRate() override;
    void OpenPopupDaily();
    void ClosePopupDaily();
    void OpenPopupEditChar();
    void ClosePopupEditChar();
    void OpenPopupError() override;
    void ClosePopupError() override;
    void OpenPopupLoadingFake();
    void ClosePopupLoadingFake();
    void OpenPopupLoadScence();
    void OpenPopupLoadingAds();
    void ClosePopupLoadingAds();
    void OpenPopupRank();
    void ClosePopupRank();
    // The simpler rank list, which no control opens (scripts do).
    void OpenPopupRankList();
    void OpenPopupBattleInvite();
    void ClosePopupBattleInvite();
    // Each call makes a new store screen; the field keeps the newest.
    void OpenScreenStore();
    void CloseScreenStore();
    void OpenMysteyBox();
    void CloseMysteyBox();
    void OpenScreenQuit() override;
    void CloseScreenQuit() override;
    void CreatePopupNoti();
    void DestroyNotiSave();
    void CreatePopupNotiShare();
    void DestroyNotiShare();
    // "Picture not shared", at the share notice's place (DestroyNotiShare
    // removes it too).
    void CreatePopupNotiNotShared();

    void OpenPanelMain();
    void ClosePanelMain();
    // true: world space for picture capture; false: screen space with a camera.
    void ChangeModeCanvas(bool worldSpace);

  private:
    void Open(eng::Ref<eng::GameObject>& slot, const char* path, bool openPanel,
              PopupRouter::Place place = PopupRouter::Place::AtPanel);
    PopupRouter router_{"UiControllerStart"};
};
