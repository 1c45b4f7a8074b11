#include "battles/story/ScreenShotBattleS.h"

#include "battles/BattleHost.h"
#include "platform/Log.h"
#include "platform/WallClock.h"
#include "platform/render/Capture.h"
#include "platform/render/PngEncoder.h"
#include "platform/services/Gallery.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTree.h"

ENG_REGISTER_COMPONENT(ScreenShotBattleS);

void ScreenShotBattleS::Serialize(eng::Fields& f) {
    f("cam", cam);
    f("canvas", canvas);
    f("listObjOff", listObjOff);
    f("notiSave", notiSave);
    f("notiShare", notiShare);
    f("posCreate", posCreate);
    f("targetWidth", targetWidth);
    f("targetHeight", targetHeight);
}

void ScreenShotBattleS::Awake() {
    // A level layout cannot name the scene's canvas: take the one it sits in.
    if (!canvas)
        if (eng::Canvas* c = gameObject()->GetComponentInParent<eng::Canvas>())
            canvas = c->rootCanvas();
}

void ScreenShotBattleS::OnSaveScreenshotTapped(int option) {
    optionTap = option;
    ActionTap();
}

void ScreenShotBattleS::ActionTap() {
    DestroyNoti();
    StartSave(optionTap);
}

void ScreenShotBattleS::StartSave(int option) {
    OffObj();
    StartCoroutine(TakeScreenshotAndShare(option));
}

void ScreenShotBattleS::OffObj() {
    for (const auto& obj : listObjOff) {
        if (!obj || !obj->activeSelf()) continue;
        obj->SetActive(false);
        hidden_.push_back(obj);
    }
}

void ScreenShotBattleS::RestoreObj() {
    for (const auto& obj : hidden_)
        if (obj) obj->SetActive(true);
    hidden_.clear();
}

eng::Routine ScreenShotBattleS::TakeScreenshotAndShare(int option) {
    co_await eng::EndOfFrame();
    eng::Pixels picture;
    if (eng::GameObject* region = cam.get(); region && canvas) {
        OnOffCam(true);
        eng::Canvas::ForceUpdateCanvases();
        picture =
            eng::Capture::RenderRegion(canvas->rootCanvas()->gameObject(),
                                       eng::UiTree::WorldBounds(region), targetWidth, targetHeight);
        OnOffCam(false);
    }
    // What was hidden for the picture comes back whatever happens next.
    RestoreObj();
    if (picture.empty()) {
        eng::Log::Error("ScreenShotBattleS: the picture could not be taken");
        co_return;
    }
    ss = std::move(picture);
    if (option == kShare)
        ShareImg();
    else
        SaveImg();
}

void ScreenShotBattleS::OnOffCam(bool on) {
    if (cam) cam->SetActive(on);
    ChangeModeCanvas(on);
}

void ScreenShotBattleS::ChangeModeCanvas(bool on) {
    if (canvas)
        canvas->SetRenderMode(on ? eng::RenderMode::WorldSpace
                                 : eng::RenderMode::ScreenSpaceCamera);
}

void ScreenShotBattleS::SaveImg() {
    BattleHost::LogEvent("battle_screenshot");
    SaveToGllery();
}

void ScreenShotBattleS::SaveToGllery() {
    eng::Ref<ScreenShotBattleS> self(this);
    eng::GalleryPermission permission = eng::Gallery::SaveImage(
        eng::EncodePng(ss), kAlbum, GetFileName(), [self](bool success, const std::string& where) {
            if (!success) {
                eng::Log::Error("ScreenShotBattleS: the picture was not saved: " + where);
                return;
            }
            if (ScreenShotBattleS* s = self.get()) s->CreateNotiSave();
        });
    static const char* const kNames[] = {"Denied", "Granted", "ShouldAsk"};
    eng::Log::Info(std::string("Permission result: ") + kNames[int(permission) % 3]);
}

void ScreenShotBattleS::ShareImg() {
    BattleHost::LogEvent("battle_share");
    std::string path = eng::Capture::WriteToCache(kShareFile, eng::EncodePng(ss));
    if (path.empty()) {
        eng::Log::Error(std::string("ScreenShotBattleS: could not write \"") + kShareFile + "\"");
        return;
    }
    eng::Ref<ScreenShotBattleS> self(this);
    eng::ShareSheet::Share({path, "", ""}, [self](eng::ShareResult result, const std::string&) {
        if (result != eng::ShareResult::Shared) {
            eng::Log::Error("ScreenShotBattleS: the picture was not shared");
            return;
        }
        if (ScreenShotBattleS* s = self.get()) s->CreateNotiShare();
    });
}

eng::GameObject* ScreenShotBattleS::MakeNotice(const eng::Template& t) {
    eng::GameObject* at = posCreate.get();
    if (!at || !t) return nullptr;
    eng::GameObject* made = eng::Layouts::Instantiate(t, at, at->transform().position());
    Invoke("DestroyNoti", kNoticeSeconds, [this] { DestroyNoti(); });
    return made;
}

void ScreenShotBattleS::CreateNotiSave() {
    _notificationSave = MakeNotice(notiSave);
}

void ScreenShotBattleS::CreateNotiShare() {
    _notificationShare = MakeNotice(notiShare);
}

void ScreenShotBattleS::DestroyNoti() {
    CancelInvoke("DestroyNoti");
    for (auto* slot : {&_notificationSave, &_notificationShare}) {
        if (eng::GameObject* g = slot->get()) eng::Destroy(g);
        *slot = nullptr;
    }
}

std::string ScreenShotBattleS::GetFileName() {
    return "avatar_" + eng::WallClock::Now().Format("yyyyMMddHHmmss");
}
