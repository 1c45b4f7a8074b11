/*
 * Maps the editor's popup requests to pairs of a slot field and a layout path: opening hands both
 * to router_ with the main panel and the canvas, and closing passes the same slot to PopupRouter.
 * Awake fills the pointers that later calls use and registers the controller with SceneUi; Start
 * then schedules the main panel, and OnDestroy takes the registration back. The avatar canvas
 * needs extra care, since it is shifted while the save-picture popup is open.
 */
#include "foundation/UiController.h"

#include "foundation/QuitScreen.h"
#include "foundation/SceneType.h"
#include "platform/Layout.h"
#include "platform/Scene.h"

ENG_REGISTER_COMPONENT(UiController);

eng::Ref<UiController> UiController::instance;

using Place = PopupRouter::Place;

void UiController::Serialize(eng::Fields& f) {
    f("panelMain", panelMain);
    f("camEx", camEx);
}

void UiController::Awake() {
    instance = this;
    transformPanelMain = panelMain ? &panelMain->transform() : nullptr;
    adsController = &GameHost::Published();
    canvasMain = GetComponent<eng::Canvas>();
    SceneUi::Register("GamePlay", this);
    // The slots' addresses are passed, not their popups, because the quit screen and the rate
    // popup are made later.
    router_.KeepOnTop({&_screenQuit, &_popupRate});
}

void UiController::Start() {
    // The pending call dies with this object, so the captured pointer is not used after
    // destruction, but it still fires while the object is inactive.
    Invoke("CreateMainPanel", kMainPanelDelay, [this] { CreateMainPanel(); });
}

void UiController::OnDestroy() {
    SceneUi::Unregister(this);
}

void UiController::CreateMainPanel() {
    eng::Scene* scene = eng::SceneManager::GetActiveScene();
    if (scene && scene->buildIndex() == int(SceneType::GamePlay) && adsController)
        adsController->ShowBannerCollap();
    // Made before the avatar canvas: in a main panel that starts empty it takes child index 0 and
    // the avatar canvas index 1, the one moved below.
    CreatePanelUI();
    CreatePanelCharacter();
    // The avatar canvas is drawn beneath the editor panel.
    if (panelMain && panelMain->childCount() > 1) panelMain->GetChild(1)->SetAsFirstSibling();
}

void UiController::Open(eng::Ref<eng::GameObject>& slot, const char* path, bool openPanel,
                        Place place) {
    router_.Open(slot, path, {place, openPanel}, panelMain.get(), canvasMain.get());
}

void UiController::CreatePanelUI() {
    Open(_panelUI, "UI/Edit/PanelUI", true);
}

void UiController::CreatePanelCharacter() {
    Open(_panelCharacter, "UI/Edit/PanelCharacter", true);
}

void UiController::OpenPopupSavePicture() {
    router_.OpenAnother(_popupSavePicture, "UI/Edit/PopupSavePicture", {Place::AtPanel, true},
                        panelMain.get(), canvasMain.get());
    MoveDownPC();
}

void UiController::ClosePopupSavePicture() {
    PopupRouter::Close(_popupSavePicture);
    MoveUpPC();
}

void UiController::MoveDownPC() {
    // Skipped until the avatar canvas exists. The anchored y goes from 0 to -140 here and back to
    // 0 in MoveUpPC.
    if (_panelCharacter) _panelCharacter->transform().SetAnchoredPosition({0, kSavePictureAvatarY});
}

void UiController::MoveUpPC() {
    if (_panelCharacter) _panelCharacter->transform().SetAnchoredPosition({0, 0});
}

void UiController::OpenPopupError() {
    Open(_popupError, "UI/Edit/PopupError", true);
}
void UiController::ClosePopupError() {
    PopupRouter::Close(_popupError);
}

void UiController::OpenPopupLoadingFake() {
    Open(_popupLoadingFake, "UI/Edit/PopupLoadingFake", true);
}
void UiController::ClosePopupLoadingFake() {
    PopupRouter::Close(_popupLoadingFake);
}

void UiController::OpenPopupLoadingAds() {
    Open(_popupLoadingAds, "UI/Edit/PopupLoadingAds", true);
}
void UiController::ClosePopupLoadingAds() {
    PopupRouter::Close(_popupLoadingAds);
}

void UiController::OpenPopupExit() {
    Open(_popupExit, "UI/Edit/PopupExit", false);
}
void UiController::ClosePopupExit() {
    PopupRouter::Close(_popupExit);
}

void UiController::OpenPopupBattleInvite() {
    Open(_popupBattleInvite, "UI/Edit/PopupBattleInvite", false);
}
void UiController::ClosePopupBattleInvite() {
    PopupRouter::Close(_popupBattleInvite);
}

void UiController::OpenPopupRate() {
    Open(_popupRate, "UI/Edit/PopupRate", false);
}
void UiController::ClosePopupRate() {
    PopupRouter::Close(_popupRate);
}

void UiController::OpenScreenQuit() {
    Open(_screenQuit, QuitScreen::LayoutPath().c_str(), false);
}
void UiController::CloseScreenQuit() {
    PopupRouter::Close(_screenQuit);
}

// The save notices stand at one place: a new one takes the other's.
void UiController::CreatePopupNoti() {
    PopupRouter::Close(_notificationNotSaved);
    Open(_notificationSave, "UI/Edit/NotificationSave", false, Place::AtPanel);
}
void UiController::DestroyNotiSave() {
    PopupRouter::Close(_notificationSave);
}

void UiController::CreatePopupNotiShare() {
    Open(_notificationShare, "UI/Edit/NotificationShare", false, Place::AtOrigin);
}
void UiController::DestroyNotiShare() {
    PopupRouter::Close(_notificationShare);
}
void UiController::CreatePopupNotiNotShared() {
    // Both share notices use this one slot, so the current notice is closed before the other
    // layout is opened into it.
    PopupRouter::Close(_notificationShare);
    Open(_notificationShare, "UI/Edit/NotificationNotShared", false, Place::AtOrigin);
}

void UiController::CreatePopupNotiNotSaved() {
    // The reverse of CreatePopupNoti: the two notices have separate slots, so opening one does not
    // replace the other by itself.
    PopupRouter::Close(_notificationSave);
    Open(_notificationNotSaved, "UI/Edit/NotificationNotSaved", false, Place::AtPanel);
}
void UiController::DestroyNotiNotSaved() {
    PopupRouter::Close(_notificationNotSaved);
}

void UiController::ClosePopupUi() {
    // Only deactivated, so the same panel can come back through OnPopupUi. Until CreateMainPanel
    // has run there is nothing to hide and the call does nothing.
    if (_panelUI) _panelUI->SetActive(false);
}

void UiController::OnPopupUi() {
    if (_panelUI) _panelUI->SetActive(true);
}

void UiController::OpenPanelMain() {
    PopupRouter::OpenPanel(panelMain.get());
}

void UiController::ChangeModeCanvas(bool worldSpace) {
    // Null when this object carries no canvas; the render mode is then left alone.
    if (canvasMain)
        canvasMain->SetRenderMode(worldSpace ? eng::RenderMode::WorldSpace
                                             : eng::RenderMode::ScreenSpaceCamera);
}
