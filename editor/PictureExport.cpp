/*
 * Takes a picture of a canvas region and passes it on to the gallery or the share sheet.
 * TakeScreenshotAndShare drives the sequence and Capture fills ss; SaveImg or ShareImg, supplied
 * by the derived screen, then takes over. SaveToGallery and ShareToSheet both encode whatever ss
 * holds, so a capture has to succeed before they are of use.
 */
#include "editor/PictureExport.h"

#include <utility>

#include "platform/Log.h"
#include "platform/WallClock.h"
#include "platform/render/PngEncoder.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Capture.h"
#include "platform/ui/UiTree.h"

void PictureExport::SerializeTarget(eng::Fields& f) {
    f("targetWidth", targetWidth);
    f("targetHeight", targetHeight);
}

std::string PictureExport::GetFileName() {
    return "avatar_" + eng::WallClock::Now().Format("yyyyMMddHHmmss");
}

void PictureExport::OnOffCam(bool on) {
    if (cam) cam->SetActive(on);
    ChangeModeCanvas(on);
}

eng::Canvas* PictureExport::CaptureCanvas() {
    eng::Canvas* canvas = cam ? cam->GetComponentInParent<eng::Canvas>() : nullptr;
    return canvas ? canvas->rootCanvas() : nullptr;
}

eng::Routine PictureExport::TakeScreenshotAndShare(int option) {
    BeforeCapture();
    co_await eng::EndOfFrame();
    const bool taken = Capture();
    // Runs after a failed capture too, so a screen can undo here what it did in BeforeCapture.
    AfterCapture(taken);
    if (!taken) {
        eng::Log::Error(owner_ + ": the picture could not be taken");
        co_return;
    }
    if (option == kShare)
        ShareImg();
    else
        SaveImg();
}

// Without a region or a canvas it returns before the camera and canvas are switched. ss is
// replaced only by a picture that isn't empty, so a failed attempt leaves the previous one in
// place.
bool PictureExport::Capture() {
    eng::GameObject* region = cam.get();
    eng::Canvas* canvas = CaptureCanvas();
    if (!region || !canvas) return false;
    OnOffCam(true);
    // OnOffCam has just changed the canvas mode; the layout must be brought up to date before
    // WorldBounds measures the region.
    eng::Canvas::ForceUpdateCanvases();
    eng::Pixels picture = eng::Capture::RenderRegion(
        canvas->gameObject(), eng::UiTree::WorldBounds(region), targetWidth, targetHeight);
    // Comes before the empty check so that both outcomes put the camera and canvas back.
    OnOffCam(false);
    if (picture.empty()) return false;
    ss = std::move(picture);
    return true;
}

eng::GalleryPermission PictureExport::SaveToGallery(std::function<void(bool)> done) {
    // The callback holds copies of the owner name and of done instead of this, so it can run after
    // the screen is gone.
    return eng::Gallery::SaveImage(
        eng::EncodePng(ss), kAlbum, GetFileName(),
        [owner = owner_, done = std::move(done)](bool success, const std::string& where) {
            if (!success) eng::Log::Error(owner + ": the picture was not saved: " + where);
            if (done) done(success);
        });
}

bool PictureExport::ShareToSheet(const std::string& title, const std::string& text,
                                 std::function<void(bool)> done) {
    std::string path = eng::Capture::WriteToCache(kShareFile, eng::EncodePng(ss));
    // On this path done is not called; the false return is the caller's only signal.
    if (path.empty()) {
        eng::Log::Error(owner_ + ": could not write \"" + kShareFile + "\"");
        return false;
    }
    eng::ShareSheet::Share({path, title, text}, [owner = owner_, done = std::move(done)](
                                                    eng::ShareResult result, const std::string&) {
        // Any result other than Shared reaches done as false.
        const bool shared = result == eng::ShareResult::Shared;
        if (!shared) eng::Log::Error(owner + ": the picture was not shared");
        if (done) done(shared);
    });
    return true;
}
