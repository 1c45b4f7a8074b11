#pragma once
// The battle result picture: hides what does not belong in it, captures what
// the capture camera frames, shows those objects again, then saves the
// picture to the gallery (album "Avatar") or writes "shared img.png" to the
// private cache and opens the share sheet with that file. A notice tells the
// player once the gallery saved it or the sheet shared it.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/render/Pixels.h"

namespace eng {
class Canvas;
}

class ScreenShotBattleS : public eng::Behaviour {
  public:
    static constexpr const char* kAlbum = "Avatar";
    static constexpr const char* kShareFile = "shared img.png";
    static constexpr float kNoticeSeconds = 1.75f;
    enum Option { kSave = 0, kShare = 1 };

    eng::Ref<eng::GameObject> cam;  // content: the framed region
    eng::Ref<eng::Canvas> canvas;   // switched for the capture; the root canvas when left out
    std::vector<eng::Ref<eng::GameObject>> listObjOff;  // content: hidden while capturing
    eng::Template notiSave, notiShare;                  // content
    eng::Ref<eng::GameObject> posCreate;                // content: where notices appear
    eng::Ref<eng::GameObject> _notificationSave, _notificationShare;
    eng::Pixels ss;
    int optionTap = kSave;
    int targetWidth = 816, targetHeight = 1020;  // content: the capture target

    void Serialize(eng::Fields& f) override;
    void Awake() override;

    void OnSaveScreenshotTapped(int option);
    void ActionTap();
    void StartSave(int option);
    void SaveImg();
    void SaveToGllery();
    void ShareImg();
    void CreateNotiSave();
    void CreateNotiShare();
    void DestroyNoti();
    void ChangeModeCanvas(bool on);
    void OnOffCam(bool on);
    void OffObj();
    // "avatar_" + the local time as yyyyMMddHHmmss.
    static std::string GetFileName();

  private:
    eng::Routine TakeScreenshotAndShare(int option);
    void RestoreObj();
    eng::GameObject* MakeNotice(const eng::Template& t);
    std::vector<eng::Ref<eng::GameObject>> hidden_;
};
