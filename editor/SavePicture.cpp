/*
 * Takes a picture of the screen and sends it to the gallery or the share sheet. A tap clears old
 * notices, hides the frame and objOff, and starts the inherited capture coroutine, whose steps are
 * filled in by the overrides here. Popups and the canvas switch go through WithRouter, which picks
 * the home scene's or the editor's router by the flag set in Start. OnFrame undoes the hiding
 * after a failed capture, a save or a share.
 */
#include "editor/SavePicture.h"

#include "editor/PopupSavePicture.h"
#include "editor/ShareSettings.h"
#include "foundation/Data.h"
#include "foundation/GameHost.h"
#include "foundation/UiController.h"
#include "foundation/UiControllerStart.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"

ENG_REGISTER_COMPONENT(SavePicture);

namespace {

// The popup router of the scene the pipeline runs in; both offer the same
// operations. Looked up at each use: a callback may arrive after a scene change.
template <class F>
void WithRouter(bool start, F&& f) {
    // With no router alive the function is not called: the popup steps drop out and the caller
    // carries on.
    if (start) {
        if (UiControllerStart* ui = UiControllerStart::instance.get()) f(*ui);
    } else if (UiController* ui = UiController::instance.get()) {
        f(*ui);
    }
}

}  // namespace

void SavePicture::Serialize(eng::Fields& f) {
    f("popupSavePicture", popupSavePicture);
    f("imgFrame", imgFrame);
    f("objOff", objOff);
    f("statusObjOff", statusObjOff);
    SerializeTarget(f);
    f("btGallery", btGallery);
    f("btShare", btShare);
}

void SavePicture::Awake() {
    if (btGallery) btGallery->onClick.Add([this] { OnSaveScreenshotTapped(kGallery); }, this);
    if (btShare) btShare->onClick.Add([this] { OnSaveScreenshotTapped(kShare); }, this);
}

void SavePicture::Start() {
    scenceStart = eng::SceneManager::ActiveSceneName() == "Start";
    WithRouter(scenceStart, [this](auto& ui) { cam = ui.camEx; });
}

void SavePicture::OnSaveScreenshotTapped(int option) {
    WithRouter(scenceStart, [option](auto& ui) {
        ui.DestroyNotiSave();
        ui.DestroyNotiShare();
        if (option != kShare) ui.OpenPopupLoadingFake();
    });
    // Hidden before the coroutine starts, so that neither object is in the picture.
    if (imgFrame) imgFrame->SetActive(false);
    if (objOff) objOff->SetActive(false);
    StartCoroutine(TakeScreenshotAndShare(option));
}

// The loading popup opened by the tap must be gone before the capture, or it would be in the
// picture. SaveImg opens it again for the writing.
void SavePicture::BeforeCapture() {
    WithRouter(scenceStart, [](auto& ui) { ui.ClosePopupLoadingFake(); });
}

void SavePicture::AfterCapture(bool taken) {
    // After a successful capture the hidden objects are left to SaveImg or ShareImg, which call
    // OnFrame themselves.
    if (!taken) OnFrame();
}

void SavePicture::ChangeModeCanvas(bool worldSpace) {
    WithRouter(scenceStart, [worldSpace](auto& ui) { ui.ChangeModeCanvas(worldSpace); });
}

void SavePicture::SaveImg() {
    GameHost::Get().SubmitEventClickBt("button_download");
    WithRouter(scenceStart, [](auto& ui) { ui.OpenPopupLoadingFake(); });
    OnFrame();
    // The callback holds only a copy of the scene flag and not this object, so it can still close
    // the loading popup after the component is gone.
    SaveToGallery([start = scenceStart](bool success) {
        WithRouter(start, [success](auto& ui) {
            ui.ClosePopupLoadingFake();
            if (success) ui.CreatePopupNoti();
        });
    });
}

void SavePicture::ShareImg() {
    GameHost::Get().SubmitEventClickBt("button_share");
    // The sheet may answer late, so the callback goes through this reference and skips OnFrame
    // when the component no longer exists.
    eng::Ref<SavePicture> self(this);
    const bool written = ShareToSheet(
        kShareTitle, ShareSettings::Load().StoreLink(), [self, start = scenceStart](bool shared) {
            if (SavePicture* p = self.get()) p->OnFrame();
            WithRouter(start, [shared](auto& ui) {
                if (shared)
                    ui.CreatePopupNotiShare();
                else
                    ui.CreatePopupNotiNotShared();
            });
        });
    if (written) return;
    OnFrame();
    WithRouter(scenceStart, [](auto& ui) { ui.CreatePopupNotiNotShared(); });
}

void SavePicture::OnFrame() {
    // With Show_frame on, the frame stays hidden. objOff returns to its configured state, which
    // may be inactive.
    if (!Data::Show_frame() && imgFrame) imgFrame->SetActive(true);
    if (objOff) objOff->SetActive(statusObjOff);
}
