// Thumbnails drawn in the full frame like the item itself, so each shows the
// piece exactly where it is worn: one side of a pair keeps the viewer's left
// half of the frame; a tiny piece sits on a patch of the template's skin that
// fades out around it; an eye stacks its iris, the template's first pupil and
// its whites and lashes as the avatar does.
#include "tools/artgen/ItemIcons.h"

#include <algorithm>
#include <cstdint>

#include "tools/artgen/Art.h"

namespace artgen {
using namespace geo;

namespace {

// Bounds of what item draws, in frame units; false when it draws nothing.
bool BoundsOf(int t, int slot, int item, Pt& lo, Pt& hi) {
    Canvas probe(int(kFrame / 4), int(kFrame / 4));
    cairo_scale(probe.cr(), 0.25, 0.25);
    DrawPart(probe.cr(), t, slot, item, Variant::Plain);
    cairo_surface_flush(probe.surface());
    const unsigned char* d = cairo_image_surface_get_data(probe.surface());
    int stride = cairo_image_surface_get_stride(probe.surface());
    int x0 = probe.width(), y0 = probe.height(), x1 = 0, y1 = 0;
    for (int y = 0; y < probe.height(); ++y)
        for (int x = 0; x < probe.width(); ++x)
            if (reinterpret_cast<const uint32_t*>(d + y * stride)[x] >> 24) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
            }
    if (x1 <= x0) return false;
    lo = {x0 * 4.0, y0 * 4.0};
    hi = {x1 * 4.0, y1 * 4.0};
    return true;
}

// Centre of what item draws (the frame's centre when nothing).
Pt CentreOf(int t, int slot, int item) {
    Pt lo, hi;
    if (!BoundsOf(t, slot, item, lo, hi)) return {kCX, kFrame / 2};
    return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
}

void OnDark(cairo_t* cr, int t, int slot, int item) {
    Pt lo, hi;
    if (!BoundsOf(t, slot, item, lo, hi)) return;
    constexpr double kMargin = 44;
    RoundRect(cr, lo.x - kMargin, lo.y - kMargin, hi.x - lo.x + 2 * kMargin,
              hi.y - lo.y + 2 * kMargin, 90);
    FillLinear(cr, 0, lo.y, 0, hi.y, {{0, Hex(0x2C2A5A)}, {1, Hex(0x1A1838)}});
}

void OnSkin(cairo_t* cr, int t, const Pt& c) {
    constexpr double kPatch = 36;
    cairo_push_group(cr);
    DrawPart(cr, t, 0, 0, Variant::Plain);
    cairo_pattern_t* skin = cairo_pop_group(cr);
    cairo_pattern_t* fade = cairo_pattern_create_radial(c.x, c.y, kPatch * 0.5, c.x, c.y, kPatch);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.7);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_set_source(cr, skin);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_pattern_destroy(skin);
}

}  // namespace

std::vector<SpriteJob> ItemIconJobs() {
    std::vector<SpriteJob> jobs;
    for (int t = 0; t < kTemplates; ++t)
        for (int slot = 0; slot < kSlots; ++slot) {
            if (kSlotDefs[slot].shared && t > 0) continue;
            for (int i = 0, n = ItemCount(t, slot, true); i < n; ++i) {
                IconKind kind = IconOf(t, slot, i);
                if (kind == IconKind::Sprite) continue;
                SpriteJob j;
                j.path = IconPath(t, slot, i);
                PartSize(slot, i, j.w, j.h);
                // The piece alone fills the item button: three pixels a unit
                // (a neon tile spans most of the frame: half a pixel a unit).
                j.scale = kind == IconKind::OnDark ? 0.5 : 3.0;
                j.trim = true;
                j.draw = [t, slot, i, kind](cairo_t* cr) {
                    if (kind == IconKind::WholeEye) {
                        DrawPart(cr, t, slot, i, Variant::Plain);
                        DrawPart(cr, t, slot + 2, 0, Variant::Plain);
                        DrawPart(cr, t, slot, i, Variant::Overlay);
                        return;
                    }
                    if (kind == IconKind::OneSide) {
                        cairo_rectangle(cr, 0, 0, kCX, kFrame);
                        cairo_clip(cr);
                    } else if (kind == IconKind::OnDark) {
                        OnDark(cr, t, slot, i);
                    } else {
                        OnSkin(cr, t, CentreOf(t, slot, i));
                    }
                    DrawPart(cr, t, slot, i, Variant::Plain);
                };
                jobs.push_back(std::move(j));
            }
        }
    return jobs;
}

}  // namespace artgen
