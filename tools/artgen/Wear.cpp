// Outfits and accessories by slot: necklaces, masks, earrings, chokers,
// eyebands, glasses, hats and wings (each family in its own Wear*.cpp).
#include "tools/artgen/Wear.h"

namespace artgen {

namespace wear {
using namespace geo;

void Bow(cairo_t* cr, double x, double y, double s, const Rgba& c) {
    for (int side : {-1, 1}) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + side * 30 * s, y - 40 * s, x + side * 70 * s, y - 30 * s,
                       x + side * 64 * s, y);
        cairo_curve_to(cr, x + side * 70 * s, y + 30 * s, x + side * 30 * s, y + 40 * s, x, y);
        cairo_close_path(cr);
        FillStroke(cr, c, LineOf(c), 3.5);
        Polygon(cr, {{x + side * 8 * s, y + 6 * s},
                     {x + side * 30 * s, y + 70 * s},
                     {x + side * 46 * s, y + 60 * s},
                     {x + side * 18 * s, y + 4 * s}});
        FillStroke(cr, Darker(c, 0.9), LineOf(c), 3);
    }
    Ellipse(cr, x, y, 14 * s, 16 * s);
    FillStroke(cr, Darker(c, 0.92), LineOf(c), 3);
}

}  // namespace wear

// A slot outside 16 to 24 draws nothing, while style is passed on unchecked and each family
// settles its own fallback.
void DrawWearPart(cairo_t* cr, const Look& k, int slot, int style, Variant) {
    switch (slot) {
        case 16:
            wear::DrawOutfit(cr, k, style);
            break;
        case 17:
            wear::DrawNecklace(cr, k, style);
            break;
        case 18:
            wear::DrawMask(cr, k, style);
            break;
        case 19:
            wear::DrawEarrings(cr, k, style);
            break;
        case 20:
            wear::DrawChoker(cr, k, style);
            break;
        case 21:
            wear::DrawEyeband(cr, k, style);
            break;
        case 22:
            wear::DrawGlasses(cr, k, style);
            break;
        case 23:
            wear::DrawHat(cr, k, style);
            break;
        case 24:
            wear::DrawWings(cr, k, style);
            break;
        default:
            break;
    }
}

}  // namespace artgen
