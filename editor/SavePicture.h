#pragma once
// The picture pipeline of the save-picture screen (editor) and of the
// saved-avatar popup's picture view (home scene): captures what the scene's
// capture camera frames, then hands the picture to the gallery (album
// "Avatar") or writes it to the private cache and opens the share sheet.
// The "saved" and "shared" notices show only when that worked.
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/render/Pixels.h"

namespace eng {
class Button;
}

class PopupSavePicture;

class SavePicture : public eng::Behaviour {
  public:
    static constexpr const char* kAlbum = "Avatar";
    static constexpr const char* kShareFile = "shared img.png";
    static constexpr const char* kShareTitle = "Dollivo!";
    enum Option { kGallery = 0, kShare = 1 };

    eng::Ref<PopupSavePicture> popupSavePicture;
    bool scenceStart = false;
    eng::Ref<eng::GameObject> imgFrame, objOff;  // content, may be absent
    eng::Ref<eng::GameObject> cam;
    eng::Pixels ss;
    bool statusObjOff = true;  // content
    // The render target of the capture camera.
    int targetWidth = 816, targetHeight = 1020;  // content
    eng::Ref<eng::Button> btGallery, btShare;    // content

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;

    void OnSaveScreenshotTapped(int option);
    void SaveImg();
    void ShareImg();
    void OnFrame();
    // "avatar_" + the local time as yyyyMMddHHmmss.
    static std::string GetFileName();

  private:
    eng::Routine CaptureRoutine(int option);
    // Draws the canvas the camera is in, inside the camera's rect.
    bool Capture();
};
