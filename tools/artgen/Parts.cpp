#include "tools/artgen/Art.h"

namespace artgen {
using namespace geo;

void HeadSpace(cairo_t* cr, const Look& k) {
    cairo_translate(cr, kCX, 0);
    cairo_scale(cr, k.head.width, 1);
    cairo_translate(cr, -kCX, 0);
}

void EyeSpace(cairo_t* cr, const Look& k, int side) {
    const double gap = kEyeDX * (k.head.width - 1) + k.head.eyeGap;
    cairo_translate(cr, side * gap, k.head.eyeY);
    if (side == 0) {
        cairo_translate(cr, kCX, 0);
        cairo_scale(cr, (kEyeDX + gap) / kEyeDX, 1);
        cairo_translate(cr, -kCX, 0);
    }
}

namespace {

// Moves a part onto its template's head. Skin places its own face (the body
// keeps the shared shoulders); outfits, wings and hands are not on the head.
void PlaceOnHead(cairo_t* cr, const Look& k, int slot, int style) {
    switch (slot) {
        case 1:
        case 3:
            return EyeSpace(cr, k, -1);
        case 2:
        case 4:
            return EyeSpace(cr, k, 1);
        case 5:
            return cairo_translate(cr, 0, k.head.noseY);
        case 6:
            return cairo_translate(cr, 0, k.head.mouthY);
        case 7:
        case 21:
        case 22:
            return EyeSpace(cr, k, 0);
        case 8:  // cheeks: moved, not squeezed (a mole stays round)
            return cairo_translate(cr, 0, (k.head.eyeY + k.head.noseY) / 2);
        case 18:
            // Masks: the masquerade and domino masks sit on the eyes, the fox
            // and oni masks on the side of the head, the others over nose and mouth.
            if (style == 3 || style == 11) return EyeSpace(cr, k, 0);
            HeadSpace(cr, k);
            if (style != 2 && style != 6) cairo_translate(cr, 0, k.head.noseY);
            return;
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 19:
        case 23:
            return HeadSpace(cr, k);
        default:
            return;
    }
}

}  // namespace

void DrawPart(cairo_t* cr, int t, int slot, int item, Variant v) {
    const Look& k = GetLook(t);
    const auto& normal = k.styles[slot];
    const auto& extra = k.extras[slot];
    int style = 0;
    if (item < int(normal.size()))
        style = normal[item];
    else if (item - int(normal.size()) < int(extra.size()))
        style = extra[item - normal.size()];
    Saved keep(cr);
    PlaceOnHead(cr, k, slot, style);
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
