/*
 * Runs a caller's drawing callback against a temporary target and returns the pixels as a picture.
 * The painter decides the path: composed by pixman into an image, or drawn by SDL into a target
 * texture and read back. Both paths start from transparent black and put the previous target back.
 * With alpha asked for, the premultiplied colours are divided by alpha; otherwise three channels
 * are kept. A four-channel picture can then be turned into a sprite.
 */
#include "platform/render/Offscreen.h"

#include <SDL2/SDL.h>
#include <pixman.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"

namespace eng {
namespace {

// Draws over a transparent target of its own through SDL and reads it back
// (premultiplied RGBA).
bool DrawThroughSdl(Renderer& r, int width, int height, const Affine& view,
                    const std::function<void(Painter&)>& draw, std::vector<uint8_t>& rgba) {
    SDL_Renderer* sdl = r.sdl();
    SDL_Texture* target =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        Log::Error(std::string("Capture target: ") + SDL_GetError());
        return false;
    }
    // Target and viewport are noted before the switch; on the way back the target is restored
    // first, because a viewport is set on the current target.
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    SDL_Rect viewport;
    SDL_RenderGetViewport(sdl, &viewport);
    SDL_SetRenderTarget(sdl, target);
    SDL_RenderSetViewport(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_RenderClear(sdl);
    Painter& p = *r.painter();
    p.BeginFrame(view, width, height);
    draw(p);
    p.SetClip(std::nullopt);
    // Reads the current target, so it has to run before the previous one is restored. The rows are
    // packed at width * 4 bytes, the size the caller gave rgba.
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4);
    SDL_SetRenderTarget(sdl, previous);
    SDL_RenderSetViewport(sdl, &viewport);
    SDL_DestroyTexture(target);
    r.Invalidate();
    return true;
}

// The same with pixman into a transparent image of its own, read straight
// into the picture's channels (RGBA un-premultiplied).
bool Compose(Painter& p, int width, int height, const Affine& view, bool alpha,
             const std::function<void(Painter&)>& draw, Pixels& out) {
    pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, nullptr, 0);
    if (!image) return false;
    pixman_image* screen = p.target();
    p.SetTarget(image);
    p.BeginFrame(view, width, height);
    draw(p);
    p.SetClip(std::nullopt);
    p.SetTarget(screen);
    const auto* px = pixman_image_get_data(image);
    // The stride comes in bytes and is divided by 4 because rows are stepped in 32-bit pixels.
    const size_t stride = size_t(pixman_image_get_stride(image)) / 4;
    const size_t channels = alpha ? 4 : 3;
    out.data.resize(size_t(width) * size_t(height) * channels);
    uint8_t* o = out.data.data();
    for (int y = 0; y < height; y++) {
        const uint32_t* row = px + size_t(y) * stride;
        for (int x = 0; x < width; x++, o += channels) {
            const uint32_t v = row[x];
            unsigned r = (v >> 16) & 255, g = (v >> 8) & 255, bl = v & 255, a = v >> 24;
            // Alpha 0 would divide by zero and 255 changes nothing, so both skip this. Adding a /
            // 2 rounds to nearest: red 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap
            // holds a channel larger than its alpha to 255.
            if (alpha && a != 0 && a != 255) {
                r = std::min(255u, (r * 255u + a / 2) / a);
                g = std::min(255u, (g * 255u + a / 2) / a);
                bl = std::min(255u, (bl * 255u + a / 2) / a);
            }
            o[0] = uint8_t(r);
            o[1] = uint8_t(g);
            o[2] = uint8_t(bl);
            if (alpha) o[3] = uint8_t(a);
        }
    }
    // Released only now, since px points into the image's own memory.
    pixman_image_unref(image);
    out.width = width;
    out.height = height;
    out.channels = int(channels);
    return true;
}

}  // namespace

// Sizes from 1 to 8192 are accepted. For others, or when the renderer cannot start or a target
// cannot be made, the result is an empty picture and draw is not called.
Pixels DrawOffscreen(int width, int height, const Affine& view, bool alpha,
                     const std::function<void(Painter&)>& draw) {
    Pixels out;
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return out;
    Renderer& r = Renderer::Get();
    if (!r.initialized() && !r.Init(true, Screen::width(), Screen::height())) return out;
    if (r.painter()->composes()) {
        // Composed into an image of its own: the screen is left as it is.
        if (!Compose(*r.painter(), width, height, view, alpha, draw, out)) return {};
        return out;
    }
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    if (!DrawThroughSdl(r, width, height, view, draw, rgba)) return out;
    out.width = width;
    out.height = height;
    out.channels = alpha ? 4 : 3;
    size_t n = size_t(width) * size_t(height);
    if (alpha) {
        // Drawn over transparent black, the colours came out premultiplied.
        for (size_t i = 0; i < n; i++) {
            uint8_t* px = &rgba[i * 4];
            unsigned a = px[3];
            if (a == 0 || a == 255) continue;
            for (int k = 0; k < 3; k++) px[k] = uint8_t(std::min(255u, (px[k] * 255u + a / 2) / a));
        }
        out.data = std::move(rgba);
    } else {
        // Alpha is dropped without dividing by it, so half-transparent pixels keep the darker look
        // they have over black.
        out.data.resize(n * 3);
        for (size_t i = 0; i < n; i++)
            for (size_t k = 0; k < 3; k++) out.data[i * 3 + k] = rgba[i * 4 + k];
    }
    return out;
}

// Gives null for an empty picture, for one without an alpha channel, or when the surface cannot be
// made.
SpritePtr SpriteFromPixels(const Pixels& px, std::string name) {
    if (px.empty() || px.channels != 4) return nullptr;
    const int width = px.width, height = px.height;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // Copied row by row because the surface's pitch may be wider than width * 4.
    for (int y = 0; y < height; y++)
        std::copy_n(&px.data[size_t(y) * size_t(width) * 4], size_t(width) * 4,
                    static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
    return Sprite::FromSurface(s, std::move(name));
}

}  // namespace eng
