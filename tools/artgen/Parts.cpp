/*
 * Translates an item number into a style through the template's look, then hands it to the painter
 * responsible for that range of slots.
 */
#include "tools/artgen/Art.h"

namespace artgen {

void DrawPart(cairo_t* cr, int t, int slot, int item, Variant v) {
    const Look& k = GetLook(t);
    const auto& normal = k.styles[slot];
    const auto& extra = k.extras[slot];
    // Numbers run through normal, then on into extra: with 5 and 3 entries, item 6 is extra[1].
    // Beyond both, style 0 is drawn.
    int style = 0;
    if (item < int(normal.size()))
        style = normal[item];
    else if (item - int(normal.size()) < int(extra.size()))
        style = extra[item - normal.size()];
    Saved keep(cr);
    if (slot <= 8)
        DrawFacePart(cr, k, slot, style, v);
    else if (slot <= 15)
        DrawHairPart(cr, k, slot, style, v);
    else if (slot <= 24)
        DrawWearPart(cr, k, slot, style, v);
    else if (slot <= 26)
        DrawHandPart(cr, k, slot, style, v);
    else
        DrawScenePart(cr, slot, style);
}

void PartSize(int slot, int item, int& w, int& h) {
    if (slot == 28) return StickerSize(item, w, h);
    if (slot == 33) return BubbleSize(item, w, h);
    w = h = int(geo::kFrame);
}

}  // namespace artgen
