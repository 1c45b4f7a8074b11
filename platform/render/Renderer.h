#pragma once
// Draws the frame its source records (the UI's canvases) through
// SDL_Renderer: headless onto a memory surface with the software renderer,
// in a window with an accelerated renderer when there is one.
//
// A frame is only drawn when eng::DirtyVersion() moved since the last one
// (or the screen size changed), so an idle frame costs almost nothing. A
// drawn frame is recorded as a list of draw calls and compared with the one
// on screen; only the areas where they differ are cleared and drawn again, so
// a pulsing button costs its own area, not the screen's.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Damage.h"
#include "platform/render/Painter.h"
#include "platform/render/Pixels.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class Renderer {
  public:
    static Renderer& Get();

    // headless: a software renderer on a width x height memory surface.
    // Otherwise the window's renderer; the game is letterboxed in the window
    // at the aspect of width x height.
    bool Init(bool headless, int width, int height, SDL_Window* window = nullptr);
    void Shutdown();
    bool initialized() const { return renderer_ != nullptr; }
    bool headless() const { return headless_; }
    bool accelerated() const { return accelerated_; }

    // Draws the frame if anything changed (force: in any case).
    void Render(bool force = false);
    // The current frame, top row first (RGBA, or RGB without alpha).
    Pixels ReadPixels(bool alpha = true);
    bool SaveScreenshot(const std::string& path);
    // The next Render draws even if nothing changed (window exposed, capture).
    void Invalidate() { invalid_ = true; }
    void SetClearColor(Color c);

    // Window: recomputes the letterboxed game area after a resize.
    void OnWindowResized();
    // Window coordinates (points, y down) to screen pixels (y up); false
    // outside the game area.
    bool WindowToScreen(int x, int y, Vec2& out) const;

    struct Stats {
        uint64_t framesDrawn = 0;
        uint64_t framesSkipped = 0;
        int drawCalls = 0;     // of the last drawn frame
        int texturesMade = 0;  // of the last drawn frame
        size_t cachedBytes = 0;
        uint64_t damagedPixels = 0;  // drawn again in the last frame
        uint64_t layerPixels = 0;    // of cached layers' images, drawn again in the last frame
    };
    const Stats& stats() const { return stats_; }

    // For capture and tests.
    SDL_Renderer* sdl() const { return renderer_; }
    Painter* painter() const { return painter_.get(); }
    // The draw calls of the frame on screen, as recorded.
    const std::vector<DrawOp>& shownFrame() const { return shown_; }
    // Draws the frame on screen again, whole, from its recorded calls.
    void ReplayShown();
    // What a frame shows. The UI sets it (platform/ui/UiDraw), so the
    // renderer knows draw calls, not widgets: prepare runs before a frame is
    // recorded or read (the layout pass), draw makes the frame's calls.
    struct FrameSource {
        std::function<void()> prepare;
        std::function<void(Painter&)> draw;
    };
    void SetSource(FrameSource source);
    void Prepare();

    ~Renderer();

  private:
    Renderer() = default;
    bool CreateHeadlessTarget(int w, int h);
    void DestroyTarget();
    // Records the frame and draws where it changed (whole: all of it); false
    // when nothing on screen changed.
    bool DrawFrame(bool whole);
    void Paint(std::array<int, 4> area);  // x0, y0, x1, y1
    void ClearOutside();
    void DropTargetImage();

    bool headless_ = true;
    bool accelerated_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    // Software path: the frame's pixels as a pixman image (the headless
    // surface, or the game area of the window's framebuffer).
    pixman_image* target_ = nullptr;
    SDL_Surface* windowSurface_ = nullptr;
    std::unique_ptr<Painter> painter_;
    std::vector<DrawOp> shown_;  // the frame on screen, as recorded
    bool shownValid_ = false;
    int shownW_ = 0, shownH_ = 0;
    uint64_t lastVersion_ = 0;
    bool invalid_ = true;
    float aspect_ = 9.f / 16.f;
    int viewX_ = 0, viewY_ = 0, viewW_ = 0, viewH_ = 0;  // game area in output pixels
    float pointScale_ = 1;                               // output pixels per window point
    Color clear_ = Color::Black();
    Stats stats_;
    FrameSource source_;
};

}  // namespace eng
