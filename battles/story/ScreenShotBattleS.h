#pragma once
// The battle-story result picture: hides what does not belong in it, takes
// it through the shared picture road with the level's own canvas, shows
// those objects again, then saves it (album "Avatar") or shares the cache
// file alone. Its notices stand at the level's notice point for a moment,
// once the gallery saved the picture or the sheet shared it.
#include <vector>

#include "editor/PictureExport.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Object.h"

namespace eng {
class Canvas;
}

class ScreenShotBattleS : public PictureExport {
  public:
    static constexpr float kNoticeSeconds = 1.75f;

    eng::Ref<eng::Canvas> canvas;  // switched for the capture; the root canvas when left out
    std::vector<eng::Ref<eng::GameObject>> listObjOff;  // content: hidden while capturing
    eng::Template notiSave, notiShare;                  // content
    eng::Ref<eng::GameObject> posCreate;                // content: where notices appear
    eng::Ref<eng::GameObject> _notificationSave, _notificationShare;
    int optionTap = kSave;

    ScreenShotBattleS() : PictureExport("ScreenShotBattleS") {}

    void Serialize(eng::Fields& f) override;
    void Awake() override;

    void OnSaveScreenshotTapped(int option);
    void ActionTap();
    void StartSave(int option);
    void SaveImg() override;
    void SaveToGllery();
    void ShareImg() override;
    void CreateNotiSave();
    void CreateNotiShare();
    // The scene host's "Picture not shared".
    static void CreateNotiNotShared();
    void DestroyNoti();
    void ChangeModeCanvas(bool on) override;
    void OffObj();

  protected:
    eng::Canvas* CaptureCanvas() override;
    // What was hidden for the picture comes back whatever happens next.
    void AfterCapture(bool) override { RestoreObj(); }

  private:
    void RestoreObj();
    eng::GameObject* MakeNotice(const eng::Template& t);
    std::vector<eng::Ref<eng::GameObject>> hidden_;
};
