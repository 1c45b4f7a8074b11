#include "tools/artgen/FreeBattle.h"

#include <string>

#include "tools/artgen/Gfx.h"

namespace artgen {
namespace {

constexpr int kW = 780, kH = 220;

// A ribbon with folded tails, a soft top light and the title text.
void TitleRibbon(cairo_t* cr, uint32_t top, uint32_t bottom, const std::string& text) {
    const Rgba dark = Darker(Hex(bottom), 0.72);
    // Tails behind the band.
    Polygon(cr, {{10, 70}, {120, 70}, {120, 190}, {10, 190}, {55, 130}});
    Fill(cr, dark);
    Polygon(cr, {{kW - 10.0, 70}, {kW - 120.0, 70}, {kW - 120.0, 190}, {kW - 10.0, 190}, {kW - 55.0, 130}});
    Fill(cr, dark);
    RoundRect(cr, 70, 30, kW - 140, 150, 36);
    FillLinear(cr, 0, 30, 0, 180, {{0, Hex(top)}, {1, Hex(bottom)}});
    RoundRect(cr, 70, 30, kW - 140, 150, 36);
    Stroke(cr, Darker(Hex(bottom), 0.8), 6);
    RoundRect(cr, 96, 42, kW - 192, 42, 20);
    Fill(cr, Hex(0xFFFFFF, 0.28));
    // Dark letters with a light rim read on both ends of the band's gradient.
    const Rgba rim = Hex(0xFFFFFF, 0.85);
    Text(cr, text, kW / 2.0, 108, 76, Darker(Hex(bottom), 0.34), true, &rim, 6);
}

}  // namespace

std::vector<SpriteJob> FreeBattleJobs() {
    return {
        {"Sprites/FreeBattle/title_win", kW, kH, 1, false, std::nullopt,
         [](cairo_t* cr) { TitleRibbon(cr, 0xFFD76A, 0xF2A23A, "You win!"); }},
        {"Sprites/FreeBattle/title_lose", kW, kH, 1, false, std::nullopt,
         [](cairo_t* cr) { TitleRibbon(cr, 0xB9A8E8, 0x7E6AC4, "Nice try!"); }},
    };
}

}  // namespace artgen
