/*
 * Draws the game's frames into a window or, when headless, into a surface in memory. Render runs
 * the source's prepare callback and returns early when nothing has changed. Otherwise DrawFrame
 * records the source's draw calls as a list, compares it with the list on screen, and Paint clears
 * and replays just the areas that differ. Pixels are written by pixman straight into 32-bit memory
 * while target_ is set, and through the SDL renderer otherwise. Init must succeed before anything
 * is drawn; setting invalid_ makes the next Render repaint the whole frame.
 */
#include "platform/render/Renderer.h"

#include <SDL2/SDL.h>
#include <pixman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/Dirty.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/render/PngEncoder.h"

namespace eng {
namespace {

// An OpenGL renderer whose driver rasterises on the CPU.
bool DrawsOnTheCpu(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return false;
    // Six characters are compared, so names that go on after "opengl", such as "opengles2", pass
    // as well.
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned kGlRenderer = 0x1F01;
    const char* name = get ? reinterpret_cast<const char*>(get(kGlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (std::strstr(name, cpu)) return true;
    return false;
}

using Area = PixelArea;

}  // namespace

Renderer& Renderer::Get() {
    static Renderer r;
    return r;
}

Renderer::~Renderer() {
    // Harmless after Shutdown: DestroyTarget nulls what it releases, so a second run finds nothing
    // to free.
    DestroyTarget();
}

void Renderer::SetSource(FrameSource source) {
    source_ = std::move(source);
    // The dirty version knows nothing of a new source, so the whole frame is asked for here.
    invalid_ = true;
}

void Renderer::Prepare() {
    if (source_.prepare) source_.prepare();
}

// The surface owns the pixels; renderer_ and target_ both write into them, so it has to outlive
// both. On failure no half-made pair is left behind.
bool Renderer::CreateHeadlessTarget(int w, int h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::Error(std::string("Cannot make the frame surface: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("Cannot make the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return false;
    }
    // The frame is composed with pixman straight into the surface's pixels.
    target_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h,
                                       static_cast<uint32_t*>(surface_->pixels), surface_->pitch);
    painter_ = std::make_unique<Painter>(renderer_, true, target_ != nullptr);
    painter_->SetTarget(target_);
    viewX_ = viewY_ = 0;
    viewW_ = w;
    viewH_ = h;
    return true;
}

void Renderer::DestroyTarget() {
    // Users go before what they use: the painter before the renderer it was built on, the pixman
    // image and the renderer before the surface whose pixels they hold. With shownValid_ false,
    // the next frame is painted in full.
    shown_.clear();
    shownValid_ = false;
    painter_.reset();
    DropTargetImage();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

bool Renderer::Init(bool headless, int width, int height, SDL_Window* window) {
    if (renderer_) Shutdown();
    width = std::max(1, width);
    height = std::max(1, height);
    // A null window means headless even when the caller did not ask for it.
    headless_ = headless || !window;
    window_ = headless_ ? nullptr : window;
    // The proportions asked for here stay fixed; OnWindowResized fits the game area to them at any
    // window size. The lower bound of 1 on both sides keeps the division defined.
    aspect_ = float(width) / float(height);
    Screen::SetSize(width, height);
    if (headless_) {
        accelerated_ = false;
        if (!CreateHeadlessTarget(width, height)) return false;
    } else {
        // SDL reads this hint when a texture is made, so it is set before any exist.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (renderer_ && DrawsOnTheCpu(renderer_)) {
            // OpenGL on the CPU (no GPU, as under Xvfb) redraws and uploads the
            // whole window at every present on many threads; the software
            // renderer on the window's own framebuffer draws only what changed.
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        // Reached both when no accelerated renderer could be made and when one was dropped above.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            Log::Error(std::string("Cannot make a renderer for the window: ") + SDL_GetError());
            return false;
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        accelerated_ = (info.flags & SDL_RENDERER_SOFTWARE) == 0;
        // Without a GPU the frame is composed with pixman straight into the
        // window's framebuffer when its pixels are 32-bit xRGB.
        SDL_Surface* ws = accelerated_ ? nullptr : SDL_GetWindowSurface(window_);
        const bool compose = ws && (ws->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                                    ws->format->format == SDL_PIXELFORMAT_RGB888);
        painter_ = std::make_unique<Painter>(renderer_, !accelerated_, compose);
        // Sets the viewport, the screen size and target_. It comes after the painter is made,
        // because it asks the painter whether it composes.
        OnWindowResized();
        Input::SetPollWindow(true);
    }
    invalid_ = true;
    return true;
}

void Renderer::Shutdown() {
    Input::SetPollWindow(false);
    DestroyTarget();
    // The window came from Init's caller and is only forgotten here, not destroyed.
    window_ = nullptr;
    Fonts::Clear();
}

void Renderer::SetClearColor(Color c) {
    clear_ = c;
    invalid_ = true;
}

void Renderer::OnWindowResized() {
    if (!window_ || !renderer_) return;
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ow <= 0 || oh <= 0) return;
    // Pixels per window point: 2 when a window 800 points wide has an output of 1600 pixels.
    // WindowToScreen needs it for pointer positions.
    pointScale_ = ww > 0 ? float(ow) / float(ww) : 1.f;
    // The portrait game, letterboxed.
    int w = ow, h = oh;
    // With aspect_ 0.5625 and an output of 1920x1080, the output is too wide: h stays 1080, w
    // becomes 608, and viewX_ is (1920 - 608) / 2 = 656.
    if (float(ow) / float(oh) > aspect_)
        w = std::max(1, int(std::lround(float(oh) * aspect_)));
    else
        h = std::max(1, int(std::lround(float(ow) / aspect_)));
    viewX_ = (ow - w) / 2;
    viewY_ = (oh - h) / 2;
    viewW_ = w;
    viewH_ = h;
    SDL_Rect vp{viewX_, viewY_, w, h};
    SDL_RenderSetViewport(renderer_, &vp);
    Screen::SetSize(w, h);
    invalid_ = true;
    if (painter_ && painter_->composes()) {
        // A resize can invalidate the window surface, so the image over its old pixels goes before
        // the surface is fetched again.
        DropTargetImage();
        windowSurface_ = SDL_GetWindowSurface(window_);
        // A surface smaller than the game area would be written past its end. target_ then stays
        // null and Paint goes through SDL.
        if (windowSurface_ && windowSurface_->w >= viewX_ + w && windowSurface_->h >= viewY_ + h) {
            // The image starts at the game area's top left pixel but steps by the window's full
            // pitch, so its (0, 0) is the game's corner and the bars lie outside it.
            auto* first = static_cast<uint8_t*>(windowSurface_->pixels) +
                          size_t(viewY_) * size_t(windowSurface_->pitch) + size_t(viewX_) * 4;
            target_ = pixman_image_create_bits(PIXMAN_x8r8g8b8, w, h,
                                               reinterpret_cast<uint32_t*>(first),
                                               windowSurface_->pitch);
        }
        painter_->SetTarget(target_);
    }
}

void Renderer::DropTargetImage() {
    if (target_) pixman_image_unref(target_);
    target_ = nullptr;
    windowSurface_ = nullptr;
    if (painter_) painter_->SetTarget(nullptr);
}

bool Renderer::WindowToScreen(int x, int y, Vec2& out) const {
    // Scale 2, viewX_ 100, viewY_ 0 and viewH_ 800 take the point (60, 50) to px 20, py 100, and
    // so to (20, 700) with y up. out is filled in even when the point is on a bar and the result
    // is false.
    float px = float(x) * pointScale_ - float(viewX_), py = float(y) * pointScale_ - float(viewY_);
    out = {px, float(viewH_) - py};
    return px >= 0 && py >= 0 && px < float(viewW_) && py < float(viewH_);
}

// Clears an area of the frame and draws the recorded ops over it.
void Renderer::Paint(Area a) {
    const int w = Screen::width(), h = Screen::height();
    a = {std::max(a[0], 0), std::max(a[1], 0), std::min(a[2], w), std::min(a[3], h)};
    if (a[2] <= a[0] || a[3] <= a[1]) return;
    if (target_ && painter_->Covered(shown_, a.data())) {
        // An opaque call draws over all of it.
    } else if (target_) {
        const uint32_t c = uint32_t(std::lround(Clamp01(clear_.r) * 255)) << 24 |
                           uint32_t(std::lround(Clamp01(clear_.g) * 255)) << 16 |
                           uint32_t(std::lround(Clamp01(clear_.b) * 255)) << 8 |
                           uint32_t(std::lround(Clamp01(clear_.a) * 255));
        const uint32_t ca = c & 255;
        // pixman takes premultiplied 16-bit channels, and 257 stretches 255 to 65535. A channel of
        // 200 at alpha 128 gives 200 * 128 / 255 = 100, then 25700.
        auto ch = [&](int shift) { return uint16_t(((c >> shift) & 255) * ca / 255 * 257); };
        pixman_color_t col{ch(24), ch(16), ch(8), uint16_t(ca * 257)};
        pixman_rectangle16_t r{int16_t(a[0]), int16_t(a[1]), uint16_t(a[2] - a[0]),
                               uint16_t(a[3] - a[1])};
        // SRC replaces the old pixels; blending would let the last frame show through a
        // translucent clear colour.
        pixman_image_fill_rectangles(PIXMAN_OP_SRC, target_, &col, 1, &r);
    } else {
        SDL_Rect r{a[0], a[1], a[2] - a[0], a[3] - a[1]};
        SDL_RenderSetClipRect(renderer_, &r);
        SDL_SetRenderDrawColor(renderer_, Uint8(clear_.r * 255), Uint8(clear_.g * 255),
                               Uint8(clear_.b * 255), Uint8(clear_.a * 255));
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &r);
    }
    painter_->Replay(shown_, a.data());
    if (!target_) SDL_RenderSetClipRect(renderer_, nullptr);
    stats_.damagedPixels += uint64_t(AreaOf(a));
}

// A whole frame also clears the letterbox bars around the game area.
void Renderer::ClearOutside() {
    // This wipes the game area too, so a caller must repaint all of it afterwards, as DrawFrame
    // does.
    if (headless_) return;
    const Uint8 r = Uint8(clear_.r * 255), g = Uint8(clear_.g * 255), b = Uint8(clear_.b * 255);
    if (windowSurface_) {
        SDL_FillRect(windowSurface_, nullptr, SDL_MapRGB(windowSurface_->format, r, g, b));
        return;
    }
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    // Drawing counts from the game area's corner, so the viewport has to be put back.
    SDL_Rect vp{viewX_, viewY_, viewW_, viewH_};
    SDL_RenderSetViewport(renderer_, &vp);
}

void Renderer::ReplayShown() {
    // Repaints the last recorded list without asking the source again, and does not present.
    if (!painter_ || !shownValid_) return;
    Paint({0, 0, Screen::width(), Screen::height()});
    if (!target_) SDL_RenderFlush(renderer_);
}

bool Renderer::DrawFrame(bool whole) {
    int w = Screen::width(), h = Screen::height();
    // The frame is recorded first, then drawn only where it differs from the
    // one on screen. An accelerated back buffer is undefined after a present,
    // so there any change redraws it whole.
    std::vector<DrawOp> ops;
    painter_->TakeLayerPixels();
    painter_->SetRecording(&ops);
    // World is screen pixels with y up; the target has y down.
    painter_->BeginFrame(Affine{1, 0, 0, -1, 0, float(h)}, w, h);
    if (source_.draw) source_.draw(*painter_);
    painter_->SetClip(std::nullopt);
    // ops is a local that is moved away below, so the painter must stop recording into it first.
    painter_->SetRecording(nullptr);
    stats_.drawCalls = painter_->drawCalls();
    stats_.texturesMade = painter_->texturesMade();
    stats_.cachedBytes = painter_->cachedBytes();
    stats_.layerPixels = painter_->TakeLayerPixels();

    std::vector<Area> damage;
    if (whole || !shownValid_ || shownW_ != w || shownH_ != h) {
        damage.push_back({0, 0, w, h});
    } else {
        damage = DamageBetween(shown_, ops);
        // Once anything differs, the list of areas is replaced by the single full one.
        if (accelerated_ && !damage.empty()) damage.assign(1, {0, 0, w, h});
    }
    // The old list is needed for the comparison above and the new one by Paint below, so the swap
    // belongs between them.
    shown_ = std::move(ops);
    shownValid_ = true;
    shownW_ = w;
    shownH_ = h;
    stats_.damagedPixels = 0;
    if (damage.empty()) {
        stats_.framesSkipped++;
        return false;
    }
    // In a partial software frame the bars are still intact and are left alone.
    if (whole || accelerated_) ClearOutside();
    for (const Area& a : damage) Paint(a);
    stats_.framesDrawn++;
    return true;
}

void Renderer::Render(bool force) {
    if (!renderer_) return;
    Prepare();
    // The headless surface follows the screen size. If the new one cannot be made, renderer_ stays
    // null and later calls return at the top.
    if (headless_ && surface_ &&
        (surface_->w != Screen::width() || surface_->h != Screen::height())) {
        DestroyTarget();
        if (!CreateHeadlessTarget(Screen::width(), Screen::height())) return;
        invalid_ = true;
    }
    uint64_t v = DirtyVersion();
    // force passes this check only; DrawFrame may still find no difference and paint nothing.
    if (!force && !invalid_ && v == lastVersion_) {
        stats_.framesSkipped++;
        return;
    }
    // The version read before drawing is kept, so a change marked while drawing leads to another
    // frame.
    lastVersion_ = v;
    const bool whole = invalid_;
    // Cleared before drawing, so that a request raised during it is not lost.
    invalid_ = false;
    if (!DrawFrame(whole)) return;
    if (headless_)
        SDL_RenderFlush(renderer_);
    else
        SDL_RenderPresent(renderer_);
}

Pixels Renderer::ReadPixels(bool alpha) {
    Pixels px;
    if (!renderer_) return px;
    int w = Screen::width(), h = Screen::height();
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    if (headless_) {
        // Brings the surface up to date first; this costs little when nothing has changed.
        Render();
        SDL_ConvertPixels(w, h, surface_->format->format, surface_->pixels, surface_->pitch,
                          SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4);
    } else {
        // The back buffer is undefined after a present: draw again and read before presenting.
        Prepare();
        DrawFrame(true);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4);
        SDL_RenderPresent(renderer_);
        // The frame just presented covers the changes marked so far, so they need no further one.
        lastVersion_ = DirtyVersion();
    }
    px.width = w;
    px.height = h;
    px.channels = alpha ? 4 : 3;
    if (alpha) {
        px.data = std::move(rgba);
    } else {
        px.data.resize(size_t(w) * size_t(h) * 3);
        // Drops each fourth byte: pixel 2 moves from bytes 8 to 10 to bytes 6 to 8.
        for (size_t i = 0, n = size_t(w) * size_t(h); i < n; i++)
            for (size_t k = 0; k < 3; k++) px.data[i * 3 + k] = rgba[i * 4 + k];
    }
    return px;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    Pixels px = ReadPixels(false);
    if (px.empty()) return false;
    std::vector<uint8_t> png = EncodePng(px);
    // The picture is encoded completely before the file is touched, so a failed encoding writes
    // nothing.
    return !png.empty() && WriteFileAtomic(path, png.data(), png.size(), 0644);
}

}  // namespace eng
