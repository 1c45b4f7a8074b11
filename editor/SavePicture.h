#pragma once
// The picture road of the save-picture screen (editor) and of the
// saved-avatar popup's picture view (home scene), through the scene's popup
// router: its loading popup while the picture is taken and saved, its canvas
// switch and its "saved" and "shared" notices, which show only when that
// worked. The share carries the title and the store link.
#include <string>

#include "editor/PictureExport.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace eng {
class Button;
}

class PopupSavePicture;

class SavePicture : public PictureExport {
  public:
    static constexpr const char* kShareTitle = "Dollivo!";
    static constexpr int kGallery = kSave;

    eng::Ref<PopupSavePicture> popupSavePicture;
    bool scenceStart = false;
    eng::Ref<eng::GameObject> imgFrame, objOff;  // content, may be absent
    bool statusObjOff = true;                    // content
    eng::Ref<eng::Button> btGallery, btShare;    // content

    SavePicture() : PictureExport("SavePicture") {}

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;

    void OnSaveScreenshotTapped(int option);
    void SaveImg() override;
    void ShareImg() override;
    void ChangeModeCanvas(bool worldSpace) override;
    void OnFrame();

  protected:
    void BeforeCapture() override;
    void AfterCapture(bool taken) override;
};
