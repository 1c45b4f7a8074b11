/*
 * Builds the battle screen shortly after the scene starts and keeps one reference per popup or
 * screen piece. Openers go through the private Open, which gives the router the slot, a layout
 * path and a placement; the popup closers hand the same slot back to the router. Waking has to
 * settle the main panel and root canvas first, because each opening passes both on.
 */
#include "battles/free/UiBattleController.h"

#include "foundation/GameHost.h"
#include "foundation/QuitScreen.h"
#include "platform/Guard.h"

ENG_REGISTER_COMPONENT(UiBattleController);

eng::Ref<UiBattleController> UiBattleController::instance;

void UiBattleController::Serialize(eng::Fields& f) {
    f("panelMain", panelMain);
}

void UiBattleController::Awake() {
    instance = this;
    // The fallback must stand before the next line, which uses panelMain without a test.
    if (!panelMain) panelMain = gameObject();
    transformPanelMain = &panelMain->transform();
    // Without a parent canvas canvasMain stays empty, and ChangeModeCanvas then does nothing.
    if (eng::Canvas* c = gameObject()->GetComponentInParent<eng::Canvas>())
        canvasMain = c->rootCanvas();
    SceneUi::Register("Battle", this);
    GameHost::Get().ShowBannerAdaptive();
}

void UiBattleController::Start() {
    // Until this delay has passed _uiBattle and _avatarBattle are empty, so the methods that show,
    // hide or move them have no effect.
    Invoke("CreateMainPanel", kCreateDelay, [this] { CreateMainPanel(); });
}

void UiBattleController::OnDestroy() {
    // The scene's name must not go on leading shared code to a destroyed controller.
    SceneUi::Unregister(this);
    if (instance.get() == this) instance = nullptr;
}

void UiBattleController::CreateMainPanel() {
    CreateUiBattle();
    CreateAvatarBattle();
    if (!panelMain) return;
    // Indexes count from 0, so this takes the third child to the front; the next line looks up
    // index 2 again in the changed order. Children a, b, c become c, a, b and then c, b, a. A
    // missing child skips its move, and swapping the two lines would give another order.
    if (eng::GameObject* third = panelMain->GetChild(2)) third->SetSiblingIndex(0);
    if (eng::GameObject* third = panelMain->GetChild(2)) third->SetSiblingIndex(1);
}

// The slot is passed by reference because the router fills it; no other code in this class assigns
// these fields.
void UiBattleController::Open(eng::Ref<eng::GameObject>& slot, const std::string& path,
                              bool openPanel, PopupRouter::Place place) {
    router_.Open(slot, path, {place, openPanel}, panelMain.get(), canvasMain.get());
}

void UiBattleController::OpenPanelMain() {
    PopupRouter::OpenPanel(panelMain.get());
}

void UiBattleController::ChangeModeCanvas(bool worldSpace) {
    if (canvasMain)
        canvasMain->SetRenderMode(worldSpace ? eng::RenderMode::WorldSpace
                                             : eng::RenderMode::ScreenSpaceCamera);
}

void UiBattleController::MoveDownPC() {
    // Both moves set an absolute position, so repeated calls do not add up. They also set x to 0.
    if (_avatarBattle) _avatarBattle->transform().SetAnchoredPosition({0, kAvatarDownY});
}

void UiBattleController::MoveUpPC() {
    if (_avatarBattle) _avatarBattle->transform().SetAnchoredPosition({0, 0});
}

void UiBattleController::CreateUiBattle() {
    Open(_uiBattle, "UI/Battle/UiBattle", true);
}
// Only hides the panel. The object and its state, such as the count of edited tabs, stay for
// OnUiBattle to show again.
void UiBattleController::CloseUiBattle() {
    if (_uiBattle) _uiBattle->SetActive(false);
}
void UiBattleController::OnUiBattle() {
    if (_uiBattle) _uiBattle->SetActive(true);
}

void UiBattleController::CreateAvatarBattle() {
    Open(_avatarBattle, "UI/Battle/AvatarBattle", true);
}

void UiBattleController::OpenPopupError() {
    Open(_popupError, "UI/Edit/PopupError", true);
}
void UiBattleController::ClosePopupError() {
    PopupRouter::Close(_popupError);
}

void UiBattleController::OpenPopupLoadingFake() {
    // Guarded so that a failure to open this popup does not break off the caller's work. The
    // openers without a guard let an exception through.
    eng::Guard("UiBattleController::OpenPopupLoadingFake",
               [&] { Open(_popupLoadingFake, "UI/Edit/PopupLoadingFake", true); });
}
void UiBattleController::ClosePopupLoadingFake() {
    PopupRouter::Close(_popupLoadingFake);
}

void UiBattleController::OpenPopupLoadingAds() {
    eng::Guard("UiBattleController::OpenPopupLoadingAds",
               [&] { Open(_popupLoadingAds, "UI/Edit/PopupLoadingAds", true); });
}
void UiBattleController::ClosePopupLoadingAds() {
    PopupRouter::Close(_popupLoadingAds);
}

void UiBattleController::CreatePopupWin() {
    Open(_popupWin, "UI/Battle/PopupWin", true);
}
void UiBattleController::ClosePopupWin() {
    PopupRouter::Close(_popupWin);
}

void UiBattleController::OpenPopupRewardedKey() {
    Open(_popupRewardedKey, "UI/Battle/PopupRewardedKey", true);
}
void UiBattleController::ClosePopupRewardedKey() {
    PopupRouter::Close(_popupRewardedKey);
}

void UiBattleController::CreatePopupNoti() {
    // Guarded like the loading popups: the caller goes on even when the notice cannot be opened.
    eng::Guard("UiBattleController::CreatePopupNoti",
               [&] { Open(_notificationSave, "UI/Edit/NotificationSave", false); });
}
void UiBattleController::DestroyNotiSave() {
    PopupRouter::Close(_notificationSave);
}

void UiBattleController::CreatePopupNotiShare() {
    // Placed at the origin instead of Open's default, which is AtPanel.
    Open(_notificationShare, "UI/Edit/NotificationShare", false, PopupRouter::Place::AtOrigin);
}
void UiBattleController::DestroyNotiShare() {
    PopupRouter::Close(_notificationShare);
}
void UiBattleController::CreatePopupNotiNotShared() {
    // Both notices share one slot. The first must be closed here, or the slot would still hold it
    // when the other layout is opened. DestroyNotiShare therefore closes whichever of the two is
    // showing.
    PopupRouter::Close(_notificationShare);
    Open(_notificationShare, "UI/Edit/NotificationNotShared", false, PopupRouter::Place::AtOrigin);
}

void UiBattleController::OpenScreenQuit() {
    // The path is asked for at each opening, so QuitScreen decides which layout is used.
    Open(_screenQuit, QuitScreen::LayoutPath(), false);
}
void UiBattleController::CloseScreenQuit() {
    PopupRouter::Close(_screenQuit);
}

void UiBattleController::OpenPopupRate() {
    Open(_popupRate, "UI/Edit/PopupRate", false);
}
void UiBattleController::ClosePopupRate() {
    PopupRouter::Close(_popupRate);
}
