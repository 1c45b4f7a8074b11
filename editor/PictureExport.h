#pragma once
// What every picture screen shares: at the end of a frame, what the capture
// camera frames in its canvas is drawn into a target of a fixed size, with the
// camera on and the canvas in capture mode; the picture then goes into the
// gallery (album "Avatar", named by the local time) or is written to
// "shared img.png" in the private cache and handed to the share sheet. The
// screens add what stands around it: their scene's loading popup and notices,
// the canvas they switch, the objects they hide.
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/render/Pixels.h"
#include "platform/services/Gallery.h"

namespace eng {
class Canvas;
}

class PictureExport : public eng::Behaviour {
  public:
    static constexpr const char* kAlbum = "Avatar";
    static constexpr const char* kShareFile = "shared img.png";
    enum Option { kSave = 0, kShare = 1 };

    eng::Ref<eng::GameObject> cam;               // the framed region
    eng::Pixels ss;                              // the last picture
    int targetWidth = 816, targetHeight = 1020;  // content: the capture target

    // "avatar_" + the local time as yyyyMMddHHmmss.
    static std::string GetFileName();

    virtual void SaveImg() = 0;
    virtual void ShareImg() = 0;
    // The camera on and the canvas in capture mode, or both back.
    virtual void OnOffCam(bool on);
    virtual void ChangeModeCanvas(bool worldSpace) = 0;

  protected:
    explicit PictureExport(const char* owner) : owner_(owner) {}
    void SerializeTarget(eng::Fields& f);

    // BeforeCapture, the end of the frame, the capture into ss, AfterCapture;
    // then ShareImg for kShare, SaveImg for any other option. Nothing is
    // handed on when the picture could not be taken.
    eng::Routine TakeScreenshotAndShare(int option);
    virtual void BeforeCapture() {}
    virtual void AfterCapture(bool /*taken*/) {}
    // The canvas drawn: by default the root canvas the camera sits in.
    virtual eng::Canvas* CaptureCanvas();

    // ss into the gallery; done(success) runs on a later frame. A failure is logged.
    eng::GalleryPermission SaveToGallery(std::function<void(bool success)> done);
    // ss as PNG into the cache file, then the share sheet with it; done(shared)
    // runs on a later frame. False (logged) when the file could not be written.
    bool ShareToSheet(const std::string& title, const std::string& text,
                      std::function<void(bool shared)> done);
    const std::string& owner() const { return owner_; }

  private:
    bool Capture();
    std::string owner_;
};
