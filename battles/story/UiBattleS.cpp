/*
 * Keeps one slot for each popup of the battle scene and sends all opening and closing through a
 * single PopupRouter. Open fixes the placement for all of them, so a new popup needs just a slot
 * and a layout path. The object announces itself to SceneUi on waking and withdraws on
 * destruction.
 */
#include "battles/story/UiBattleS.h"

#include "foundation/GameHost.h"
#include "foundation/QuitScreen.h"
#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(UiBattleS);

eng::Ref<UiBattleS> UiBattleS::instance;

void UiBattleS::Awake() {
    instance = this;
    SceneUi::Register("BattleStory", this);
    GameHost::Get().ShowBannerAdaptive();
}

void UiBattleS::OnDestroy() {
    SceneUi::Unregister(this);
}

void UiBattleS::Open(eng::Ref<eng::GameObject>& slot, const std::string& path) {
    router_.Open(slot, path, {PopupRouter::Place::AtPanel, false}, gameObject(), nullptr);
}

void UiBattleS::OpenPopupError() {
    Open(_popupError, "UI/Edit/PopupError");
}
void UiBattleS::ClosePopupError() {
    PopupRouter::Close(_popupError);
}

void UiBattleS::OpenScreenQuit() {
    Open(_screenQuit, QuitScreen::LayoutPath());
}
void UiBattleS::CloseScreenQuit() {
    PopupRouter::Close(_screenQuit);
}

void UiBattleS::OpenPopupRate() {
    Open(_popupRate, "UI/Edit/PopupRate");
}
void UiBattleS::ClosePopupRate() {
    PopupRouter::Close(_popupRate);
}

void UiBattleS::CreatePopupNotiNotShared() {
    // The old notice is closed first, so a second failed share puts up a new one; the other
    // openers go straight to the router.
    PopupRouter::Close(_notificationNotShared);
    Open(_notificationNotShared, "UI/Edit/NotificationNotShared");
}
void UiBattleS::DestroyNotiNotShared() {
    PopupRouter::Close(_notificationNotShared);
}
