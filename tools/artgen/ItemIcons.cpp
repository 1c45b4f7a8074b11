// Thumbnails of paired items: the pair's own drawing with only the viewer's
// left half of the frame kept. Drawn in the full frame like the item, so the
// thumbnail is the left piece exactly where it is worn.
#include "tools/artgen/ItemIcons.h"

#include "tools/artgen/Art.h"

namespace artgen {

std::vector<SpriteJob> ItemIconJobs() {
    std::vector<SpriteJob> jobs;
    for (int t = 0; t < kTemplates; ++t)
        for (int slot = 0; slot < kSlots; ++slot) {
            if (!PairedSlot(slot)) continue;
            for (int i = 0, n = ItemCount(t, slot, true); i < n; ++i) {
                SpriteJob j;
                j.path = IconPath(t, slot, i);
                PartSize(slot, i, j.w, j.h);
                // The piece alone fills the item button: three pixels a unit.
                j.scale = 3.0;
                j.trim = true;
                j.draw = [t, slot, i](cairo_t* cr) {
                    cairo_rectangle(cr, 0, 0, geo::kCX, geo::kFrame);
                    cairo_clip(cr);
                    DrawPart(cr, t, slot, i, Variant::Plain);
                };
                jobs.push_back(std::move(j));
            }
        }
    return jobs;
}

}  // namespace artgen
