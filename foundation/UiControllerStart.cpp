/*
 * Runs the start scene's popups through slot fields, which the router fills on opening and
 * PopupRouter::Close takes on closing. Awake publishes the controller as instance and under its
 * scene name, and OnDestroy withdraws the name. The home menu and the hub are exclusive, so their
 * open methods also close each other, and ShowsScreen asks about that pair. Closing the store does
 * extra work too, because coin labels elsewhere may have gone stale.
 */
#include "foundation/UiControllerStart.h"

#include <vector>

#include "foundation/CountCoin.h"
#include "foundation/QuitScreen.h"
#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(UiControllerStart);

eng::Ref<UiControllerStart> UiControllerStart::instance;

using Place = PopupRouter::Place;

void UiControllerStart::Serialize(eng::Fields& f) {
    f("panelMain", panelMain);
    // Bound from the layout, unlike in UiController, which looks for a canvas on its own object;
    // ChangeModeCanvas allows for it being unset.
    f("canvasMain", canvasMain);
    f("camEx", camEx);
}

void UiControllerStart::Awake() {
    instance = this;
    // Stays null when the layout binds no main panel, so users of the cached pointer must check
    // it.
    transformPanelMain = panelMain ? &panelMain->transform() : nullptr;
    SceneUi::Register("Start", this);
    router_.KeepOnTop({&_screenQuit, &_popupRate});
}

void UiControllerStart::OnDestroy() {
    SceneUi::Unregister(this);
}

void UiControllerStart::Open(eng::Ref<eng::GameObject>& slot, const char* path, bool openPanel,
                             Place place) {
    router_.Open(slot, path, {place, openPanel}, panelMain.get(), canvasMain.get());
}

// The hub and the home menu replace each other: the one opened closes the other.
void UiControllerStart::OpenPopupFunction() {
    Open(_popupFunction, "UI/Edit/PopupFunction", true);
    // Opening comes first and closing second: if the hub could not be made its slot is empty, and
    // the home menu stays so that the player still has a screen.
    if (_popupFunction) PopupRouter::Close(_popupStart);
}
void UiControllerStart::ClosePopupFunction() {
    PopupRouter::Close(_popupFunction);
}

void UiControllerStart::OpenPopupStart() {
    Open(_popupStart, "UI/Edit/PopupStart", true);
    // The same guard the other way round: the hub goes only once the home menu is there.
    if (_popupStart) PopupRouter::Close(_popupFunction);
}

bool UiControllerStart::ShowsScreen(const eng::GameObject* except) const {
    for (const auto* slot : {&_popupStart, &_popupFunction}) {
        const eng::GameObject* g = slot->get();
        // A screen already marked for destruction does not count, nor does the one passed as
        // except. With the home menu as except, a live hub gives true; an empty or closing hub
        // gives false.
        if (g && g != except && !g->destroyPending()) return true;
    }
    return false;
}
void UiControllerStart::ClosePopupStart() {
    PopupRouter::Close(_popupStart);
}

void UiControllerStart::OpenPopupSetting() {
    Open(_popupSetting, "UI/Edit/PopupSetting", false);
}
void UiControllerStart::ClosePopupSetting() {
    PopupRouter::Close(_popupSetting);
}

void UiControllerStart::OpenPopupRate() {
    Open(_popupRate, "UI/Edit/PopupRate", false);
}
void UiControllerStart::ClosePopupRate() {
    PopupRouter::Close(_popupRate);
}

void UiControllerStart::OpenPopupDaily() {
    Open(_popupDaily, "UI/Edit/PopupDaily", false);
}
void UiControllerStart::ClosePopupDaily() {
    PopupRouter::Close(_popupDaily);
}

void UiControllerStart::OpenPopupEditChar() {
    Open(_popupEditChar, "UI/Edit/PopupEditChar", false);
}
void UiControllerStart::ClosePopupEditChar() {
    PopupRouter::Close(_popupEditChar);
}

void UiControllerStart::OpenPopupError() {
    Open(_popupError, "UI/Edit/PopupError", true);
}
void UiControllerStart::ClosePopupError() {
    PopupRouter::Close(_popupError);
}

void UiControllerStart::OpenPopupLoadingFake() {
    Open(_popupLoadingFake, "UI/Edit/PopupLoadingFake", false);
}
void UiControllerStart::ClosePopupLoadingFake() {
    PopupRouter::Close(_popupLoadingFake);
}

void UiControllerStart::OpenPopupLoadScence() {
    Open(_popupLoadScence, "UI/Edit/PopupLoadScence", false);
}

void UiControllerStart::OpenPopupLoadingAds() {
    Open(_popupLoadingAds, "UI/Edit/PopupLoadingAds", true);
}
void UiControllerStart::ClosePopupLoadingAds() {
    PopupRouter::Close(_popupLoadingAds);
}

void UiControllerStart::OpenPopupRank() {
    Open(_popupRank, "UI/Battle/PopupRank", true);
}
void UiControllerStart::ClosePopupRank() {
    PopupRouter::Close(_popupRank);
}
void UiControllerStart::OpenPopupRankList() {
    Open(_popupRankList, "UI/Battle/PopupRankList", true);
}

void UiControllerStart::OpenPopupBattleInvite() {
    Open(_popupBattleInvite, "UI/Edit/PopupBattleInvite", false);
}
void UiControllerStart::ClosePopupBattleInvite() {
    PopupRouter::Close(_popupBattleInvite);
}

void UiControllerStart::OpenScreenStore() {
    // OpenAnother rather than Open, because a store already held in the slot must not stop a new
    // one from being made.
    router_.OpenAnother(_screenStore, "UI/Edit/ScreenStore", {Place::AtPanel, false},
                        panelMain.get(), canvasMain.get());
}
void UiControllerStart::CloseScreenStore() {
    PopupRouter::Close(_screenStore);
    // The home menu stays enabled under the store, so its balance label would
    // still show what it read before the store's videos and purchases.
    if (!panelMain) return;
    // Searching from the main panel reaches the coin labels of whichever popups stand under it, so
    // a new label needs no registration here.
    std::vector<CountCoin*> labels;
    panelMain->GetComponentsInChildren<CountCoin>(labels);
    for (CountCoin* label : labels) label->UpdateCoin();
}

void UiControllerStart::OpenMysteyBox() {
    Open(_mysteyBox, "UI/Edit/PopupMysteyBox", false);
}
void UiControllerStart::CloseMysteyBox() {
    PopupRouter::Close(_mysteyBox);
}

void UiControllerStart::OpenScreenQuit() {
    Open(_screenQuit, QuitScreen::LayoutPath().c_str(), false);
}
void UiControllerStart::CloseScreenQuit() {
    PopupRouter::Close(_screenQuit);
}

void UiControllerStart::CreatePopupNoti() {
    // The editor places this notice AtPanel and closes its not-saved notice first; this scene has
    // no such second slot.
    Open(_notificationSave, "UI/Edit/NotificationSave", false, Place::AtOrigin);
}
void UiControllerStart::DestroyNotiSave() {
    PopupRouter::Close(_notificationSave);
}

void UiControllerStart::CreatePopupNotiShare() {
    Open(_notificationShare, "UI/Edit/NotificationShare", false, Place::AtOrigin);
}
void UiControllerStart::DestroyNotiShare() {
    PopupRouter::Close(_notificationShare);
}
void UiControllerStart::CreatePopupNotiNotShared() {
    // _notificationShare serves both layouts, so whichever notice it holds is closed before it is
    // filled again.
    PopupRouter::Close(_notificationShare);
    Open(_notificationShare, "UI/Edit/NotificationNotShared", false, Place::AtOrigin);
}

void UiControllerStart::OpenPanelMain() {
    PopupRouter::OpenPanel(panelMain.get());
}

void UiControllerStart::ClosePanelMain() {
    // Hides the popups under the panel without destroying them, so their slots stay filled.
    if (panelMain) panelMain->SetActive(false);
}

void UiControllerStart::ChangeModeCanvas(bool worldSpace) {
    if (canvasMain)
        canvasMain->SetRenderMode(worldSpace ? eng::RenderMode::WorldSpace
                                             : eng::RenderMode::ScreenSpaceCamera);
}
