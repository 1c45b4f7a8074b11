#pragma once
// Makes recorded draw calls: with pixman into a premultiplied ARGB image
// (headless, captures, a window without a GPU), or through SDL_Renderer.
#include <cstdint>

#include "platform/render/DrawOp.h"

struct SDL_Renderer;

namespace eng {

// Where target pixel (0, 0) lies in the image drawn into: its own (0, 0) for
// a cached layer's image placed at (x, y), else the target itself.
struct Origin {
    int x = 0, y = 0;
};

// Composes one draw call into dst, within box (x0, y0, x1, y1, target pixels).
void Compose(pixman_image* dst, const DrawOp& op, const int* box, Origin o = {});
// Makes one draw call through SDL; the clip rect is already set.
void MakeSdl(SDL_Renderer* r, const DrawOp& op);

}  // namespace eng
