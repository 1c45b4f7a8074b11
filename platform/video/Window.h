#pragma once
// The desktop window: opens it, starts the renderer and input on it, and runs
// the frames until the game asks to quit. Everything SDL about the window
// stays behind this class. The headless counterpart is HeadlessVideo.
#include <memory>
#include <string>

struct SDL_Window;

namespace eng {

class Window {
  public:
    // A resizable window of width x height points, the game letterboxed in it
    // at that aspect. Null, with the reason in error, when there is no display
    // or the window or its renderer cannot be made.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height, std::string& error);
    // Stops the renderer and closes the window.
    ~Window();

    // Steps the engine until it asks to quit, each frame timed on the
    // machine's clock and paced to the target frame rate.
    void RunUntilQuit();

  private:
    explicit Window(SDL_Window* window) : window_(window) {}
    // Sleeps until the next frame is due: the target frame rate, else the
    // display's refresh, else 60 Hz.
    void PaceFrame();
    int FrameRate() const;

    SDL_Window* window_;
    unsigned long long deadline_ = 0;  // when the next frame is due (counter ticks)
};

}  // namespace eng
