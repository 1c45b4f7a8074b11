// Battle-story result sprites: the show counter that the player's avatar
// stands behind on the result screen.
#include <string>

#include "tools/artgen/Art.h"

namespace artgen {

namespace {

constexpr int kCounterW = 1080, kCounterH = 400, kRim = 34;

void Counter(cairo_t* cr) {
    const double w = kCounterW, h = kCounterH;
    // Front panel.
    cairo_rectangle(cr, 0, kRim, w, h - kRim);
    FillLinear(cr, 0, kRim, 0, h, {{0, Hex(0xF09AC0)}, {0.5, Hex(0xD872A4)}, {1, Hex(0xB05888)}});
    for (int i = 1; i < 6; ++i) {  // panel seams
        cairo_move_to(cr, i * w / 6, kRim + 60);
        cairo_line_to(cr, i * w / 6, h);
        Stroke(cr, Hex(0x9A3E72, 0.25), 4);
    }
    // A band of hearts under the rim.
    cairo_rectangle(cr, 0, kRim + 14, w, 46);
    Fill(cr, Hex(0xFFFFFF, 0.22));
    for (int i = 0; i < 12; ++i) {
        Heart(cr, 45 + i * 90, kRim + 38, 26);
        Fill(cr, Hex(0xFFF0F6, 0.85));
    }
    // The rim: a light lip with a highlight along its top.
    RoundRect(cr, -20, 0, w + 40, kRim + 4, 16);
    FillLinear(cr, 0, 0, 0, kRim + 4, {{0, Hex(0xFFF2F8)}, {1, Hex(0xF4C4DA)}});
    cairo_rectangle(cr, 0, kRim + 2, w, 6);
    Fill(cr, Hex(0x9A3E72, 0.35));
}

}  // namespace

std::vector<SpriteJob> BattleResultJobs() {
    SpriteJob counter;
    counter.path = "Sprites/BattleStory/Result/show_counter";
    counter.w = kCounterW;
    counter.h = kCounterH;
    counter.scale = 0.5;
    counter.draw = [](cairo_t* cr) { Counter(cr); };
    return {counter};
}

}  // namespace artgen
