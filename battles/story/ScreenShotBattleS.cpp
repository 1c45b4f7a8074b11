/*
 * Drives one picture from the tap to its notice. A tap clears old notices, hides the listed
 * objects and starts the inherited capture coroutine, for which the overrides here supply the
 * canvas, the render mode switch, the clean-up and the save or share step. The gallery and the
 * share sheet answer through callbacks, and their answer decides which notice appears. hidden_
 * links the two ends of the capture: OffObj fills it and RestoreObj empties it.
 */
#include "battles/story/ScreenShotBattleS.h"

#include <string>

#include "battles/story/UiBattleS.h"
#include "foundation/GameHost.h"
#include "platform/Log.h"
#include "platform/ui/Canvas.h"

ENG_REGISTER_COMPONENT(ScreenShotBattleS);

void ScreenShotBattleS::Serialize(eng::Fields& f) {
    f("cam", cam);
    f("canvas", canvas);
    f("listObjOff", listObjOff);
    f("notiSave", notiSave);
    f("notiShare", notiShare);
    f("posCreate", posCreate);
    SerializeTarget(f);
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
    // Goes before the capture, so a notice left from the last picture cannot appear in the next
    // one.
    DestroyNoti();
    StartSave(optionTap);
}

void ScreenShotBattleS::StartSave(int option) {
    OffObj();
    StartCoroutine(TakeScreenshotAndShare(option));
}

void ScreenShotBattleS::OffObj() {
    for (const auto& obj : listObjOff) {
        // Objects that are already off are not recorded, so RestoreObj does not switch on
        // something the level had hidden itself. A second call before the restore adds nothing
        // twice.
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

eng::Canvas* ScreenShotBattleS::CaptureCanvas() {
    return canvas ? canvas->rootCanvas() : nullptr;
}

void ScreenShotBattleS::ChangeModeCanvas(bool on) {
    if (canvas)
        canvas->SetRenderMode(on ? eng::RenderMode::WorldSpace
                                 : eng::RenderMode::ScreenSpaceCamera);
}

void ScreenShotBattleS::SaveImg() {
    GameHost::Get().LogEvent("battle_screenshot");
    SaveToGllery();
}

void ScreenShotBattleS::SaveToGllery() {
    eng::Ref<ScreenShotBattleS> self(this);
    eng::GalleryPermission permission = SaveToGallery([self](bool success) {
        if (ScreenShotBattleS* s = self.get(); s && success) s->CreateNotiSave();
    });
    static const char* const kNames[] = {"Denied", "Granted", "ShouldAsk"};
    // The remainder keeps the index inside the three names whatever value the permission has.
    eng::Log::Info(std::string("Permission result: ") + kNames[int(permission) % 3]);
}

void ScreenShotBattleS::ShareImg() {
    GameHost::Get().LogEvent("battle_share");
    eng::Ref<ScreenShotBattleS> self(this);
    const bool written = ShareToSheet("", "", [self](bool shared) {
        ScreenShotBattleS* s = self.get();
        if (!s) return;
        if (shared)
            s->CreateNotiShare();
        else
            CreateNotiNotShared();
    });
    // Covers the case where the picture file could not be handed over at all; a refusal in the
    // sheet itself is reported by the callback above.
    if (!written) CreateNotiNotShared();
}

eng::GameObject* ScreenShotBattleS::MakeNotice(const eng::Template& t) {
    eng::GameObject* at = posCreate.get();
    // With no notice point or no template there is no notice, and no removal is scheduled either.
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

void ScreenShotBattleS::CreateNotiNotShared() {
    if (UiBattleS* host = UiBattleS::instance.get()) host->CreatePopupNotiNotShared();
}

void ScreenShotBattleS::DestroyNoti() {
    // Drops the pending removal first. Without this, a notice made 1 s after an earlier one would
    // vanish after 0.75 s, when the old 1.75 s timer ran out.
    CancelInvoke("DestroyNoti");
    if (UiBattleS* host = UiBattleS::instance.get()) host->DestroyNotiNotShared();
    for (auto* slot : {&_notificationSave, &_notificationShare}) {
        if (eng::GameObject* g = slot->get()) eng::Destroy(g);
        *slot = nullptr;
    }
}
