/*
 * Takes the end screen's picture from tap to notice. A tap passes through an interstitial to
 * ActionTap, which starts the capture routine inherited from PictureExport; the overrides here
 * supply the canvas, the framing and what happens to the finished picture. Popups and notices go
 * through the scene's host, so without one those calls do nothing.
 */
#include "battles/free/ScreenShotBattle.h"

#include <algorithm>

#include "battles/free/AvatarBattle.h"
#include "battles/free/PanelBattle.h"
#include "battles/free/UiBattleController.h"
#include "foundation/GameHost.h"
#include "platform/Guard.h"
#include "platform/ui/Canvas.h"

ENG_REGISTER_COMPONENT(ScreenShotBattle);

namespace {

// The host is looked up at each use: a callback may arrive after it is gone.
template <class F>
void WithHost(F&& f) {
    if (UiBattleController* host = UiBattleController::instance.get()) f(*host);
}

}  // namespace

void ScreenShotBattle::Serialize(eng::Fields& f) {
    f("cam", cam);
    SerializeTarget(f);
}

void ScreenShotBattle::OnSaveScreenshotTapped(int option) {
    optionTap = option;
    // The panel may be destroyed while the ad is up, so the callback tests a held reference.
    eng::Ref<ScreenShotBattle> self(this);
    GameHost::Get().ShowInter(
        [self] {
            if (self) self->ActionTap();
        },
        "battle");
}

void ScreenShotBattle::ActionTap() {
    // Notices from the previous picture go first, so they are not still up when the new one is
    // taken.
    DestroyNoti();
    if (optionTap != kShare) OpenPopupLoadingFake();
    StartSave(optionTap);
}

void ScreenShotBattle::StartSave(int option) {
    StartCoroutine(TakeScreenshotAndShare(option));
}

void ScreenShotBattle::OnOffCam(bool on) {
    // Switching off only returns the canvas to its former mode; the camera object is left active.
    if (on && cam) cam->SetActive(true);
    ChangeModeCanvas(on);
}

void ScreenShotBattle::ChangeModeCanvas(bool worldSpace) {
    WithHost([worldSpace](UiBattleController& host) { host.ChangeModeCanvas(worldSpace); });
}

eng::Canvas* ScreenShotBattle::CaptureCanvas() {
    UiBattleController* host = UiBattleController::instance.get();
    return host ? host->canvasMain.get() : nullptr;
}

void ScreenShotBattle::BeforeCapture() {
    // The fake loading popup lies on the host's side of the scene and must be gone before the
    // picture is taken; SaveImg opens it again for the gallery's work.
    ClosePopupLoadingFake();
    FramePlayerCard();
}

void ScreenShotBattle::FramePlayerCard() {
    eng::GameObject* frame = cam.get();
    AvatarBattle* player = AvatarBattle::instance.get();
    if (!frame || !player || targetWidth <= 0 || targetHeight <= 0) return;
    const eng::Rect card = PanelBattle::CardBounds(player->gameObject());
    if (card.width <= 0 || card.height <= 0) return;
    const float aspect = float(targetWidth) / float(targetHeight);
    // Picks the narrowest frame of the picture's proportions that holds the whole card, then adds
    // the margins. For a 1000x2000 picture and a 300x800 card, the height asks for 800 * 0.5 =
    // 400, more than 300, so w is 400 * 1.12 = 448 and the height 896.
    const float w = std::max(card.width, card.height * aspect) * (1 + 2 * kFrameMargin);
    const eng::Vec2 scale = frame->parent() ? frame->parent()->transform().lossyScale() : eng::Vec2{1, 1};
    if (scale.x <= 0 || scale.y <= 0) return;
    // The card is measured in world units but the size is set in the parent's, hence the division:
    // under a parent scale of 2, 448x896 becomes 224x448. The test above keeps zero out of it.
    frame->transform().SetSize({w / scale.x, w / aspect / scale.y});
    frame->transform().SetPosition(card.center());
}

void ScreenShotBattle::SaveImg() {
    GameHost::Get().LogEvent("battle_screenshot");
    OpenPopupLoadingFake();
    SaveToGllery();
}

void ScreenShotBattle::SaveToGllery() {
    // The answer captures nothing and uses static calls, so it works even after this component is
    // gone.
    SaveToGallery([](bool success) {
        // The loading popup goes whatever the outcome; the notice only for a saved picture.
        eng::Guard("ScreenShotBattle: the gallery's answer", [] { ClosePopupLoadingFake(); });
        if (success) CreateNotiSave();
    });
}

void ScreenShotBattle::ShareImg() {
    GameHost::Get().LogEvent("battle_share");
    const bool written = ShareToSheet("", "", [](bool shared) {
        if (shared)
            CreateNotiShare();
        else
            CreateNotiNotShared();
    });
    // A failed share is told from two places: here when the call itself returns false, and in the
    // callback when the sheet reports no share.
    if (!written) CreateNotiNotShared();
}

void ScreenShotBattle::DestroyNoti() {
    WithHost([](UiBattleController& host) {
        host.DestroyNotiSave();
        host.DestroyNotiShare();
    });
}

void ScreenShotBattle::CreateNotiSave() {
    WithHost([](UiBattleController& host) { host.CreatePopupNoti(); });
}

void ScreenShotBattle::CreateNotiShare() {
    WithHost([](UiBattleController& host) { host.CreatePopupNotiShare(); });
}

void ScreenShotBattle::CreateNotiNotShared() {
    WithHost([](UiBattleController& host) { host.CreatePopupNotiNotShared(); });
}

void ScreenShotBattle::OpenPopupLoadingFake() {
    WithHost([](UiBattleController& host) { host.OpenPopupLoadingFake(); });
}

void ScreenShotBattle::ClosePopupLoadingFake() {
    WithHost([](UiBattleController& host) { host.ClosePopupLoadingFake(); });
}
