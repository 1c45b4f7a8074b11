#include "battles/free/UiBattleController.h"

#include "ads/AdsController.h"
#include "foundation/QuitScreen.h"
#include "platform/Guard.h"

ENG_REGISTER_COMPONENT(UiBattleController);

eng::Ref<UiBattleController> UiBattleController::instance;

void UiBattleController::Serialize(eng::Fields& f) {
    f("panelMain", panelMain);
}

void UiBattleController::Awake() {
    instance = this;
    if (!panelMain) panelMain = gameObject();
    SceneUi::Register("Battle", this);
    if (AdsController* ads = AdsController::instance.get()) ads->ShowBannerAdaptive();
}

void UiBattleController::Start() {
    Invoke("CreateMainPanel", kCreateDelay, [this] { CreateMainPanel(); });
}

void UiBattleController::OnDestroy() {
    SceneUi::Unregister(this);
    if (instance.get() == this) instance = nullptr;
}

void UiBattleController::CreateMainPanel() {
    CreateUiBattle();
    CreateAvatarBattle();
    if (!panelMain) return;
    if (eng::GameObject* third = panelMain->GetChild(2)) third->SetSiblingIndex(0);
    if (eng::GameObject* third = panelMain->GetChild(2)) third->SetSiblingIndex(1);
}

void UiBattleController::Open(eng::Ref<eng::GameObject>& slot, const std::string& path,
                              bool openPanel) {
    router_.Open(slot, path, {PopupRouter::Place::AtPanel, openPanel}, panelMain.get(), nullptr);
}

void UiBattleController::OpenPanelMain() {
    PopupRouter::OpenPanel(panelMain.get());
}

void UiBattleController::CreateUiBattle() {
    Open(_uiBattle, "UI/Battle/UiBattle", true);
}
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

void UiBattleController::OpenScreenQuit() {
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
