// Frame render of the compositor on the headless 540 x 960 screen (the
// picture export on the real picture screen is bench_export).
//
// The frame: 38 large tinted alpha layers (1024 x 1024 sprites over the
// 1080 x 1920 canvas, the editor's stack of part layers) under a panel of UI
// (a sliced frame, buttons with labels, an icon grid). Beside it, in the same
// run: the same pixels copied with plain SDL_RenderCopy calls (textures already
// tinted and sized, no UI tree), and what a direct port would do (one texture
// per sprite, colour-modulated and scaled at every copy).

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchSetup.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CachedLayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Times the engine's renderer on a built scene, once forced to redraw and once unchanged, against
// two loops of bare SDL copies. Each benchmark builds its own Scene, whose constructor also
// renders a first frame and whose destructor resets the engine. The SDL loops borrow the scene's
// renderer, its sprites and the screen rectangles from LayerRects, and draw the avatar layers
// without the panel. Sprites, tints and rectangles are matched by index alone, so all must keep
// the order in which the layers are created.
constexpr int kLayers = 38;
constexpr int kScreenW = 540, kScreenH = 960;

// The seed alone decides the blob, so every run draws the same pixels. Seed 1 gives centre (337,
// 353) and radius 210.
eng::SpritePtr LayerSprite(int seed) {
    const int n = 1024;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    // A soft blob off-centre, mostly transparent like a part layer.
    float cx = 300.f + float(seed * 37 % 420), cy = 300.f + float(seed * 53 % 420),
          r = 180.f + float(seed % 5) * 30;
    for (int y = 0; y < n; y++) {
        // pitch is in bytes, hence the step through a byte pointer. RGBA32 means the bytes lie in
        // the order R, G, B, A on any machine, which the four writes below rely on.
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < n; x++) {
            float d = std::hypot(float(x) - cx, float(y) - cy);
            // Opaque inside the radius, then a ramp to nothing over 6 pixels: at r + 3 it is 0.5,
            // stored as 127.
            float a = d < r ? 1.f : d < r + 6 ? (r + 6 - d) / 6 : 0.f;
            row[x * 4 + 0] = uint8_t(200 + (x & 31));
            row[x * 4 + 1] = uint8_t(200 + (y & 31));
            row[x * 4 + 2] = 230;
            row[x * 4 + 3] = uint8_t(a * 255);
        }
    }
    // The surface is not freed here; the baselines read the pixels back through the sprite's
    // surface().
    return eng::Sprite::FromSurface(s, "layer" + std::to_string(seed));
}

eng::SpritePtr SmallSprite(uint8_t r, uint8_t g, uint8_t b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    return eng::Sprite::FromSurface(s, "ui");
}

// Depends on the index only, so a baseline can ask again for the tint a layer has. Index 5 gives
// about (1, 0.67, 1). The pattern repeats after 12, and index 11 gives plain white, which changes
// nothing. Alpha is always 1, so the baselines can leave it out.
eng::Color Tint(int i) {
    return {0.6f + 0.4f * float(i % 3) / 2, 0.5f + 0.5f * float(i % 4) / 3,
            0.7f + 0.3f * float(i % 2), 1};
}

struct Scene {
    eng::GameObject* canvas = nullptr;
    eng::GameObject* avatar = nullptr;
    // In layer order: sprites[i] belongs to child i of the avatar and to Tint(i).
    std::vector<eng::SpritePtr> sprites;

    explicit Scene(bool cached = false) {
        eng::Renderer::Get().Init(true, kScreenW, kScreenH);
        canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::CanvasScaler>();
        avatar = eng::GameObject::Create("Avatar", canvas);
        // By default the avatar gets no CachedLayer.
        if (cached) avatar->AddComponent<eng::CachedLayer>();
        avatar->transform().SetSizeDelta({1080, 1080});
        avatar->transform().SetAnchoredPosition({0, 300});
        for (int i = 0; i < kLayers; i++) {
            sprites.push_back(LayerSprite(i));
            auto* g = eng::GameObject::Create("Layer" + std::to_string(i), avatar);
            g->transform().SetSizeDelta({1024, 1024});
            auto* img = g->AddComponent<eng::Image>();
            img->SetSprite(sprites.back());
            img->SetColor(Tint(i));
        }
        auto* panel = eng::GameObject::Create("Panel", canvas);
        panel->transform().SetSizeDelta({1000, 700});
        panel->transform().SetAnchoredPosition({0, -600});
        panel->AddComponent<eng::Image>()->SetColor({1, 1, 1, 0.9f});
        auto* grid = panel->AddComponent<eng::GridLayoutGroup>();
        // Four columns fit the panel's 1000 units: 4 cells of 220, 3 gaps of 20 and 40 of padding
        // make 980. The 12 buttons then fill 3 rows, 560 of the 700 units in height.
        grid->SetCellSize({220, 160});
        grid->SetSpacing({20, 20});
        grid->SetPadding({20, 20, 20, 20});
        // One sprite shared by all the buttons, which differ in tint and label only.
        auto ui = SmallSprite(240, 140, 160);
        for (int i = 0; i < 12; i++) {
            auto* b = eng::GameObject::Create("Bt" + std::to_string(i), panel);
            auto* img = b->AddComponent<eng::Image>();
            img->SetSprite(ui);
            img->SetColor(Tint(i));
            auto* label = eng::GameObject::Create("Label", b);
            label->transform().SetAnchors({0, 0}, {1, 1});
            label->transform().SetSizeDelta({0, 0});
            auto* t = label->AddComponent<eng::Text>();
            t->SetText("Item " + std::to_string(i));
            t->SetFontSize(40);
            t->SetAlignment(eng::TextAnchor::MiddleCenter);
        }
        // Draws the first frame during setup, so its one-time work is not timed. BM_FrameUnchanged
        // depends on this: without it, its first pass would draw the whole scene.
        eng::Renderer::Get().Render(true);
    }
    // Clears the engine for the next benchmark's Scene. The sprites outlive this call, as members
    // are destroyed after the destructor's body.
    ~Scene() { eng::Engine::Get().Reset(); }
};

// Where the layers land on screen (the same rects the UI draws).
std::vector<SDL_Rect> LayerRects(Scene& s) {
    std::vector<SDL_Rect> out;
    // Brings the layout up to date first, as the corners are read straight from the transforms.
    eng::Canvas::ForceUpdateCanvases();
    for (size_t i = 0; i < s.avatar->childCount(); i++) {
        eng::Vec2 c[4];
        s.avatar->GetChild(i)->transform().GetWorldCorners(c);
        int x0 = int(std::lround(c[0].x)), x1 = int(std::lround(c[2].x));
        // World y grows upwards and SDL's downwards, so the top edge comes from the upper corner
        // c[2]. Corners (14, 374) and (526, 886) give y0 = 960 - 886 = 74, y1 = 586 and the
        // rectangle 14, 74, 512 x 512. Width and height are taken between rounded edges, so they
        // are whole pixels.
        int y0 = int(std::lround(float(kScreenH) - c[2].y)),
            y1 = int(std::lround(float(kScreenH) - c[0].y));
        out.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    return out;
}

// A texture of a sprite, tinted in its pixels and scaled to w x h, made once.
SDL_Texture* PlainTexture(SDL_Renderer* r, const eng::Sprite& sprite, eng::Color tint, int w,
                          int h) {
    auto* src = static_cast<SDL_Surface*>(sprite.surface());
    // Makes a copy, so the colour modulation set next does not touch the sprite's own surface.
    SDL_Surface* tinted = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_SetSurfaceColorMod(tinted, Uint8(tint.r * 255), Uint8(tint.g * 255), Uint8(tint.b * 255));
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // The blit must copy alpha as it is. Blending into the empty target would multiply the colours
    // by alpha here, and drawing the texture would do so again, darkening the soft edges.
    SDL_SetSurfaceBlendMode(tinted, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(tinted, nullptr, sized, nullptr);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, sized);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // The texture holds its own pixels, so both surfaces can go. The caller must destroy the
    // texture.
    SDL_FreeSurface(tinted);
    SDL_FreeSurface(sized);
    return t;
}

void BM_FrameRender(benchmark::State& state) {
    Scene scene;
    auto& r = eng::Renderer::Get();
    for (auto _ : state) {
        // Without this the renderer would find nothing changed, and the loop would measure the
        // same as BM_FrameUnchanged.
        r.Invalidate();
        r.Render();
    }
    state.counters["drawCalls"] = r.stats().drawCalls;
    state.counters["texturesMade"] = r.stats().texturesMade;
}

void BM_FrameUnchanged(benchmark::State& state) {
    Scene scene;
    auto& r = eng::Renderer::Get();
    for (auto _ : state) r.Render();
}

void BM_BaselinePlainCopy(benchmark::State& state) {
    Scene scene;
    SDL_Renderer* sdl = eng::Renderer::Get().sdl();
    auto rects = LayerRects(scene);
    std::vector<SDL_Texture*> tex;
    // Tinting and scaling are finished before the loop, so each timed copy is one to one, from a
    // texture exactly the size of its rectangle.
    for (int i = 0; i < kLayers; i++)
        tex.push_back(PlainTexture(sdl, *scene.sprites[size_t(i)], Tint(i), rects[size_t(i)].w,
                                   rects[size_t(i)].h));
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (int i = 0; i < kLayers; i++)
            SDL_RenderCopy(sdl, tex[size_t(i)], nullptr, &rects[size_t(i)]);
        // SDL may queue draw commands; the flush makes them run within the iteration being timed.
        SDL_RenderFlush(sdl);
    }
    // Done while the scene, and with it the renderer that made the textures, is still in place.
    for (auto* t : tex) SDL_DestroyTexture(t);
}

void BM_NaiveModulatedCopy(benchmark::State& state) {
    Scene scene;
    SDL_Renderer* sdl = eng::Renderer::Get().sdl();
    auto rects = LayerRects(scene);
    std::vector<SDL_Texture*> tex;
    for (auto& s : scene.sprites) {
        // The texture keeps the sprite's full 1024 x 1024 size and its untinted colours, leaving
        // both scaling and tinting to each copy.
        SDL_Texture* t = SDL_CreateTextureFromSurface(sdl, static_cast<SDL_Surface*>(s->surface()));
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        tex.push_back(t);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (int i = 0; i < kLayers; i++) {
            eng::Color c = Tint(i);
            // The modulation is state of the texture, set again before each copy as part of the
            // measured cost. The channels are cut to whole bytes, so 0.5 becomes 127.
            SDL_SetTextureColorMod(tex[size_t(i)], Uint8(c.r * 255), Uint8(c.g * 255),
                                   Uint8(c.b * 255));
            SDL_RenderCopy(sdl, tex[size_t(i)], nullptr, &rects[size_t(i)]);
        }
        SDL_RenderFlush(sdl);
    }
    for (auto* t : tex) SDL_DestroyTexture(t);
}

BENCHMARK(BM_FrameRender)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselinePlainCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NaiveModulatedCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The strings repeat the names of the registered functions, so a renamed benchmark must be
    // renamed here too. The plain copy is the divisor of two ratios: the full redraw and the
    // unchanged frame.
    return bench::RunWithRatios(
        argc, argv,
        {{"frame / plain SDL copy of the same pixels", "BM_FrameRender", "BM_BaselinePlainCopy",
          1.0},
         {"frame / colour-modulated scaled copies", "BM_FrameRender", "BM_NaiveModulatedCopy", 1.0},
         {"unchanged frame / plain SDL copy", "BM_FrameUnchanged", "BM_BaselinePlainCopy", 0.02}});
}
