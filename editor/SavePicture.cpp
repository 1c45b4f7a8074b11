#include "editor/SavePicture.h"

#include <vector>

#include "editor/EditorHost.h"
#include "editor/PopupSavePicture.h"
#include "editor/ShareSettings.h"
#include "foundation/Data.h"
#include "foundation/UiController.h"
#include "foundation/UiControllerStart.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "platform/render/Capture.h"
#include "platform/render/PngEncoder.h"
#include "platform/services/Gallery.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTree.h"

ENG_REGISTER_COMPONENT(SavePicture);

namespace {

// The popup router of the scene the pipeline runs in; both offer the same
// operations. Looked up at each use: a callback may arrive after a scene change.
template <class F>
void WithRouter(bool start, F&& f) {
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
    f("targetWidth", targetWidth);
    f("targetHeight", targetHeight);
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
    if (imgFrame) imgFrame->SetActive(false);
    if (objOff) objOff->SetActive(false);
    StartCoroutine(CaptureRoutine(option));
}

eng::Routine SavePicture::CaptureRoutine(int option) {
    WithRouter(scenceStart, [](auto& ui) { ui.ClosePopupLoadingFake(); });
    co_await eng::EndOfFrame();
    if (!Capture()) {
        eng::Log::Error("SavePicture: the picture could not be taken");
        OnFrame();
        co_return;
    }
    if (option == kShare)
        ShareImg();
    else
        SaveImg();
}

bool SavePicture::Capture() {
    eng::GameObject* camera = cam.get();
    eng::Canvas* canvas = camera ? camera->GetComponentInParent<eng::Canvas>() : nullptr;
    if (canvas) canvas = canvas->rootCanvas();
    if (!canvas) return false;
    camera->SetActive(true);
    WithRouter(scenceStart, [](auto& ui) { ui.ChangeModeCanvas(true); });
    eng::Canvas::ForceUpdateCanvases();
    eng::Pixels picture = eng::Capture::RenderRegion(
        canvas->gameObject(), eng::UiTree::WorldBounds(camera), targetWidth, targetHeight);
    camera->SetActive(false);
    WithRouter(scenceStart, [](auto& ui) { ui.ChangeModeCanvas(false); });
    if (picture.empty()) return false;
    ss = std::move(picture);
    return true;
}

void SavePicture::SaveImg() {
    EditorHost::Get().SubmitEventClickBt("button_download");
    WithRouter(scenceStart, [](auto& ui) { ui.OpenPopupLoadingFake(); });
    OnFrame();
    std::vector<uint8_t> png = eng::EncodePng(ss);
    bool start = scenceStart;
    eng::Gallery::SaveImage(
        png, kAlbum, GetFileName(), [start](bool success, const std::string& where) {
            WithRouter(start, [success](auto& ui) {
                ui.ClosePopupLoadingFake();
                if (success) ui.CreatePopupNoti();
            });
            if (!success) eng::Log::Error("SavePicture: the picture was not saved: " + where);
        });
}

void SavePicture::ShareImg() {
    EditorHost::Get().SubmitEventClickBt("button_share");
    std::string path = eng::Capture::WriteToCache(kShareFile, eng::EncodePng(ss));
    if (path.empty()) {
        eng::Log::Error(std::string("SavePicture: could not write \"") + kShareFile + "\"");
        OnFrame();
        return;
    }
    eng::ShareRequest request{path, kShareTitle, ShareSettings::Load().StoreLink()};
    eng::Ref<SavePicture> self(this);
    bool start = scenceStart;
    eng::ShareSheet::Share(request, [self, start](eng::ShareResult result, const std::string&) {
        if (SavePicture* p = self.get()) p->OnFrame();
        if (result == eng::ShareResult::Shared)
            WithRouter(start, [](auto& ui) { ui.CreatePopupNotiShare(); });
        else
            eng::Log::Error("SavePicture: the picture was not shared");
    });
}

void SavePicture::OnFrame() {
    if (!Data::Show_frame() && imgFrame) imgFrame->SetActive(true);
    if (objOff) objOff->SetActive(statusObjOff);
}

std::string SavePicture::GetFileName() {
    return "avatar_" + eng::WallClock::Now().Format("yyyyMMddHHmmss");
}
