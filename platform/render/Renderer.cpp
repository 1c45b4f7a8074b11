#include "platform/render/Renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Dirty.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/render/PngEncoder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiTree.h"

namespace eng {
namespace {

bool HidesOwnGraphic(const GameObject* g) {
    for (auto* m : g->GetComponents<Mask>())
        if (m->enabled() && !m->showMaskGraphic()) return true;
    return false;
}

bool OverridesSorting(const GameObject* g) {
    return UiTree::StartsOwnCanvas(g);
}

void DrawNode(Painter& p, GameObject* g, UiState st, bool isRoot, bool inlineCanvases) {
    if (!g->activeInHierarchy() || g->destroyPending()) return;
    if (!isRoot && !inlineCanvases && OverridesSorting(g)) return;
    UiTree::ApplyGroup(g, st);
    if (st.alpha <= 0.001f) return;
    if (!HidesOwnGraphic(g)) {
        bool clipSet = false;
        for (auto& comp : g->components()) {
            auto* gr = dynamic_cast<Graphic*>(comp.get());
            if (!gr || !gr->enabled()) continue;
            if (!clipSet) {
                p.SetClip(st.clip);
                clipSet = true;
            }
            try {
                gr->Render(p, st.alpha);
            } catch (const std::exception& e) {
                Log::Error("drawing '" + g->name() + "': " + e.what());
            }
        }
    }
    UiState child = st;
    child.clip = UiTree::Intersect(st.clip, UiTree::MaskRect(g));
    for (size_t i = 0; i < g->childCount(); i++)
        DrawNode(p, g->GetChild(i), child, false, inlineCanvases);
}

}  // namespace

Renderer& Renderer::Get() {
    static Renderer r;
    return r;
}

Renderer::~Renderer() {
    DestroyTarget();
}

void Renderer::DrawCanvases(Painter& p) {
    for (auto& e : UiTree::Canvases()) DrawNode(p, e.object, e.inherited, true, false);
    p.SetClip(std::nullopt);
}

void Renderer::DrawSubtree(Painter& p, GameObject* root) {
    if (root) DrawNode(p, root, UiState{}, true, true);
    p.SetClip(std::nullopt);
}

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
    painter_ = std::make_unique<Painter>(renderer_, true);
    viewX_ = viewY_ = 0;
    viewW_ = w;
    viewH_ = h;
    return true;
}

void Renderer::DestroyTarget() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

bool Renderer::Init(bool headless, int width, int height, SDL_Window* window) {
    if (renderer_) Shutdown();
    width = std::max(1, width);
    height = std::max(1, height);
    headless_ = headless || !window;
    window_ = headless_ ? nullptr : window;
    aspect_ = float(width) / float(height);
    Screen::SetSize(width, height);
    if (headless_) {
        accelerated_ = false;
        if (!CreateHeadlessTarget(width, height)) return false;
    } else {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            Log::Error(std::string("Cannot make a renderer for the window: ") + SDL_GetError());
            return false;
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        accelerated_ = (info.flags & SDL_RENDERER_SOFTWARE) == 0;
        painter_ = std::make_unique<Painter>(renderer_, !accelerated_);
        OnWindowResized();
        Input::SetPollWindow(true);
    }
    invalid_ = true;
    return true;
}

void Renderer::Shutdown() {
    Input::SetPollWindow(false);
    DestroyTarget();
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
    pointScale_ = ww > 0 ? float(ow) / float(ww) : 1.f;
    // The portrait game, letterboxed.
    int w = ow, h = oh;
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
}

bool Renderer::WindowToScreen(int x, int y, Vec2& out) const {
    float px = float(x) * pointScale_ - float(viewX_), py = float(y) * pointScale_ - float(viewY_);
    out = {px, float(viewH_) - py};
    return px >= 0 && py >= 0 && px < float(viewW_) && py < float(viewH_);
}

void Renderer::DrawFrame() {
    int w = Screen::width(), h = Screen::height();
    SDL_SetRenderDrawColor(renderer_, Uint8(clear_.r * 255), Uint8(clear_.g * 255),
                           Uint8(clear_.b * 255), Uint8(clear_.a * 255));
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    // World is screen pixels with y up; the target has y down.
    painter_->BeginFrame(Affine{1, 0, 0, -1, 0, float(h)}, w, h);
    DrawCanvases(*painter_);
    stats_.drawCalls = painter_->drawCalls();
    stats_.texturesMade = painter_->texturesMade();
    stats_.cachedBytes = painter_->cachedBytes();
    stats_.framesDrawn++;
}

void Renderer::Render(bool force) {
    if (!renderer_) return;
    LayoutRebuilder::Update();
    if (headless_ && surface_ &&
        (surface_->w != Screen::width() || surface_->h != Screen::height())) {
        DestroyTarget();
        if (!CreateHeadlessTarget(Screen::width(), Screen::height())) return;
        invalid_ = true;
    }
    uint64_t v = DirtyVersion();
    if (!force && !invalid_ && v == lastVersion_) {
        stats_.framesSkipped++;
        return;
    }
    lastVersion_ = v;
    invalid_ = false;
    DrawFrame();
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
        Render();
        SDL_ConvertPixels(w, h, surface_->format->format, surface_->pixels, surface_->pitch,
                          SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4);
    } else {
        // The back buffer is undefined after a present: draw again and read before presenting.
        LayoutRebuilder::Update();
        DrawFrame();
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4);
        SDL_RenderPresent(renderer_);
        lastVersion_ = DirtyVersion();
    }
    px.width = w;
    px.height = h;
    px.channels = alpha ? 4 : 3;
    if (alpha) {
        px.data = std::move(rgba);
    } else {
        px.data.resize(size_t(w) * size_t(h) * 3);
        for (size_t i = 0, n = size_t(w) * size_t(h); i < n; i++)
            for (size_t k = 0; k < 3; k++) px.data[i * 3 + k] = rgba[i * 4 + k];
    }
    return px;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    Pixels px = ReadPixels(false);
    if (px.empty()) return false;
    std::vector<uint8_t> png = EncodePng(px);
    return !png.empty() && WriteFileAtomic(path, png.data(), png.size(), 0644);
}

}  // namespace eng
