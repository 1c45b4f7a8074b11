#pragma once
// The device gallery: saves PNG pictures into an album folder under the
// pictures folder. An existing file is never replaced: a second picture with
// the same name gets " (1)", " (2)", ... before the extension.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class GalleryPermission { Denied = 0, Granted = 1, ShouldAsk = 2 };

struct GallerySave {
    std::string album;
    std::string fileName;  // as asked
    std::string path;      // where it went (empty on failure)
    bool success = false;
    std::string error;
};

class Gallery {
  public:
    // success: pathOrError is the saved file's path; otherwise the reason.
    using Callback = std::function<void(bool success, const std::string& pathOrError)>;

    // Saves png into PicturesDir()/album/fileName (".png" is added when the
    // name has no extension). The callback runs on a later frame. Returns the
    // storage permission state at the time of the call.
    static GalleryPermission SaveImage(const std::vector<uint8_t>& png, const std::string& album,
                                       const std::string& fileName, Callback done);

    static const std::vector<GallerySave>& Saves();
    // Makes every later save fail with this error (empty: saves work again).
    static void SetFailure(std::string error);
    static void Reset();
};

}  // namespace eng
