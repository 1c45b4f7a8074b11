// The editor's part tabs: one icon per slot, drawn from the slot's own art.
// Face parts sit in a faint face so a nose reads as a nose; paired slots show
// their partner faint, so the left and right tabs are told apart.
#include <algorithm>
#include <optional>

#include "tools/artgen/Art.h"
#include "tools/artgen/TabIcons.h"

namespace artgen {
using namespace geo;

namespace {

constexpr int kNone = -1;

// What a tab shows: an item of its slot, its partner's item faint, a faint
// face behind, and the square of the frame it crops (none: the item's bounds).
struct TabPlan {
    int item = 0;
    int partner = kNone;  // slot drawn faint beside (left/right pairs)
    bool face = false;    // a faint head and eyes behind the item
    std::optional<Pt> centre;
    double half = 0;   // half the side of the cropped square, frame units
    char mark = 0;     // 'L' or 'R': which of a pair the tab holds
    bool dark = false;  // a night-blue disc behind (neon glows)
};

TabPlan PlanOf(int slot) {
    // The tabs show template 0, on its own head.
    const HeadForm& h = GetLook(0).head;
    const double eyeY = kEyeY + h.eyeY + kIrisDY, gap = kEyeDX + h.eyeGap;
    const Pt head{kCX, kHeadCY + 40};
    switch (slot) {
        case 1:
        case 2:  // one eye, on its own side
            return {0, kNone, false, Pt{kCX + (slot == 1 ? -gap : gap), eyeY - 6}, 84,
                    slot == 1 ? 'L' : 'R'};
        case 3:
        case 4:  // a pupil on its own
            return {2, kNone, false, Pt{kCX + (slot == 3 ? -gap : gap), eyeY}, 40,
                    slot == 3 ? 'L' : 'R'};
        case 5:  // a hooked nose line, close up (a curve with nostrils reads as a smile)
            return {7, kNone, true, Pt{kCX, kNoseY + h.noseY - 4}, 28};
        case 6:
            return {1, kNone, true, Pt{kCX, kMouthY + h.mouthY}, 72};
        case 7:
            return {0, kNone, true, Pt{kCX, kBrowY + h.eyeY + 36}, 150};
        case 8:
            return {5, kNone, true, Pt{kCX + 60, kEyeY + h.eyeY + 70}, 130};  // plaster on the cheek
        case 9:
            return {0, kNone, true, head, 250};
        case 10:
        case 11:  // a broad lock by the cheek on its own side
            return {6, kNone, true, Pt{kCX + (slot == 10 ? -1 : 1) * 170, 470}, 140,
                    slot == 10 ? 'L' : 'R'};
        case 12:
            return {0, kNone, true, head, 280};
        case 13:
        case 14:
            return {0, 27 - slot, false, std::nullopt, 0};
        case 17:
            return {3, kNone, false, std::nullopt, 0};  // a moon, not a heart
        case 19:  // one dangling earring by its ear
            return {7, kNone, true, Pt{kCX - kEarDX - 8, kEarY + 64}, 62};
        case 21:
            return {2, kNone, true, Pt{kCX, kEyeY - 20}, 200};  // a plain band
        case 24:
            return {2, kNone, false, std::nullopt, 0};
        case 25:
        case 26:  // the hand itself: mirrored, the two tabs differ
            return {0, kNone, false, Pt{kCX + (slot == 25 ? -1 : 1) * (kHandDX - 20), kHandY - 10}, 130};
        case 27:  // a neon heart glowing on night blue
            return {0, kNone, false, Pt{170, 200}, 120, 0, true};
        case 28:
            return {1, kNone, false, std::nullopt, 0};  // a star
        case 32:
            return {5, kNone, false, Pt{kCX, kFrame / 2}, 190};  // stars
        default:
            return {};
    }
}

// Draws item `item` of slot `slot` (template 0) at alpha a.
void Layer(cairo_t* cr, int slot, int item, double a) {
    cairo_push_group(cr);
    DrawPart(cr, 0, slot, item, Variant::Plain);
    if (slot == 1 || slot == 2) DrawPart(cr, 0, slot, item, Variant::Overlay);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, a);
}

void FaintFace(cairo_t* cr) {
    Layer(cr, 0, 0, 0.35);
    for (int eye : {1, 2}) Layer(cr, eye, 0, 0.3);
}

void DrawTabContent(cairo_t* cr, int slot, const TabPlan& p) {
    if (p.face) FaintFace(cr);
    if (slot == 1 || slot == 2) {  // the eye as worn: iris, pupil, whites and lashes
        DrawPart(cr, 0, slot, p.item, Variant::Plain);
        DrawPart(cr, 0, slot + 2, 0, Variant::Plain);
        DrawPart(cr, 0, slot, p.item, Variant::Overlay);
        return;
    }
    if (p.partner != kNone) Layer(cr, p.partner, p.item, 0.28);
    Layer(cr, slot, p.item, 1);
}

// The L or R of a paired tab, on a badge at the icon's lower right.
void Mark(cairo_t* cr, char mark, double s) {
    const double x = s * 0.76, y = s * 0.76, r = s * 0.15;
    Circle(cr, x, y, r);
    FillStroke(cr, Hex(0x8A5AD0), Hex(0xFFFFFF), s * 0.025);
    Text(cr, std::string(1, mark), x, y + s * 0.005, s * 0.19, Hex(0xFFFFFF));
}

// Bounds of what the plan draws for the slot itself, in frame units.
bool ItemBounds(int slot, int item, double& x0, double& y0, double& x1, double& y1) {
    int w, h;
    PartSize(slot, item, w, h);
    Canvas probe(w / 4, h / 4);
    cairo_scale(probe.cr(), 0.25, 0.25);
    Layer(probe.cr(), slot, item, 1);
    cairo_surface_flush(probe.surface());
    const unsigned char* d = cairo_image_surface_get_data(probe.surface());
    int stride = cairo_image_surface_get_stride(probe.surface());
    int bx0 = probe.width(), by0 = probe.height(), bx1 = 0, by1 = 0;
    for (int y = 0; y < probe.height(); ++y)
        for (int x = 0; x < probe.width(); ++x)
            if (reinterpret_cast<const uint32_t*>(d + y * stride)[x] >> 24) {
                bx0 = std::min(bx0, x), by0 = std::min(by0, y);
                bx1 = std::max(bx1, x + 1), by1 = std::max(by1, y + 1);
            }
    if (bx1 <= bx0) return false;
    x0 = bx0 * 4, y0 = by0 * 4, x1 = bx1 * 4, y1 = by1 * 4;
    return true;
}

void ColourSwatch(cairo_t* cr, int slot, double s) {
    const Palettes& p = GetPalettes();
    RoundRect(cr, s * 0.26, s * 0.26, s * 0.48, s * 0.48, s * 0.08);
    if (slot == AvatarSlots::kFlatBackground) {
        FillStroke(cr, p.flatBG[5], Hex(0x5A4A6A), s * 0.03);
        return;
    }
    FillLinear(cr, 0, s * 0.26, 0, s * 0.74, {{0, p.gradientBG[0]}, {1, p.gradientBG[6]}}, true);
    Stroke(cr, Hex(0x5A4A6A), s * 0.03);
}

}  // namespace

void DrawTabIcon(cairo_t* cr, int slot, double s) {
    Circle(cr, s / 2, s / 2, s / 2 - 4);
    FillLinear(cr, 0, 0, 0, s, {{0, Hex(0xFFF0F6)}, {1, Hex(0xFFD6E6)}}, true);
    Stroke(cr, Hex(0xF29ABC), 4);
    if (slot == AvatarSlots::kFlatBackground || slot == AvatarSlots::kGradientBackground) {
        ColourSwatch(cr, slot, s);
        return;
    }
    TabPlan p = PlanOf(slot);
    double cx, cy, half;
    if (p.centre) {
        cx = p.centre->x, cy = p.centre->y, half = p.half;
    } else {
        double x0, y0, x1, y1;
        if (!ItemBounds(slot, p.item, x0, y0, x1, y1)) return;
        if (p.partner != kNone) {
            double a0, b0, a1, b1;
            if (ItemBounds(p.partner, p.item, a0, b0, a1, b1))
                x0 = std::min(x0, a0), y0 = std::min(y0, b0), x1 = std::max(x1, a1), y1 = std::max(y1, b1);
        }
        cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, half = std::max(x1 - x0, y1 - y0) / 2;
    }
    double fit = s * 0.36 / half;
    {
        Saved keep(cr);
        Circle(cr, s / 2, s / 2, s / 2 - 7);
        cairo_clip(cr);
        if (p.dark) {
            cairo_rectangle(cr, 0, 0, s, s);
            FillLinear(cr, 0, 0, 0, s, {{0, Hex(0x3A3470)}, {1, Hex(0x1E1C40)}});
        }
        cairo_translate(cr, s / 2 - cx * fit, s / 2 - cy * fit);
        cairo_scale(cr, fit, fit);
        // Drawn as vectors at the icon's scale, so small parts stay sharp.
        DrawTabContent(cr, slot, p);
    }
    if (p.mark) Mark(cr, p.mark, s);
}

bool WriteTabStripSheet(const std::string& outDir) {
    const int icon = 128, gap = 14, perRow = 12, label = 26;
    int rows = (kSlots + perRow - 1) / perRow;
    Canvas c(gap + perRow * (icon + gap), gap + rows * (icon + label + gap));
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, c.width(), c.height());
    Fill(cr, Hex(0xFFF7FA));
    for (int slot = 0; slot < kSlots; ++slot) {
        double x = gap + (slot % perRow) * (icon + gap), y = gap + (slot / perRow) * (icon + label + gap);
        {
            Saved keep(cr);
            cairo_translate(cr, x, y);
            DrawTabIcon(cr, slot, icon);
        }
        Text(cr, std::to_string(slot) + " " + kSlotDefs[slot].tag, x + icon / 2.0, y + icon + label / 2.0, 13,
             Hex(0x5A3A5A));
    }
    const std::string file = outDir + "/contact/tabs.png";
    return MakeDirsFor(file) && cairo_surface_write_to_png(c.surface(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace artgen
