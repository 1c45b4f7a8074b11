#pragma once
// Shapes the shared avatar content draws with, and its later designs:
// scenes and patterns 8-11, stickers 12-15, bubbles 8-11.
#include <cairo.h>

#include <functional>

#include "tools/artgen/Gfx.h"

namespace artgen {

// A die-cut sticker: white border and a soft drop shadow around shape().
void DieCut(cairo_t* cr, const std::function<void()>& shape, const Rgba& fill, const Rgba& line);
void Cloud(cairo_t* cr, double x, double y, double s, const Rgba& c);
void Tree(cairo_t* cr, double x, double y, double s, const Rgba& leaf);

void DrawMoreDecor(cairo_t* cr, int style);
void DrawMorePattern(cairo_t* cr, int style);
void DrawMoreSticker(cairo_t* cr, int style);
void DrawMoreBubble(cairo_t* cr, int style);

}  // namespace artgen
