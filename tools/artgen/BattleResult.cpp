// Battle result sprites: the show counter that the player's avatar stands
// behind on the result screen, the podium every battle bust stands behind
// where it ends above the screen's bottom, and the heart popup's two title
// ribbons (a rose one after a win, a violet one after a loss), deep enough
// for the white title to read on them.
#include <array>
#include <cstdint>
#include <string>

#include "tools/artgen/Art.h"

namespace artgen {

namespace {

constexpr int kCounterW = 1080, kCounterH = 400, kRim = 34;
constexpr int kRibbonW = 480, kRibbonH = 150;
constexpr int kPodiumW = 760, kPodiumH = 130, kPodiumRim = 26;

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

// A pedestal front with a light lip: the bust's cut edge hides behind it.
void Podium(cairo_t* cr) {
    const double w = kPodiumW, h = kPodiumH;
    RoundRect(cr, 10, kPodiumRim - 6, w - 20, h - kPodiumRim + 6, 18);
    FillLinear(cr, 0, kPodiumRim, 0, h, {{0, Hex(0xE88AB6)}, {1, Hex(0xB85A8E)}});
    for (int i = 0; i < 7; ++i) {
        Heart(cr, 70 + i * 103.3, kPodiumRim + 52, 22);
        Fill(cr, Hex(0xFFF0F6, 0.7));
    }
    RoundRect(cr, 0, 0, w, kPodiumRim + 6, 14);
    FillLinear(cr, 0, 0, 0, kPodiumRim + 6, {{0, Hex(0xFFF2F8)}, {1, Hex(0xF4C4DA)}});
    cairo_rectangle(cr, 10, kPodiumRim + 4, w - 20, 5);
    Fill(cr, Hex(0x9A3E72, 0.35));
}

struct RibbonColours {
    uint32_t tail, top, bottom, edge;
};

void Ribbon(cairo_t* cr, const RibbonColours& c) {
    for (int s : {-1, 1}) {
        const double x = s < 0 ? 0 : kRibbonW;
        Polygon(cr, {{x, 40}, {x - s * 70, 40}, {x - s * 70, 130}, {x, 130}, {x - s * 26, 85}});
        Fill(cr, Hex(c.tail));
    }
    RoundRect(cr, 40, 14, kRibbonW - 80, 104, 30);
    FillLinear(cr, 0, 14, 0, 118, {{0, Hex(c.top)}, {1, Hex(c.bottom)}}, true);
    Stroke(cr, Hex(c.edge), 5);
}

SpriteJob RibbonJob(const std::string& path, RibbonColours c) {
    SpriteJob j;
    j.path = path;
    j.w = kRibbonW;
    j.h = kRibbonH;
    j.border = std::array<int, 4>{70, 70, 70, 70};
    j.draw = [c](cairo_t* cr) { Ribbon(cr, c); };
    return j;
}

}  // namespace

std::vector<SpriteJob> BattleResultJobs() {
    SpriteJob counter;
    counter.path = "Sprites/BattleStory/Result/show_counter";
    counter.w = kCounterW;
    counter.h = kCounterH;
    counter.scale = 0.5;
    counter.draw = [](cairo_t* cr) { Counter(cr); };
    SpriteJob podium;
    podium.path = "Sprites/BattleStory/Result/podium";
    podium.w = kPodiumW;
    podium.h = kPodiumH;
    podium.draw = [](cairo_t* cr) { Podium(cr); };
    return {counter, podium,
            RibbonJob("Sprites/BattleStory/Result/title_win", {0x8E2452, 0xC43C78, 0xA42A62, 0x7A1E48}),
            RibbonJob("Sprites/BattleStory/Result/title_lose", {0x45347E, 0x6A55B0, 0x54419A, 0x3A2A6E})};
}

}  // namespace artgen
