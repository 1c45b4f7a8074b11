/*
 * Builds one sprite job per entry of a flag table, each painting its flag inside a rounded clip
 * and then adding a faint border. The painters share a fixed 150 by 100 area and fill it edge to
 * edge, leaving the corners to the job. Portraits are delegated to WriteSeedPortraits with the
 * shop's seed list.
 */
#include "tools/artgen/Rank.h"

#include <cmath>

#include "tools/artgen/Gfx.h"
#include "tools/artgen/MysteryBox.h"

namespace artgen {
namespace {

constexpr int kW = 150, kH = 100;

enum class Bands { Vertical, Horizontal };

// Splits the flag into equal bands in the order given. Each band is half a unit too long so no
// seam shows; the next one paints over the excess, and the last one's runs off the flag. Three
// vertical bands start at 0, 50 and 100 and are 50.5 wide.
void Stripes(cairo_t* cr, Bands b, std::initializer_list<uint32_t> colors) {
    const int n = int(colors.size());
    int i = 0;
    for (uint32_t c : colors) {
        if (b == Bands::Vertical)
            cairo_rectangle(cr, kW * i / double(n), 0, kW / double(n) + 0.5, kH);
        else
            cairo_rectangle(cr, 0, kH * i / double(n), kW, kH / double(n) + 0.5);
        Fill(cr, Hex(c));
        ++i;
    }
}

// cx shifts only the upright bar; the level bar stays at mid height. Both rectangles go into one
// fill.
void Cross(cairo_t* cr, double cx, double bar, uint32_t color) {
    cairo_rectangle(cr, cx - bar / 2, 0, bar, kH);
    cairo_rectangle(cr, 0, kH / 2.0 - bar / 2, kW, bar);
    Fill(cr, Hex(color));
}

struct Flag {
    const char* code;
    void (*draw)(cairo_t*);
};

// RankJobs walks this table, so a new entry is all a further flag needs. The lambdas must capture
// nothing, or they would not convert to the plain function pointer.
const Flag kFlags[] = {
    {"fr", [](cairo_t* cr) { Stripes(cr, Bands::Vertical, {0x0055A4, 0xFFFFFF, 0xEF4135}); }},
    {"it", [](cairo_t* cr) { Stripes(cr, Bands::Vertical, {0x009246, 0xFFFFFF, 0xCE2B37}); }},
    {"de", [](cairo_t* cr) { Stripes(cr, Bands::Horizontal, {0x111111, 0xDD0000, 0xFFCE00}); }},
    {"nl", [](cairo_t* cr) { Stripes(cr, Bands::Horizontal, {0xAE1C28, 0xFFFFFF, 0x21468B}); }},
    {"pl", [](cairo_t* cr) { Stripes(cr, Bands::Horizontal, {0xFFFFFF, 0xDC143C}); }},
    {"id", [](cairo_t* cr) { Stripes(cr, Bands::Horizontal, {0xCE1126, 0xFFFFFF}); }},
    {"ua", [](cairo_t* cr) { Stripes(cr, Bands::Horizontal, {0x0057B7, 0xFFD700}); }},
    {"th",
     [](cairo_t* cr) {
         // Stripes makes only equal bands, so repeating the middle colour gives it two of six
         // parts.
         Stripes(cr, Bands::Horizontal, {0xA51931, 0xF4F5F8, 0x2D2A4A, 0x2D2A4A, 0xF4F5F8, 0xA51931});
     }},
    {"es",
     [](cairo_t* cr) {
         // The doubled yellow takes 50 of the 100 units, and each red band 25.
         Stripes(cr, Bands::Horizontal, {0xAA151B, 0xF1BF00, 0xF1BF00, 0xAA151B});
     }},
    {"jp",
     [](cairo_t* cr) {
         cairo_rectangle(cr, 0, 0, kW, kH);
         Fill(cr, Hex(0xFFFFFF));
         Circle(cr, kW / 2.0, kH / 2.0, 30);
         Fill(cr, Hex(0xBC002D));
     }},
    {"vn",
     [](cairo_t* cr) {
         cairo_rectangle(cr, 0, 0, kW, kH);
         Fill(cr, Hex(0xDA251D));
         Star(cr, kW / 2.0, kH / 2.0, 30, 12, 5, -M_PI / 2);
         Fill(cr, Hex(0xFFFF00));
     }},
    {"se",
     [](cairo_t* cr) {
         cairo_rectangle(cr, 0, 0, kW, kH);
         Fill(cr, Hex(0x006AA7));
         // The upright bar is left of the middle, from 46 to 64.
         Cross(cr, 55, 18, 0xFECC00);
     }},
    {"ch",
     [](cairo_t* cr) {
         cairo_rectangle(cr, 0, 0, kW, kH);
         Fill(cr, Hex(0xDA291C));
         // Two 56 by 18 bars, both centred on (75, 50).
         cairo_rectangle(cr, kW / 2.0 - 9, 22, 18, 56);
         cairo_rectangle(cr, kW / 2.0 - 28, 41, 56, 18);
         Fill(cr, Hex(0xFFFFFF));
     }},
    {"in",
     [](cairo_t* cr) {
         Stripes(cr, Bands::Horizontal, {0xFF9933, 0xFFFFFF, 0x138808});
         Circle(cr, kW / 2.0, kH / 2.0, 13);
         Stroke(cr, Hex(0x000080), 3);
     }},
};

}  // namespace

std::vector<SpriteJob> RankJobs() {
    std::vector<SpriteJob> jobs;
    for (const Flag& f : kFlags) {
        SpriteJob j;
        j.path = std::string("Sprites/Rank/Flags/flag_") + f.code;
        j.w = kW;
        j.h = kH;
        auto draw = f.draw;
        j.draw = [draw](cairo_t* cr) {
            Saved keep(cr);
            RoundRect(cr, 0, 0, kW, kH, 12);
            cairo_clip(cr);
            draw(cr);
            // The border is drawn without the clip, so its outer edge is not smoothed twice. Its
            // path is inset by half the line width, which puts the 3-unit line just inside the
            // flag. Resetting also drops any clip the caller had set, and keep brings that back.
            cairo_reset_clip(cr);
            RoundRect(cr, 1.5, 1.5, kW - 3, kH - 3, 11);
            Stroke(cr, Hex(0x000000, 0.18), 3);
        };
        jobs.push_back(std::move(j));
    }
    return jobs;
}

bool WriteRankPortraits(const std::string& contentDir, const std::string& outDir) {
    return WriteSeedPortraits(contentDir, outDir, "dataAvatarShop", false, "Sprites/Rank/avatar_top_");
}

}  // namespace artgen
