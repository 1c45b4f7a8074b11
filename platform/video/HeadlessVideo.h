#pragma once
// Frames drawn into memory instead of a window (scenario runs, tests that
// read pixels). Whoever holds it steps the frames; the counterpart of Window.
#include <memory>
#include <string>

namespace eng {

class HeadlessVideo {
  public:
    // A width x height software frame. Null, with the reason in error, when
    // the renderer cannot start.
    static std::unique_ptr<HeadlessVideo> Open(int width, int height, std::string& error);
    // Stops the renderer.
    ~HeadlessVideo();

  private:
    HeadlessVideo() = default;
};

}  // namespace eng
