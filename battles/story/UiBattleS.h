#pragma once
// The scene UI controller of "BattleStory": the error popup, the quit screen
// and the rate popup, each made under this object (not under a main panel),
// one live instance of each. It asks for the adaptive banner when it wakes.
#include <string>

#include "foundation/PopupRouter.h"
#include "foundation/SceneUi.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class UiBattleS : public eng::Behaviour, public SceneUi {
  public:
    static eng::Ref<UiBattleS> instance;

    eng::Ref<eng::GameObject> _popupError, _screenQuit, _popupRate, _notificationNotShared;

    void Awake() override;
    void OnDestroy() override;

    void OpenPopupError() override;
    void ClosePopupError() override;
    void OpenScreenQuit() override;
    void CloseScreenQuit() override;
    void OpenPopupRate() override;
    void ClosePopupRate() override;
    // "Picture not shared", for a result picture the share sheet did not share.
    void CreatePopupNotiNotShared();
    void DestroyNotiNotShared();

  private:
    void Open(eng::Ref<eng::GameObject>& slot, const std::string& path);
    PopupRouter router_{"UiBattleS"};
};
