// Outfits and accessories: necklaces, masks, earrings, chokers, eyebands,
// glasses, hats and wings.
#include <cmath>

#include "tools/artgen/Art.h"

namespace artgen {
using namespace geo;

namespace {

Rgba LineOf(const Rgba& c) {
    return Darker(c, 0.55);
}
const Rgba kGold = Hex(0xF2C14E), kGoldLine = Hex(0xB07A20), kWhite = Hex(0xFFFFFF);
const Rgba kSilver = Hex(0xDDE2EA), kSilverLine = Hex(0x8890A0);

// ------------------------------------------------------------- outfits ---
enum class Neck { Crew, Vee, Wide, High, Cross };

void TorsoPath(cairo_t* cr, Neck n, double sw = 0) {
    double nx = kNeckHalf + 10, ny = 692, depth = 30;
    switch (n) {
        case Neck::Crew:
            break;
        case Neck::Vee:
            depth = 110;
            nx += 8;
            break;
        case Neck::Wide:
            nx = 150;
            ny = 760;
            depth = 16;
            break;
        case Neck::High:
            nx = kNeckHalf + 6;
            ny = 640;
            depth = 8;
            break;
        case Neck::Cross:
            depth = 130;
            nx += 4;
            break;
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kCX - nx, ny);
    if (n == Neck::Wide) {
        cairo_curve_to(cr, kCX - 200, ny - 6, kCX - 240 - sw, 770, kCX - 262 - sw, 790);
    } else {
        cairo_curve_to(cr, kCX - 80, 724, kCX - 166 - sw, 722, kCX - 222 - sw, 748);
        cairo_curve_to(cr, kCX - 270 - sw, 772, kCX - 288 - sw, 830, kCX - 294 - sw, 900);
    }
    cairo_line_to(cr, kCX - 306 - sw, 1030);
    cairo_line_to(cr, kCX + 306 + sw, 1030);
    if (n == Neck::Wide) {
        cairo_line_to(cr, kCX + 262 + sw, 790);
        cairo_curve_to(cr, kCX + 240 + sw, 770, kCX + 200, ny - 6, kCX + nx, ny);
    } else {
        cairo_line_to(cr, kCX + 294 + sw, 900);
        cairo_curve_to(cr, kCX + 288 + sw, 830, kCX + 270 + sw, 772, kCX + 222 + sw, 748);
        cairo_curve_to(cr, kCX + 166 + sw, 722, kCX + 80, 724, kCX + nx, ny);
    }
    cairo_curve_to(cr, kCX + nx * 0.6, ny + depth, kCX + 10, ny + depth, kCX, ny + depth);
    cairo_curve_to(cr, kCX - 10, ny + depth, kCX - nx * 0.6, ny + depth, kCX - nx, ny);
    cairo_close_path(cr);
}

void ClothFill(cairo_t* cr, const Rgba& c, bool keep = false) {
    SetLinear(cr, kCX - 310, 0, kCX + 310, 0,
              {{0, Darker(c, 0.82)}, {0.22, c}, {0.7, c}, {1, Darker(c, 0.78)}});
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
}

void Cloth(cairo_t* cr, Neck n, const Rgba& c, double sw = 0) {
    TorsoPath(cr, n, sw);
    ClothFill(cr, c, true);
    Stroke(cr, LineOf(c), 5);
    // Arm seams and a couple of folds.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, kCX + side * 214, 770);
        cairo_curve_to(cr, kCX + side * 200, 850, kCX + side * 204, 940, kCX + side * 214, 1024);
        Stroke(cr, WithAlpha(LineOf(c), 0.5), 3.5);
        cairo_move_to(cr, kCX + side * 120, 880);
        cairo_curve_to(cr, kCX + side * 110, 930, kCX + side * 120, 980, kCX + side * 108, 1024);
        Stroke(cr, WithAlpha(LineOf(c), 0.25), 3);
    }
}

void Buttons(cairo_t* cr, double y0, int n, const Rgba& c) {
    for (int i = 0; i < n; ++i) {
        Circle(cr, kCX, y0 + i * 60, 9);
        FillStroke(cr, c, LineOf(c), 2.5);
    }
}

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

void Collar(cairo_t* cr, const Rgba& c, double spread) {
    for (int side : {-1, 1}) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, kCX + side * 52, 690);
        cairo_curve_to(cr, kCX + side * (90 + spread), 700, kCX + side * (110 + spread), 760,
                       kCX + side * 60, 778);
        cairo_curve_to(cr, kCX + side * 30, 770, kCX + side * 10, 740, kCX, 724);
        cairo_close_path(cr);
        FillStroke(cr, c, LineOf(c), 3.5);
    }
}

void DrawOutfit(cairo_t* cr, const Look& k, int style) {
    const auto& c = k.cloth;
    const auto& a = k.accent;
    double sw = k.boy ? 22 : 0;
    switch (style) {
        case 0: {  // t-shirt with a print
            Cloth(cr, Neck::Crew, c[3], sw);
            TorsoPath(cr, Neck::Crew, sw);
            cairo_new_path(cr);
            cairo_move_to(cr, kCX - kNeckHalf - 10, 692);
            cairo_curve_to(cr, kCX - 30, 722, kCX + 30, 722, kCX + kNeckHalf + 10, 692);
            Stroke(cr, Darker(c[3], 0.85), 9);
            Star(cr, kCX, 870, 60, 26, 5);
            FillStroke(cr, a[1], LineOf(a[1]), 4);
            break;
        }
        case 1: {  // hoodie
            Cloth(cr, Neck::Crew, c[0], sw);
            for (int side : {-1, 1}) {
                cairo_new_sub_path(cr);
                cairo_move_to(cr, kCX + side * 40, 690);
                cairo_curve_to(cr, kCX + side * 120, 680, kCX + side * 150, 730, kCX + side * 110,
                               760);
                cairo_curve_to(cr, kCX + side * 80, 770, kCX + side * 40, 740, kCX + side * 16,
                               716);
                cairo_close_path(cr);
                FillStroke(cr, Darker(c[0], 0.9), LineOf(c[0]), 4);
                cairo_move_to(cr, kCX + side * 24, 730);
                cairo_line_to(cr, kCX + side * 30, 840);
                Stroke(cr, kWhite, 5);
                Circle(cr, kCX + side * 30, 846, 7);
                Fill(cr, kWhite);
            }
            RoundRect(cr, kCX - 120, 930, 240, 110, 30);
            FillStroke(cr, Darker(c[0], 0.92), LineOf(c[0]), 4);
            break;
        }
        case 2: {  // sailor uniform
            Cloth(cr, Neck::Vee, kWhite, sw);
            for (int side : {-1, 1}) {
                cairo_new_sub_path(cr);
                cairo_move_to(cr, kCX + side * 60, 690);
                cairo_curve_to(cr, kCX + side * 160, 700, kCX + side * 250, 740, kCX + side * 250,
                               770);
                cairo_line_to(cr, kCX + side * 190, 840);
                cairo_line_to(cr, kCX, 806);
                cairo_close_path(cr);
                FillStroke(cr, c[0], LineOf(c[0]), 4);
                cairo_move_to(cr, kCX + side * 226, 780);
                cairo_line_to(cr, kCX + side * 184, 826);
                Stroke(cr, kWhite, 5);
            }
            Bow(cr, kCX, 812, 1.0, c[2]);
            break;
        }
        case 3: {  // dress with a round collar
            Cloth(cr, Neck::Crew, c[2], sw);
            Collar(cr, kWhite, 20);
            Buttons(cr, 810, 4, kWhite);
            cairo_move_to(cr, kCX - 290, 960);
            cairo_line_to(cr, kCX + 290, 960);
            Stroke(cr, Darker(c[2], 0.8), 8);
            break;
        }
        case 4: {  // turtleneck sweater
            Cloth(cr, Neck::High, c[3], sw);
            for (int i = 0; i < 5; ++i) {
                double x = kCX - 40 + i * 20;
                cairo_move_to(cr, x, 648);
                cairo_line_to(cr, x, 704);
            }
            Stroke(cr, WithAlpha(LineOf(c[3]), 0.5), 3);
            for (int row = 0; row < 3; ++row)
                for (int i = 0; i < 7; ++i) {
                    double x = kCX - 180 + i * 60, y = 800 + row * 70;
                    cairo_move_to(cr, x - 14, y - 10);
                    cairo_line_to(cr, x, y + 6);
                    cairo_line_to(cr, x + 14, y - 10);
                }
            Stroke(cr, WithAlpha(LineOf(c[3]), 0.35), 3);
            break;
        }
        case 5: {  // kimono
            Cloth(cr, Neck::Cross, c[2], sw);
            cairo_move_to(cr, kCX - 60, 690);
            cairo_line_to(cr, kCX + 40, 860);
            cairo_move_to(cr, kCX + 60, 690);
            cairo_line_to(cr, kCX - 6, 800);
            Stroke(cr, kWhite, 14);
            cairo_move_to(cr, kCX - 60, 690);
            cairo_line_to(cr, kCX + 60, 900);
            Stroke(cr, Darker(c[2], 0.75), 5);
            cairo_rectangle(cr, kCX - 300, 930, 600, 70);
            FillStroke(cr, c[0], LineOf(c[0]), 4);
            cairo_move_to(cr, kCX - 300, 965);
            cairo_line_to(cr, kCX + 300, 965);
            Stroke(cr, a[1], 6);
            Rng r("kimono" + std::to_string(k.index));
            for (int i = 0; i < 7; ++i) {
                double x = kCX + r.Uniform(-240, 240), y = r.Uniform(760, 910);
                for (int p = 0; p < 5; ++p) {
                    double ang = p * 2 * M_PI / 5;
                    Ellipse(cr, x + std::cos(ang) * 9, y + std::sin(ang) * 9, 8, 8);
                }
                Fill(cr, WithAlpha(kWhite, 0.8));
            }
            break;
        }
        case 6: {  // open jacket over a tee
            Cloth(cr, Neck::Crew, kWhite, sw);
            for (int side : {-1, 1}) {
                cairo_new_sub_path(cr);
                cairo_move_to(cr, kCX + side * 56, 694);
                cairo_curve_to(cr, kCX + side * 150, 716, kCX + side * 230 + side * sw, 740,
                               kCX + side * (290 + sw), 900);
                cairo_line_to(cr, kCX + side * (304 + sw), 1030);
                cairo_line_to(cr, kCX + side * 70, 1030);
                cairo_line_to(cr, kCX + side * 80, 860);
                cairo_line_to(cr, kCX + side * 120, 800);
                cairo_close_path(cr);
                ClothFill(cr, c[0], true);
                Stroke(cr, LineOf(c[0]), 4.5);
                Polygon(cr,
                        {{kCX + side * 58, 696}, {kCX + side * 120, 800}, {kCX + side * 150, 760}});
                FillStroke(cr, Darker(c[0], 0.88), LineOf(c[0]), 3.5);
            }
            Heart(cr, kCX, 880, 60);
            FillStroke(cr, a[0], LineOf(a[0]), 3.5);
            break;
        }
        case 7: {  // pinafore over a blouse
            Cloth(cr, Neck::Crew, kWhite, sw);
            Collar(cr, kWhite, 8);
            RoundRect(cr, kCX - 130, 820, 260, 230, 26);
            FillStroke(cr, c[2], LineOf(c[2]), 4);
            for (int side : {-1, 1}) {
                cairo_move_to(cr, kCX + side * 110, 830);
                cairo_line_to(cr, kCX + side * 160, 730);
                Stroke(cr, c[2], 22);
                Circle(cr, kCX + side * 110, 840, 9);
                Fill(cr, a[1]);
            }
            Heart(cr, kCX, 910, 50);
            Fill(cr, WithAlpha(kWhite, 0.85));
            break;
        }
        case 8: {  // off-shoulder top with a ruffle
            Cloth(cr, Neck::Wide, c[3], sw);
            for (int i = 0; i < 12; ++i) {
                double x = kCX - 264 + i * 48;
                Ellipse(cr, x, 786 + std::abs(i - 5.5) * 2, 30, 22);
                FillStroke(cr, Lighter(c[3], 0.3), LineOf(c[3]), 3);
            }
            break;
        }
        case 9: {  // blazer with a tie
            Cloth(cr, Neck::Vee, kWhite, sw);
            Polygon(
                cr,
                {{kCX - 16, 720}, {kCX + 16, 720}, {kCX + 26, 900}, {kCX, 940}, {kCX - 26, 900}});
            FillStroke(cr, c[2], LineOf(c[2]), 3.5);
            for (int side : {-1, 1}) {
                cairo_new_sub_path(cr);
                cairo_move_to(cr, kCX + side * 60, 694);
                cairo_curve_to(cr, kCX + side * 150, 716, kCX + side * 230, 740,
                               kCX + side * (290 + sw), 900);
                cairo_line_to(cr, kCX + side * (304 + sw), 1030);
                cairo_line_to(cr, kCX + side * 40, 1030);
                cairo_line_to(cr, kCX + side * 50, 960);
                cairo_close_path(cr);
                ClothFill(cr, c[0], true);
                Stroke(cr, LineOf(c[0]), 4.5);
            }
            Circle(cr, kCX - 170, 860, 22);
            FillStroke(cr, a[1], LineOf(a[1]), 3);
            break;
        }
        case 10: {  // lacquered armour plates
            Cloth(cr, Neck::High, c[0], sw);
            for (int row = 0; row < 4; ++row) {
                double y = 790 + row * 60;
                cairo_rectangle(cr, kCX - 230, y, 460, 50);
                FillStroke(cr, row % 2 ? c[0] : Darker(c[0], 0.85), c[2], 3);
                for (int i = 0; i < 8; ++i) {
                    Circle(cr, kCX - 200 + i * 57, y + 25, 5);
                    Fill(cr, c[2]);
                }
            }
            for (int side : {-1, 1}) {
                Polygon(cr, {{kCX + side * 170, 730},
                             {kCX + side * (300 + sw), 760},
                             {kCX + side * (320 + sw), 900},
                             {kCX + side * 210, 880}});
                FillStroke(cr, c[1], LineOf(c[1]), 4);
                for (int i = 0; i < 3; ++i) {
                    cairo_move_to(cr, kCX + side * (190 + i * 4), 780 + i * 36);
                    cairo_line_to(cr, kCX + side * (300 + sw), 806 + i * 36);
                }
                Stroke(cr, c[2], 4);
            }
            break;
        }
        case 11: {  // waistcoat with gear brooch
            Cloth(cr, Neck::Vee, Hex(0xF4EEE4), sw);
            for (int side : {-1, 1}) {
                Polygon(cr, {{kCX + side * 50, 710},
                             {kCX + side * 200, 760},
                             {kCX + side * 230, 1030},
                             {kCX + side * 6, 1030},
                             {kCX + side * 6, 860}});
                FillStroke(cr, c[3], LineOf(c[3]), 4);
            }
            for (int i = 0; i < 3; ++i) {
                Circle(cr, kCX + 26, 900 + i * 44, 8);
                FillStroke(cr, c[2], LineOf(c[2]), 2.5);
            }
            Star(cr, kCX - 130, 830, 30, 22, 10);
            FillStroke(cr, c[2], LineOf(c[2]), 3);
            Circle(cr, kCX - 130, 830, 10);
            Fill(cr, c[3]);
            Bow(cr, kCX, 712, 0.6, c[1]);
            break;
        }
        case 12: {  // ember robe
            Cloth(cr, Neck::Cross, c[0], sw);
            cairo_move_to(cr, kCX - 60, 690);
            cairo_line_to(cr, kCX + 50, 900);
            cairo_line_to(cr, kCX + 50, 1030);
            GlowStroke(cr, c[1], 7);
            cairo_move_to(cr, kCX + 60, 690);
            cairo_line_to(cr, kCX - 10, 810);
            GlowStroke(cr, c[1], 6);
            Rng r("embers");
            for (int i = 0; i < 16; ++i) {
                Circle(cr, kCX + r.Uniform(-260, 260), r.Uniform(780, 1010), r.Uniform(3, 7));
                Fill(cr, WithAlpha(i % 2 ? c[1] : a[1], 0.85));
            }
            break;
        }
        case 13: {  // gothic dress with ruffles
            Cloth(cr, Neck::Crew, c[0].r + c[0].g + c[0].b < 1.2 ? c[0] : Hex(0x2E2A36), sw);
            for (int i = 0; i < 9; ++i) {
                double x = kCX - 120 + i * 30;
                Circle(cr, x, 712 + std::abs(i - 4) * 6, 20);
                FillStroke(cr, kWhite, Hex(0xB0A8B8), 2.5);
            }
            Bow(cr, kCX, 760, 0.8, c[1]);
            for (int i = 0; i < 20; ++i) {
                Circle(cr, kCX - 285 + i * 30, 1014, 14);
                FillStroke(cr, kWhite, Hex(0xB0A8B8), 2);
            }
            break;
        }
        case 14: {  // sports jersey
            Cloth(cr, Neck::Vee, c[2], sw);
            for (int side : {-1, 1}) {
                cairo_move_to(cr, kCX + side * 200, 760);
                cairo_line_to(cr, kCX + side * (250 + sw), 1024);
            }
            Stroke(cr, kWhite, 14);
            Text(cr, std::to_string(7 + k.index), kCX, 900, 120, kWhite, true, &c[1], 8);
            break;
        }
        case 15: {  // cardigan over a blouse
            Cloth(cr, Neck::Crew, kWhite, sw);
            Bow(cr, kCX, 722, 0.6, c[2]);
            for (int side : {-1, 1}) {
                cairo_new_sub_path(cr);
                cairo_move_to(cr, kCX + side * 62, 700);
                cairo_curve_to(cr, kCX + side * 150, 716, kCX + side * 230, 740,
                               kCX + side * (290 + sw), 900);
                cairo_line_to(cr, kCX + side * (304 + sw), 1030);
                cairo_line_to(cr, kCX + side * 56, 1030);
                cairo_line_to(cr, kCX + side * 40, 780);
                cairo_close_path(cr);
                ClothFill(cr, c[3], true);
                Stroke(cr, LineOf(c[3]), 4.5);
            }
            for (int i = 0; i < 4; ++i) {
                Circle(cr, kCX - 52, 820 + i * 56, 8);
                FillStroke(cr, a[1], LineOf(a[1]), 2.5);
            }
            break;
        }
        default: {  // starlight gown (mystery box)
            TorsoPath(cr, Neck::Wide, sw);
            FillLinear(cr, 0, 760, 0, 1024, {{0, Hex(0x3A3A8A)}, {1, Hex(0x8A4AC8)}}, true);
            Stroke(cr, kGoldLine, 5);
            Rng r("gown");
            for (int i = 0; i < 26; ++i) {
                Sparkle(cr, kCX + r.Uniform(-270, 270), r.Uniform(800, 1010), r.Uniform(6, 14));
                Fill(cr, WithAlpha(kWhite, r.Uniform(0.6, 1)));
            }
            cairo_move_to(cr, kCX - 150, 762);
            cairo_curve_to(cr, kCX - 60, 790, kCX + 60, 790, kCX + 150, 762);
            Stroke(cr, kGold, 8);
            break;
        }
    }
}

// ------------------------------------------------------------ necklaces ---
void Chain(cairo_t* cr, double bottom, const Rgba& c, double w = 4) {
    cairo_move_to(cr, kCX - 58, 680);
    cairo_curve_to(cr, kCX - 60, bottom - 30, kCX - 30, bottom, kCX, bottom);
    cairo_curve_to(cr, kCX + 30, bottom, kCX + 60, bottom - 30, kCX + 58, 680);
    Stroke(cr, c, w);
}

void DrawNecklace(cairo_t* cr, const Look& k, int style) {
    const auto& a = k.accent;
    double py = 780;
    switch (style) {
        case 0:
            Chain(cr, py - 10, kGold);
            Heart(cr, kCX, py + 14, 42);
            FillStroke(cr, a[0], LineOf(a[0]), 3);
            break;
        case 1:
            for (int i = 0; i <= 16; ++i) {
                double t = i / 16.0;
                Pt p = Bez({kCX - 58, 680}, {kCX - 60, py - 30}, {kCX + 60, py - 30},
                           {kCX + 58, 680}, t);
                Circle(cr, p.x, p.y, 8);
                FillRadial(cr, p.x - 2, p.y - 2, 0, 9, {{0, kWhite}, {1, Hex(0xE4DDEA)}});
            }
            break;
        case 2:
            Chain(cr, py - 10, kSilver, 3.5);
            Star(cr, kCX, py + 16, 28, 12, 5);
            FillStroke(cr, a[1], LineOf(a[1]), 3);
            break;
        case 3:
            Chain(cr, py - 10, kGold, 3.5);
            cairo_new_sub_path(cr);
            cairo_arc(cr, kCX, py + 16, 24, 0.6, 2 * M_PI - 0.6);
            cairo_arc_negative(cr, kCX + 12, py + 10, 20, 2 * M_PI - 1.0, 1.0);
            cairo_close_path(cr);
            FillStroke(cr, Hex(0xFFE9A0), kGoldLine, 3);
            break;
        case 4:
            Chain(cr, py - 10, kGold, 3.5);
            Ellipse(cr, kCX, py + 18, 24, 28);
            FillStroke(cr, kGold, kGoldLine, 3.5);
            Heart(cr, kCX, py + 18, 20);
            Fill(cr, a[0]);
            break;
        case 5:
            Chain(cr, py - 10, kSilver, 3.5);
            Polygon(cr, {{kCX, py - 6}, {kCX + 18, py + 14}, {kCX, py + 46}, {kCX - 18, py + 14}});
            FillStroke(cr, a[2], LineOf(a[2]), 3);
            break;
        case 6:
            Chain(cr, py - 10, k.metal, 4);
            Circle(cr, kCX, py + 14, 16);
            cairo_rectangle(cr, kCX - 4, py + 26, 8, 34);
            FillStroke(cr, a[0], LineOf(a[0]), 3);
            break;
        case 7:
            for (int i = 0; i <= 14; ++i) {
                Pt p = Bez({kCX - 58, 680}, {kCX - 60, py - 20}, {kCX + 60, py - 20},
                           {kCX + 58, 680}, i / 14.0);
                Circle(cr, p.x, p.y, 10);
                FillStroke(cr, a[i % 4], LineOf(a[i % 4]), 2);
            }
            break;
        case 8:
            Chain(cr, py - 10, kSilver, 3.5);
            RoundRect(cr, kCX - 6, py - 4, 12, 56, 4);
            RoundRect(cr, kCX - 22, py + 10, 44, 12, 4);
            FillStroke(cr, kSilver, kSilverLine, 2.5);
            break;
        case 9:
            Chain(cr, py - 10, kGold, 3.5);
            for (int p = 0; p < 5; ++p) {
                double ang = p * 2 * M_PI / 5;
                Ellipse(cr, kCX + std::cos(ang) * 14, py + 18 + std::sin(ang) * 14, 12, 12);
            }
            FillStroke(cr, a[3], LineOf(a[3]), 2.5);
            Circle(cr, kCX, py + 18, 8);
            Fill(cr, a[1]);
            break;
        default:  // crown pendant (mystery box)
            Chain(cr, py - 10, kGold, 5);
            Polygon(cr, {{kCX - 30, py + 30},
                         {kCX - 34, py - 4},
                         {kCX - 16, py + 12},
                         {kCX, py - 14},
                         {kCX + 16, py + 12},
                         {kCX + 34, py - 4},
                         {kCX + 30, py + 30}});
            FillStroke(cr, kGold, kGoldLine, 3.5);
            Circle(cr, kCX, py + 18, 7);
            Fill(cr, Hex(0xE0405A));
            break;
    }
}

// ---------------------------------------------------------------- masks ---
void DrawMask(cairo_t* cr, const Look& k, int style) {
    const auto& a = k.accent;
    auto lowerMask = [&](const Rgba& c) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, kCX - 176, 520);
        cairo_curve_to(cr, kCX - 80, 500, kCX + 80, 500, kCX + 176, 520);
        cairo_curve_to(cr, kCX + 170, 600, kCX + 100, 660, kCX, 664);
        cairo_curve_to(cr, kCX - 100, 660, kCX - 170, 600, kCX - 176, 520);
        cairo_close_path(cr);
        FillLinear(cr, 0, 500, 0, 664, {{0, c}, {1, Darker(c, 0.88)}}, true);
        Stroke(cr, LineOf(c), 4);
        for (int side : {-1, 1}) {
            cairo_move_to(cr, kCX + side * 174, 530);
            cairo_curve_to(cr, kCX + side * 200, 500, kCX + side * 214, 470, kCX + side * 212, 446);
        }
        Stroke(cr, Darker(c, 0.8), 4);
    };
    switch (style) {
        case 0:
            lowerMask(kWhite);
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, kCX - 150, 560 + i * 26);
                cairo_curve_to(cr, kCX - 50, 550 + i * 26, kCX + 50, 550 + i * 26, kCX + 150,
                               560 + i * 26);
            }
            Stroke(cr, Hex(0xC8CCD8), 3);
            break;
        case 1:
            lowerMask(Hex(0x2E2A36));
            cairo_move_to(cr, kCX - 26, 590);
            cairo_curve_to(cr, kCX - 22, 604, kCX - 6, 604, kCX, 594);
            cairo_curve_to(cr, kCX + 6, 604, kCX + 22, 604, kCX + 26, 590);
            Stroke(cr, kWhite, 4);
            break;
        case 2: {  // fox mask worn on the side of the head
            Saved keep(cr);
            cairo_translate(cr, kCX + 190, 250);
            cairo_rotate(cr, 0.45);
            cairo_new_sub_path(cr);
            cairo_move_to(cr, -70, -40);
            cairo_line_to(cr, -60, -110);
            cairo_line_to(cr, -20, -60);
            cairo_line_to(cr, 20, -60);
            cairo_line_to(cr, 60, -110);
            cairo_line_to(cr, 70, -40);
            cairo_curve_to(cr, 76, 20, 30, 80, 0, 100);
            cairo_curve_to(cr, -30, 80, -76, 20, -70, -40);
            cairo_close_path(cr);
            FillStroke(cr, kWhite, Hex(0x9A8A9A), 4);
            for (int side : {-1, 1}) {
                Polygon(cr, {{side * 50.0, -30}, {side * 20.0, -10}, {side * 44.0, -2}});
                Fill(cr, Hex(0xE03040));
                Polygon(cr, {{side * 56.0, -90}, {side * 28.0, -62}, {side * 50.0, -56}});
                Fill(cr, Hex(0xF07890));
            }
            Ellipse(cr, 0, 84, 10, 8);
            Fill(cr, Hex(0x2E2A36));
            break;
        }
        case 3: {  // masquerade
            for (int side : {-1, 1}) {
                double x = EyeX(side);
                cairo_new_sub_path(cr);
                cairo_move_to(cr, kCX, 430);
                cairo_curve_to(cr, x - side * 20, 380, x + side * 70, 390, x + side * 100, 410);
                cairo_curve_to(cr, x + side * 80, 500, x + side * 10, 530, kCX, 480);
                cairo_close_path(cr);
                Ellipse(cr, x, 464, 42, 30);
            }
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            FillLinear(cr, 0, 380, 0, 530, {{0, a[2]}, {1, Darker(a[2], 0.7)}}, true);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            Stroke(cr, kGold, 4);
            break;
        }
        case 4: {  // bandana
            lowerMask(a[0]);
            Rng r("bandana");
            for (int i = 0; i < 12; ++i) {
                Circle(cr, kCX + r.Uniform(-140, 140), r.Uniform(530, 640), 6);
                Fill(cr, WithAlpha(kWhite, 0.9));
            }
            break;
        }
        case 5: {  // brass respirator
            lowerMask(Hex(0x4A4650));
            for (int side : {-1, 1}) {
                Circle(cr, kCX + side * 86, 596, 34);
                FillStroke(cr, k.accent[0], LineOf(k.accent[0]), 4);
                for (int i = 0; i < 3; ++i) {
                    cairo_move_to(cr, kCX + side * 86 - 20, 584 + i * 12);
                    cairo_line_to(cr, kCX + side * 86 + 20, 584 + i * 12);
                }
                Stroke(cr, LineOf(k.accent[0]), 3);
            }
            break;
        }
        case 6: {  // oni half mask on the side
            Saved keep(cr);
            cairo_translate(cr, kCX - 200, 240);
            cairo_rotate(cr, -0.4);
            Ellipse(cr, 0, 0, 70, 86);
            FillStroke(cr, Hex(0xE03A3A), Hex(0x7A1A1A), 4);
            for (int side : {-1, 1}) {
                Polygon(cr, {{side * 30.0, -70}, {side * 52.0, -130}, {side * 56.0, -60}});
                FillStroke(cr, Hex(0xFFF4D8), Hex(0xA08050), 3);
                Ellipse(cr, side * 26, -10, 16, 10);
                Fill(cr, Hex(0xFFE04A));
            }
            cairo_move_to(cr, -30, 40);
            cairo_line_to(cr, 30, 40);
            Stroke(cr, Hex(0x7A1A1A), 5);
            break;
        }
        case 7:
            lowerMask(Hex(0xFFC4DA));
            Heart(cr, kCX, 590, 48);
            Fill(cr, Hex(0xFF6FA6));
            break;
        default: {  // ember veil
            cairo_new_sub_path(cr);
            cairo_move_to(cr, kCX - 190, 510);
            cairo_curve_to(cr, kCX - 80, 496, kCX + 80, 496, kCX + 190, 510);
            cairo_line_to(cr, kCX + 150, 700);
            cairo_curve_to(cr, kCX + 50, 730, kCX - 50, 730, kCX - 150, 700);
            cairo_close_path(cr);
            FillLinear(cr, 0, 500, 0, 720, {{0, Hex(0x2C2630, 0.85)}, {1, Hex(0x8A2A30, 0.7)}},
                       true);
            Stroke(cr, k.accent[0], 4);
            Rng r("veil");
            for (int i = 0; i < 10; ++i) {
                Circle(cr, kCX + r.Uniform(-150, 150), r.Uniform(560, 700), r.Uniform(2, 5));
                Fill(cr, Hex(0xFFB84A, 0.9));
            }
            break;
        }
    }
}

// ------------------------------------------------------------- earrings ---
void DrawEarrings(cairo_t* cr, const Look& k, int style) {
    const auto& a = k.accent;
    for (int side : {-1, 1}) {
        double x = kCX + side * (kEarDX + 8), y = 514;
        switch (style) {
            case 0:
                Circle(cr, x, y + 26, 24);
                Stroke(cr, kGold, 6);
                break;
            case 1:
                Circle(cr, x, y + 2, 9);
                FillRadial(cr, x - 2, y, 0, 10, {{0, kWhite}, {1, Hex(0xDCD4E6)}});
                break;
            case 2:
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x, y + 26);
                Stroke(cr, kGold, 3);
                Star(cr, x, y + 40, 16, 7, 5);
                FillStroke(cr, a[1], LineOf(a[1]), 2.5);
                break;
            case 3:
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y + 30, 18, 0.7, 2 * M_PI - 0.7);
                cairo_arc_negative(cr, x + 9, y + 26, 15, 2 * M_PI - 1.1, 1.1);
                cairo_close_path(cr);
                FillStroke(cr, Hex(0xFFE9A0), kGoldLine, 2.5);
                break;
            case 4: {
                Saved keep(cr);
                cairo_translate(cr, x, y + 40);
                cairo_rotate(cr, side * 0.25);
                Ellipse(cr, 0, 0, 10, 34);
                FillStroke(cr, a[2], LineOf(a[2]), 2.5);
                cairo_move_to(cr, 0, -34);
                cairo_line_to(cr, 0, 34);
                Stroke(cr, LineOf(a[2]), 2);
                break;
            }
            case 5:
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, x - 4, y + 20, x - 12, y + 30, x - 10, y + 36);
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, x + 4, y + 20, x + 14, y + 30, x + 12, y + 38);
                Stroke(cr, Hex(0x4A8A3A), 3);
                Circle(cr, x - 10, y + 42, 10);
                Circle(cr, x + 12, y + 44, 10);
                FillStroke(cr, Hex(0xE0303C), Hex(0x8A1A20), 2.5);
                break;
            case 6:
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x, y + 20);
                Stroke(cr, kSilver, 3);
                Polygon(cr, {{x, y + 18}, {x + 10, y + 40}, {x, y + 76}, {x - 10, y + 40}});
                FillStroke(cr, WithAlpha(a[3], 0.9), LineOf(a[3]), 2.5);
                break;
            case 7:
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x, y + 22);
                Stroke(cr, kGold, 3);
                Heart(cr, x, y + 36, 26);
                FillStroke(cr, a[0], LineOf(a[0]), 2.5);
                break;
            case 8:
                Star(cr, x, y + 24, 16, 12, 8);
                FillStroke(cr, k.metal, Darker(k.metal, 0.6), 2.5);
                Circle(cr, x, y + 24, 5);
                Fill(cr, Darker(k.metal, 0.6));
                break;
            default:
                cairo_new_sub_path(cr);
                cairo_move_to(cr, x, y + 60);
                cairo_curve_to(cr, x - 16, y + 40, x - 6, y + 20, x, y + 4);
                cairo_curve_to(cr, x + 6, y + 20, x + 16, y + 40, x, y + 60);
                cairo_close_path(cr);
                FillLinear(cr, 0, y, 0, y + 60, {{0, Hex(0xFFD84A)}, {1, Hex(0xF05A2A)}});
                break;
        }
    }
}

// -------------------------------------------------------------- chokers ---
void DrawChoker(cairo_t* cr, const Look& k, int style) {
    const auto& a = k.accent;
    double y = 672;
    auto band = [&](const Rgba& c, double h) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, kCX - kNeckHalf - 3, y - h / 2);
        cairo_curve_to(cr, kCX - 20, y - h / 2 + 10, kCX + 20, y - h / 2 + 10, kCX + kNeckHalf + 3,
                       y - h / 2);
        cairo_line_to(cr, kCX + kNeckHalf + 3, y + h / 2);
        cairo_curve_to(cr, kCX + 20, y + h / 2 + 10, kCX - 20, y + h / 2 + 10, kCX - kNeckHalf - 3,
                       y + h / 2);
        cairo_close_path(cr);
        FillStroke(cr, c, LineOf(c), 3);
    };
    switch (style) {
        case 0:
            band(Hex(0x2E2A36), 18);
            break;
        case 1:
            band(kWhite, 18);
            for (int i = 0; i < 7; ++i) {
                Circle(cr, kCX - 42 + i * 14, y + 14, 6);
                Stroke(cr, Hex(0xC8C0D0), 2);
            }
            break;
        case 2:
            band(Hex(0x2E2A36), 16);
            Circle(cr, kCX, y + 22, 14);
            Stroke(cr, kSilver, 5);
            break;
        case 3:
            band(a[0], 18);
            Circle(cr, kCX, y + 24, 16);
            FillRadial(cr, kCX - 4, y + 20, 2, 16, {{0, Hex(0xFFF4B0)}, {1, kGold}}, true);
            Stroke(cr, kGoldLine, 3);
            cairo_move_to(cr, kCX - 10, y + 30);
            cairo_line_to(cr, kCX + 10, y + 30);
            Stroke(cr, kGoldLine, 3);
            break;
        case 4:
            for (int i = 0; i < 9; ++i) {
                Circle(cr, kCX - 44 + i * 11, y + 4 + std::abs(i - 4) * -0.5 + 4, 6.5);
                FillRadial(cr, kCX - 46 + i * 11, y + 6, 0, 7, {{0, kWhite}, {1, Hex(0xDCD4E6)}});
            }
            break;
        case 5:
            band(a[2], 18);
            Polygon(cr, {{kCX, y + 4}, {kCX + 12, y + 18}, {kCX, y + 36}, {kCX - 12, y + 18}});
            FillStroke(cr, a[0], LineOf(a[0]), 2.5);
            break;
        case 6:
            band(Hex(0x2E2A36), 18);
            for (int i = 0; i < 5; ++i) {
                double x = kCX - 36 + i * 18;
                Polygon(cr, {{x - 5, y + 6}, {x, y + 22}, {x + 5, y + 6}});
            }
            Fill(cr, kSilver);
            break;
        case 7:
            band(a[0], 16);
            Bow(cr, kCX, y + 6, 0.35, a[0]);
            break;
        case 8:
            for (int i = 0; i < 10; ++i) {
                Ellipse(cr, kCX - 45 + i * 10, y + 6, 6, 4);
                Stroke(cr, kGold, 2.5);
            }
            break;
        default:
            band(a[1], 18);
            for (int i = 0; i < 4; ++i) {
                cairo_rectangle(cr, kCX - 40 + i * 22, y - 8, 10, 18);
                Fill(cr, kWhite);
            }
            break;
    }
}

// -------------------------------------------------------------- eyebands ---
void DrawEyeband(cairo_t* cr, const Look& k, int style) {
    const auto& a = k.accent;
    auto strap = [&](int side, const Rgba& c, double w) {
        double x = EyeX(side);
        cairo_move_to(cr, kCX - side * 210, 330);
        cairo_curve_to(cr, kCX, 340, x - side * 40, 400, x, 440);
        cairo_move_to(cr, x + side * 40, 470);
        cairo_line_to(cr, kCX + side * 214, 500);
        Stroke(cr, c, w);
    };
    switch (style) {
        case 0:
            strap(-1, kWhite, 8);
            Ellipse(cr, EyeX(-1), 466, 58, 50);
            FillStroke(cr, kWhite, Hex(0xB8BCC8), 4);
            cairo_move_to(cr, EyeX(-1) - 24, 466);
            cairo_line_to(cr, EyeX(-1) + 24, 466);
            cairo_move_to(cr, EyeX(-1), 442);
            cairo_line_to(cr, EyeX(-1), 490);
            Stroke(cr, Hex(0xF0A0B0), 6);
            break;
        case 1:
            strap(1, a[0], 7);
            Heart(cr, EyeX(1), 462, 116);
            FillStroke(cr, a[0], LineOf(a[0]), 4);
            break;
        case 2:
            strap(-1, Hex(0x2E2A36), 5);
            Ellipse(cr, EyeX(-1), 466, 54, 46);
            FillStroke(cr, Hex(0x2E2A36), Hex(0x111018), 3);
            break;
        case 3:
            cairo_new_sub_path(cr);
            cairo_move_to(cr, kCX - 222, 420);
            cairo_curve_to(cr, kCX - 80, 410, kCX + 80, 410, kCX + 222, 420);
            cairo_line_to(cr, kCX + 218, 506);
            cairo_curve_to(cr, kCX + 80, 496, kCX - 80, 496, kCX - 218, 506);
            cairo_close_path(cr);
            FillLinear(cr, 0, 410, 0, 506, {{0, a[2]}, {1, Darker(a[2], 0.8)}}, true);
            Stroke(cr, LineOf(a[2]), 4);
            Bow(cr, kCX + 222, 456, 0.55, a[2]);
            break;
        case 4:
            cairo_new_sub_path(cr);
            cairo_move_to(cr, kCX - 232, 300);
            cairo_curve_to(cr, kCX - 100, 270, kCX + 100, 270, kCX + 232, 300);
            cairo_line_to(cr, kCX + 232, 352);
            cairo_curve_to(cr, kCX + 100, 322, kCX - 100, 322, kCX - 232, 352);
            cairo_close_path(cr);
            FillStroke(cr, a[1], LineOf(a[1]), 4);
            Star(cr, kCX, 312, 16, 7, 5);
            Fill(cr, kWhite);
            break;
        case 5:
            cairo_new_sub_path(cr);
            cairo_move_to(cr, kCX - 234, 312);
            cairo_curve_to(cr, kCX - 100, 284, kCX + 100, 284, kCX + 234, 312);
            cairo_line_to(cr, kCX + 234, 352);
            cairo_curve_to(cr, kCX + 100, 324, kCX - 100, 324, kCX - 234, 352);
            cairo_close_path(cr);
            FillStroke(cr, kWhite, Hex(0xB8BCC8), 3.5);
            Circle(cr, kCX, 318, 18);
            Fill(cr, Hex(0xE03040));
            for (int i = 0; i < 2; ++i) {
                cairo_move_to(cr, kCX + 234, 330);
                cairo_curve_to(cr, kCX + 270, 340 + i * 30, kCX + 280, 380 + i * 40,
                               kCX + 300 - i * 10, 420 + i * 50);
            }
            Stroke(cr, kWhite, 14);
            break;
        case 6: {
            Saved keep(cr);
            cairo_translate(cr, kCX, 320);
            cairo_rotate(cr, -0.18);
            RoundRect(cr, -240, -20, 480, 40, 14);
            FillStroke(cr, Hex(0xF8F2EA), Hex(0xC0B4A4), 3);
            for (int i = 0; i < 9; ++i) {
                cairo_move_to(cr, -200 + i * 50, -18);
                cairo_line_to(cr, -210 + i * 50, 18);
            }
            Stroke(cr, Hex(0xDDD2C4), 2.5);
            break;
        }
        case 7:
            RoundRect(cr, kCX - 170, 250, 340, 100, 46);
            FillStroke(cr, a[3], LineOf(a[3]), 4);
            for (int side : {-1, 1}) {
                cairo_move_to(cr, kCX + side * 90 - 30, 300);
                cairo_curve_to(cr, kCX + side * 90 - 10, 320, kCX + side * 90 + 10, 320,
                               kCX + side * 90 + 30, 300);
                Stroke(cr, LineOf(a[3]), 5);
            }
            break;
        case 8:
            cairo_rectangle(cr, kCX - 220, 420, 440, 80);
            Fill(cr, Hex(0x1E1A24, 0.55));
            for (int i = 0; i < 22; ++i) {
                Circle(cr, kCX - 210 + i * 20, 420, 8);
                Circle(cr, kCX - 210 + i * 20, 500, 8);
            }
            Fill(cr, Hex(0x1E1A24, 0.8));
            break;
        default:
            RoundRect(cr, kCX - 226, 414, 452, 96, 40);
            FillLinear(cr, kCX - 226, 0, kCX + 226, 0,
                       {{0, Hex(0x3AE0F0, 0.55)}, {1, Hex(0x8A5AF0, 0.55)}}, true);
            Stroke(cr, Hex(0x2A3A5A), 5);
            cairo_move_to(cr, kCX - 190, 440);
            cairo_line_to(cr, kCX - 60, 440);
            Stroke(cr, Hex(0xFFFFFF, 0.7), 5);
            break;
    }
}

// -------------------------------------------------------------- glasses ---
void DrawGlasses(cairo_t* cr, const Look& k, int style) {
    const auto& a = k.accent;
    auto temples = [&](const Rgba& c) {
        for (int side : {-1, 1}) {
            cairo_move_to(cr, EyeX(side) + side * 74, 446);
            cairo_line_to(cr, kCX + side * 214, 440);
        }
        Stroke(cr, c, 5);
    };
    auto bridge = [&](const Rgba& c) {
        cairo_move_to(cr, EyeX(-1) + 60, 450);
        cairo_curve_to(cr, kCX - 20, 436, kCX + 20, 436, EyeX(1) - 60, 450);
        Stroke(cr, c, 5);
    };
    auto lenses = [&](auto shape, const Rgba& glass, const Rgba& frame, double w) {
        for (int side : {-1, 1}) {
            shape(EyeX(side), 466.0, side);
            FillKeep(cr, glass);
            Stroke(cr, frame, w);
        }
    };
    const Rgba clear = Hex(0xD8ECFF, 0.18);
    switch (style) {
        case 0: {
            temples(Hex(0x5A4A3A));
            bridge(Hex(0x5A4A3A));
            lenses([&](double x, double y, int) { Circle(cr, x, y, 62); }, clear, Hex(0x5A4A3A), 6);
            break;
        }
        case 1:
            temples(Hex(0x2E2A36));
            bridge(Hex(0x2E2A36));
            lenses([&](double x, double y, int) { RoundRect(cr, x - 70, y - 48, 140, 96, 18); },
                   clear, Hex(0x2E2A36), 8);
            break;
        case 2:
            temples(a[0]);
            bridge(a[0]);
            lenses(
                [&](double x, double y, int s) {
                    cairo_new_sub_path(cr);
                    cairo_move_to(cr, x - s * 66, y - 30);
                    cairo_curve_to(cr, x - s * 20, y - 56, x + s * 50, y - 60, x + s * 86, y - 62);
                    cairo_curve_to(cr, x + s * 70, y + 30, x + s * 20, y + 50, x - s * 20, y + 46);
                    cairo_curve_to(cr, x - s * 60, y + 40, x - s * 74, y, x - s * 66, y - 30);
                    cairo_close_path(cr);
                },
                clear, a[0], 6);
            break;
        case 3:
            temples(Hex(0x1E1A24));
            bridge(Hex(0x1E1A24));
            lenses([&](double x, double y, int) { RoundRect(cr, x - 72, y - 46, 144, 92, 40); },
                   Hex(0x1E1A24, 0.88), Hex(0x111018), 6);
            for (int side : {-1, 1}) {
                cairo_move_to(cr, EyeX(side) - 40, 440);
                cairo_line_to(cr, EyeX(side) - 10, 440);
            }
            Stroke(cr, Hex(0xFFFFFF, 0.6), 6);
            break;
        case 4:
            temples(Hex(0xE03A7A));
            bridge(Hex(0xE03A7A));
            lenses([&](double x, double y, int) { Heart(cr, x, y - 6, 140); }, Hex(0xFF6FA6, 0.7),
                   Hex(0xB02060), 5);
            break;
        case 5:
            temples(a[1]);
            bridge(a[1]);
            lenses([&](double x, double y, int) { Star(cr, x, y, 80, 40, 5); }, Hex(0xFFE89A, 0.45),
                   LineOf(a[1]), 5);
            break;
        case 6:
            temples(Hex(0x8A5A3A));
            for (int side : {-1, 1}) {
                double x = EyeX(side);
                RoundRect(cr, x - 70, 426, 140, 80, 20);
                Fill(cr, clear);
                cairo_move_to(cr, x - 70, 446);
                cairo_curve_to(cr, x - 70, 424, x + 70, 424, x + 70, 446);
                Stroke(cr, Hex(0x8A5A3A), 8);
            }
            bridge(Hex(0x8A5A3A));
            break;
        case 7:
            Circle(cr, EyeX(1), 466, 60);
            FillKeep(cr, clear);
            Stroke(cr, kGold, 6);
            cairo_move_to(cr, EyeX(1) + 40, 510);
            cairo_curve_to(cr, EyeX(1) + 60, 580, EyeX(1) + 100, 620, EyeX(1) + 110, 700);
            Stroke(cr, kGoldLine, 3);
            break;
        case 8:  // goggles
            cairo_move_to(cr, kCX - 220, 452);
            cairo_line_to(cr, kCX + 220, 452);
            Stroke(cr, Hex(0x5A3E2E), 24);
            for (int side : {-1, 1}) {
                Circle(cr, EyeX(side), 462, 70);
                FillStroke(cr, Hex(0x8ADCE8, 0.45), k.accent[0], 14);
                Circle(cr, EyeX(side), 462, 78);
                Stroke(cr, LineOf(k.accent[0]), 3);
            }
            break;
        case 9:  // shutter shades
            temples(a[2]);
            for (int side : {-1, 1}) {
                double x = EyeX(side);
                RoundRect(cr, x - 72, 418, 144, 92, 16);
                Stroke(cr, a[2], 7);
                for (int i = 0; i < 5; ++i) {
                    cairo_move_to(cr, x - 70, 430 + i * 18);
                    cairo_line_to(cr, x + 70, 430 + i * 18);
                }
                Stroke(cr, a[2], 6);
            }
            bridge(a[2]);
            break;
        default:  // golden round (mystery box)
            temples(kGoldLine);
            bridge(kGold);
            lenses([&](double x, double y, int) { Circle(cr, x, y, 64); }, Hex(0xFFE0A0, 0.25),
                   kGold, 8);
            for (int side : {-1, 1}) {
                Sparkle(cr, EyeX(side) + 40, 420, 16);
                Fill(cr, kWhite);
            }
            break;
    }
}

// ----------------------------------------------------------------- hats ---
void DrawHat(cairo_t* cr, const Look& k, int style) {
    const auto& a = k.accent;
    const auto& c = k.cloth;
    double top = kHeadCY - kHeadR - 20;  // top of the hair
    switch (style) {
        case 0: {  // beret
            Saved keep(cr);
            cairo_translate(cr, kCX + 40, top + 50);
            cairo_rotate(cr, 0.12);
            Ellipse(cr, 0, 0, 230, 80);
            FillLinear(cr, 0, -80, 0, 80, {{0, a[0]}, {1, Darker(a[0], 0.8)}}, true);
            Stroke(cr, LineOf(a[0]), 5);
            RoundRect(cr, -8, -100, 16, 26, 6);
            Fill(cr, LineOf(a[0]));
            break;
        }
        case 1:  // cat ears
            cairo_new_sub_path(cr);
            cairo_arc(cr, kCX, kHeadCY, kHeadR + 24, M_PI * 1.12, M_PI * 1.88);
            Stroke(cr, Hex(0x2E2A36), 14);
            for (int side : {-1, 1}) {
                double x = kCX + side * 140;
                Polygon(cr, {{x - side * 60, top + 80},
                             {x + side * 20, top - 80},
                             {x + side * 70, top + 60}});
                FillStroke(cr, Hex(0x3A3440), Hex(0x1E1A24), 5);
                Polygon(cr, {{x - side * 30, top + 62},
                             {x + side * 16, top - 40},
                             {x + side * 46, top + 50}});
                Fill(cr, Hex(0xFFA8C8));
            }
            break;
        case 2:  // witch hat
            Ellipse(cr, kCX, top + 90, 300, 56);
            FillStroke(cr, Hex(0x3A2A5A), Hex(0x1E1430), 5);
            cairo_new_sub_path(cr);
            cairo_move_to(cr, kCX - 150, top + 90);
            cairo_curve_to(cr, kCX - 100, top - 20, kCX - 20, top - 90, kCX + 60, top - 130);
            cairo_curve_to(cr, kCX + 100, top - 140, kCX + 140, top - 110, kCX + 130, top - 80);
            cairo_curve_to(cr, kCX + 60, top - 60, kCX + 120, top, kCX + 150, top + 90);
            cairo_close_path(cr);
            FillLinear(cr, kCX - 150, 0, kCX + 150, 0, {{0, Hex(0x4A3A72)}, {1, Hex(0x2E2048)}},
                       true);
            Stroke(cr, Hex(0x1E1430), 5);
            cairo_move_to(cr, kCX - 146, top + 70);
            cairo_curve_to(cr, kCX - 50, top + 90, kCX + 50, top + 90, kCX + 146, top + 70);
            Stroke(cr, a[1], 18);
            Star(cr, kCX + 70, top + 10, 20, 9, 5);
            Fill(cr, kGold);
            break;
        case 3: {  // crown
            std::vector<Pt> p = {
                {kCX - 110, top + 80}, {kCX - 120, top - 20}, {kCX - 60, top + 30}, {kCX, top - 50},
                {kCX + 60, top + 30},  {kCX + 120, top - 20}, {kCX + 110, top + 80}};
            Polygon(cr, p);
            FillLinear(cr, 0, top - 50, 0, top + 80, {{0, Hex(0xFFF0A0)}, {1, kGold}}, true);
            Stroke(cr, kGoldLine, 5);
            for (int i = 0; i < 3; ++i) {
                Circle(cr, kCX - 60 + i * 60, top + 58, 12);
                Fill(cr, i == 1 ? Hex(0xE0405A) : Hex(0x4AA8F0));
            }
            for (int i : {1, 3, 5}) {
                Circle(cr, p[i].x, p[i].y, 9);
                Fill(cr, Hex(0xFFF8E0));
            }
            break;
        }
        case 4:  // cap
            cairo_new_sub_path(cr);
            cairo_arc(cr, kCX, kHeadCY + 10, kHeadR + 30, M_PI * 1.05, M_PI * 1.95);
            cairo_close_path(cr);
            FillLinear(cr, 0, top, 0, top + 200, {{0, a[2]}, {1, Darker(a[2], 0.82)}}, true);
            Stroke(cr, LineOf(a[2]), 5);
            Ellipse(cr, kCX - 40, kHeadCY - 50, 230, 40);
            FillStroke(cr, Darker(a[2], 0.85), LineOf(a[2]), 5);
            Circle(cr, kCX, top - 8, 14);
            Fill(cr, Darker(a[2], 0.7));
            break;
        case 5:  // flower crown
            for (int i = 0; i < 9; ++i) {
                double ang = M_PI * 1.1 + i * M_PI * 0.8 / 8;
                double x = kCX + std::cos(ang) * (kHeadR + 4),
                       y = kHeadCY + std::sin(ang) * (kHeadR + 4) + 40;
                Ellipse(cr, x + 20, y + 10, 22, 10);
                Fill(cr, Hex(0x7ACB6A));
                Rgba fc = a[i % 4];
                for (int p = 0; p < 5; ++p) {
                    double pa = p * 2 * M_PI / 5;
                    Circle(cr, x + std::cos(pa) * 14, y + std::sin(pa) * 14, 13);
                }
                FillStroke(cr, Lighter(fc, 0.2), LineOf(fc), 2.5);
                Circle(cr, x, y, 9);
                Fill(cr, Hex(0xFFE07A));
            }
            break;
        case 6:  // bunny ears
            for (int side : {-1, 1}) {
                Saved keep(cr);
                cairo_translate(cr, kCX + side * 80, top + 40);
                cairo_rotate(cr, side * 0.22);
                Ellipse(cr, 0, -110, 44, 130);
                FillStroke(cr, kWhite, Hex(0xC8BCCB), 5);
                Ellipse(cr, 0, -100, 22, 100);
                Fill(cr, Hex(0xFFC4D6));
            }
            cairo_new_sub_path(cr);
            cairo_arc(cr, kCX, kHeadCY, kHeadR + 24, M_PI * 1.15, M_PI * 1.85);
            Stroke(cr, kWhite, 12);
            break;
        case 7:
            Bow(cr, kCX + 150, top + 70, 1.5, a[0]);
            break;
        case 8: {  // top hat
            Saved keep(cr);
            cairo_translate(cr, kCX + 60, top + 40);
            cairo_rotate(cr, 0.18);
            Ellipse(cr, 0, 40, 150, 34);
            FillStroke(cr, Hex(0x2E2A36), Hex(0x111018), 5);
            RoundRect(cr, -90, -120, 180, 160, 16);
            FillLinear(cr, -90, 0, 90, 0, {{0, Hex(0x3A3440)}, {1, Hex(0x1E1A24)}}, true);
            Stroke(cr, Hex(0x111018), 5);
            cairo_rectangle(cr, -90, 0, 180, 26);
            Fill(cr, a[0]);
            break;
        }
        case 9:  // beanie
            cairo_new_sub_path(cr);
            cairo_arc(cr, kCX, kHeadCY + 6, kHeadR + 28, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            FillLinear(cr, 0, top, 0, kHeadCY, {{0, a[3]}, {1, Darker(a[3], 0.85)}}, true);
            Stroke(cr, LineOf(a[3]), 5);
            RoundRect(cr, kCX - kHeadR - 34, kHeadCY - 60, 2 * kHeadR + 68, 80, 30);
            FillStroke(cr, Darker(a[3], 0.9), LineOf(a[3]), 5);
            for (int i = 0; i < 14; ++i) {
                double x = kCX - 220 + i * 34;
                cairo_move_to(cr, x, kHeadCY - 50);
                cairo_line_to(cr, x, kHeadCY + 10);
            }
            Stroke(cr, WithAlpha(LineOf(a[3]), 0.4), 4);
            Circle(cr, kCX, top - 10, 40);
            FillStroke(cr, kWhite, Hex(0xC8C8D0), 4);
            break;
        case 10: {  // kabuto helmet with a crest
            cairo_new_sub_path(cr);
            cairo_arc(cr, kCX, kHeadCY, kHeadR + 30, M_PI * 1.0, M_PI * 2.0);
            cairo_close_path(cr);
            FillLinear(cr, 0, top, 0, kHeadCY, {{0, c[0]}, {1, Darker(c[0], 0.7)}}, true);
            Stroke(cr, LineOf(c[0]), 5);
            for (int side : {-1, 1}) {
                Polygon(cr, {{kCX + side * 200, kHeadCY - 20},
                             {kCX + side * 300, kHeadCY + 40},
                             {kCX + side * 290, kHeadCY + 90},
                             {kCX + side * 220, kHeadCY + 40}});
                FillStroke(cr, c[0], c[2], 4);
            }
            cairo_new_sub_path(cr);
            cairo_move_to(cr, kCX, top + 30);
            cairo_curve_to(cr, kCX - 120, top - 20, kCX - 170, top - 100, kCX - 150, top - 140);
            cairo_curve_to(cr, kCX - 120, top - 60, kCX - 60, top - 20, kCX, top - 10);
            cairo_curve_to(cr, kCX + 60, top - 20, kCX + 120, top - 60, kCX + 150, top - 140);
            cairo_curve_to(cr, kCX + 170, top - 100, kCX + 120, top - 20, kCX, top + 30);
            cairo_close_path(cr);
            FillStroke(cr, kGold, kGoldLine, 4);
            Circle(cr, kCX, top + 30, 16);
            FillStroke(cr, c[1], LineOf(c[1]), 3);
            break;
        }
        case 11:  // horns
            for (int side : {-1, 1}) {
                cairo_new_sub_path(cr);
                cairo_move_to(cr, kCX + side * 90, top + 70);
                cairo_curve_to(cr, kCX + side * 120, top - 20, kCX + side * 200, top - 60,
                               kCX + side * 250, top - 120);
                cairo_curve_to(cr, kCX + side * 220, top - 30, kCX + side * 190, top + 40,
                               kCX + side * 160, top + 90);
                cairo_close_path(cr);
                FillLinear(cr, 0, top - 120, 0, top + 90,
                           {{0, Hex(0xFFD84A)}, {0.4, Hex(0xF06A2A)}, {1, Hex(0x3A1A20)}}, true);
                Stroke(cr, Hex(0x2A1014), 4);
            }
            break;
        case 12:  // halo
            Ellipse(cr, kCX, top - 40, 140, 34);
            GlowStroke(cr, kGold, 10);
            break;
        case 13:  // straw hat
            Ellipse(cr, kCX, top + 90, 320, 70);
            FillStroke(cr, Hex(0xF6D890), Hex(0xB08A40), 5);
            cairo_new_sub_path(cr);
            cairo_arc(cr, kCX, top + 90, 160, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            FillLinear(cr, 0, top - 70, 0, top + 90, {{0, Hex(0xFCE6A8)}, {1, Hex(0xE8C878)}},
                       true);
            Stroke(cr, Hex(0xB08A40), 5);
            cairo_move_to(cr, kCX - 158, top + 60);
            cairo_curve_to(cr, kCX - 60, top + 76, kCX + 60, top + 76, kCX + 158, top + 60);
            Stroke(cr, Hex(0xE03A4A), 22);
            break;
        default: {  // tiara (mystery box)
            cairo_new_sub_path(cr);
            cairo_arc(cr, kCX, kHeadCY + 30, kHeadR + 10, M_PI * 1.2, M_PI * 1.8);
            Stroke(cr, kSilver, 10);
            std::vector<Pt> p = {{kCX - 90, top + 70}, {kCX - 50, top + 20}, {kCX - 25, top + 40},
                                 {kCX, top - 20},      {kCX + 25, top + 40}, {kCX + 50, top + 20},
                                 {kCX + 90, top + 70}};
            Polygon(cr, p);
            FillStroke(cr, kSilver, kSilverLine, 4);
            Polygon(cr,
                    {{kCX, top + 4}, {kCX + 14, top + 30}, {kCX, top + 56}, {kCX - 14, top + 30}});
            Fill(cr, Hex(0x8AD8F8));
            Sparkle(cr, kCX + 40, top - 10, 16);
            Fill(cr, kWhite);
            break;
        }
    }
}

// ---------------------------------------------------------------- wings ---
// Wings are drawn for the left side and mirrored.
void DrawWings(cairo_t* cr, const Look& k, int style) {
    for (int side : {-1, 1}) {
        Saved keep(cr);
        if (side > 0) {
            cairo_translate(cr, 2 * kCX, 0);
            cairo_scale(cr, -1, 1);
        }
        double rx = kCX - 150, ry = 780;  // root behind the shoulder
        switch (style) {
            case 0:
            case 4:
            case 10: {  // feathered: angel, black, rainbow
                for (int row = 0; row < 3; ++row)
                    for (int i = 0; i < 7 - row; ++i) {
                        double t = double(i) / 6;
                        double x = rx - 90 - i * 52 - row * 20, y = ry - 220 + t * 180 + row * 70;
                        Saved f(cr);
                        cairo_translate(cr, x, y);
                        cairo_rotate(cr, -0.9 + t * 0.7);
                        Ellipse(cr, 0, 0, 70 - row * 10, 26);
                        Rgba fc = style == 0   ? Hex(0xFFFFFF)
                                  : style == 4 ? Hex(0x3A3440)
                                               : Hex(0xFF7A7A);
                        if (style == 10) {
                            static const uint32_t rb[7] = {0xFF7A7A, 0xFFB45A, 0xFFE45A, 0x7AE07A,
                                                           0x6AC8FF, 0x8A8AFF, 0xC87AF0};
                            fc = Hex(rb[i]);
                        }
                        Rgba sh = style == 4 ? Hex(0x1E1A24) : Hex(0xB8C8E8);
                        FillLinear(cr, -70, 0, 70, 0, {{0, Mix(fc, sh, 0.35)}, {1, fc}}, true);
                        Stroke(cr, style == 4 ? Hex(0x111018) : Hex(0x9AA8C8), 3);
                    }
                break;
            }
            case 1:
            case 7: {  // bat or dragon membrane
                Rgba m = style == 1 ? Hex(0x5A3A7A) : Hex(0x3A8A5A);
                cairo_new_sub_path(cr);
                cairo_move_to(cr, rx, ry - 40);
                cairo_line_to(cr, rx - 200, ry - 330);
                cairo_line_to(cr, rx - 330, ry - 250);
                cairo_curve_to(cr, rx - 300, ry - 170, rx - 290, ry - 130, rx - 310, ry - 60);
                cairo_curve_to(cr, rx - 240, ry - 80, rx - 220, ry - 40, rx - 220, ry + 20);
                cairo_curve_to(cr, rx - 160, ry - 10, rx - 120, ry + 20, rx - 100, ry + 80);
                cairo_close_path(cr);
                FillLinear(cr, rx - 330, 0, rx, 0, {{0, Darker(m, 0.7)}, {1, m}}, true);
                Stroke(cr, Darker(m, 0.45), 5);
                for (Pt p :
                     {Pt{rx - 330, ry - 250}, Pt{rx - 310, ry - 60}, Pt{rx - 220, ry + 20}}) {
                    cairo_move_to(cr, rx - 200, ry - 330);
                    cairo_line_to(cr, p.x, p.y);
                }
                Stroke(cr, Darker(m, 0.45), 4);
                break;
            }
            case 2: {  // butterfly
                Ellipse(cr, rx - 170, ry - 170, 170, 130);
                FillRadial(cr, rx - 170, ry - 170, 20, 170,
                           {{0, Hex(0xFFE07A)}, {0.6, Hex(0xFF8AC0)}, {1, Hex(0x8A5AE0)}}, true);
                Stroke(cr, Hex(0x3A2A5A), 5);
                Ellipse(cr, rx - 130, ry + 40, 110, 90);
                FillRadial(cr, rx - 130, ry + 40, 10, 110,
                           {{0, Hex(0xFFE07A)}, {0.6, Hex(0xFF8AC0)}, {1, Hex(0x8A5AE0)}}, true);
                Stroke(cr, Hex(0x3A2A5A), 5);
                for (Pt p :
                     {Pt{rx - 220, ry - 210}, Pt{rx - 140, ry - 120}, Pt{rx - 150, ry + 60}}) {
                    Circle(cr, p.x, p.y, 20);
                    Fill(cr, Hex(0xFFFFFF, 0.8));
                }
                break;
            }
            case 3: {  // fairy
                for (int i = 0; i < 2; ++i) {
                    Saved f(cr);
                    cairo_translate(cr, rx - 60, ry - 40 + i * 90);
                    cairo_rotate(cr, i == 0 ? -0.7 : 0.3);
                    Ellipse(cr, -150, 0, 170 - i * 50, 56 - i * 12);
                    FillLinear(cr, -320, 0, 0, 0,
                               {{0, Hex(0xC8F0FF, 0.45)}, {1, Hex(0xF0D8FF, 0.75)}}, true);
                    Stroke(cr, Hex(0x8AB8E8, 0.9), 3.5);
                    cairo_move_to(cr, 0, 0);
                    cairo_line_to(cr, -290 + i * 90, 0);
                    Stroke(cr, Hex(0x8AB8E8, 0.6), 2.5);
                }
                break;
            }
            case 5: {  // mechanical
                for (int i = 0; i < 5; ++i) {
                    Saved f(cr);
                    cairo_translate(cr, rx - 40, ry - 40);
                    cairo_rotate(cr, -1.2 + i * 0.28);
                    RoundRect(cr, -330 + i * 20, -20, 300 - i * 20, 40, 12);
                    FillLinear(cr, 0, -20, 0, 20, {{0, Hex(0xE0E4EC)}, {1, Hex(0x8890A0)}}, true);
                    Stroke(cr, Hex(0x4A505C), 4);
                    Circle(cr, -300 + i * 20, 0, 7);
                    Fill(cr, k.accent[0]);
                }
                Star(cr, rx - 40, ry - 40, 56, 42, 10);
                FillStroke(cr, k.accent[0], LineOf(k.accent[0]), 4);
                Circle(cr, rx - 40, ry - 40, 20);
                Fill(cr, LineOf(k.accent[0]));
                break;
            }
            case 6: {  // flame
                for (int i = 0; i < 4; ++i) {
                    cairo_new_sub_path(cr);
                    double bx = rx - 40 - i * 40, by = ry + 40 - i * 10;
                    cairo_move_to(cr, bx, by);
                    cairo_curve_to(cr, bx - 120, by - 40, bx - 200 - i * 30, by - 200,
                                   bx - 160 - i * 50, by - 340 + i * 40);
                    cairo_curve_to(cr, bx - 110 - i * 20, by - 220, bx - 60, by - 140, bx + 10,
                                   by - 40);
                    cairo_close_path(cr);
                    FillLinear(cr, 0, by - 340, 0, by,
                               {{0, Hex(0xFFE45A, 0.95)},
                                {0.5, Hex(0xFF8A2A, 0.9)},
                                {1, Hex(0xC02A2A, 0.85)}});
                }
                break;
            }
            case 8: {  // small heart wings
                Saved f(cr);
                cairo_translate(cr, rx - 80, ry - 110);
                cairo_rotate(cr, -0.6);
                Heart(cr, 0, 0, 180);
                FillRadial(cr, 0, 0, 10, 120, {{0, Hex(0xFFE0EC)}, {1, Hex(0xFF8AB8)}}, true);
                Stroke(cr, Hex(0xD04A80), 5);
                break;
            }
            default: {  // ice crystals
                for (int i = 0; i < 5; ++i) {
                    Saved f(cr);
                    cairo_translate(cr, rx - 40, ry - 30);
                    cairo_rotate(cr, -1.3 + i * 0.32);
                    Polygon(cr, {{0, 0}, {-120, -28}, {-320.0 + i * 30, 0}, {-120, 28}});
                    FillLinear(cr, -320, 0, 0, 0,
                               {{0, Hex(0xE8FAFF, 0.75)}, {1, Hex(0x8AD0F8, 0.75)}}, true);
                    Stroke(cr, Hex(0x5AA0D8), 3);
                }
                break;
            }
        }
    }
}

}  // namespace

void DrawWearPart(cairo_t* cr, const Look& k, int slot, int style, Variant) {
    switch (slot) {
        case 16:
            DrawOutfit(cr, k, style);
            break;
        case 17:
            DrawNecklace(cr, k, style);
            break;
        case 18:
            DrawMask(cr, k, style);
            break;
        case 19:
            DrawEarrings(cr, k, style);
            break;
        case 20:
            DrawChoker(cr, k, style);
            break;
        case 21:
            DrawEyeband(cr, k, style);
            break;
        case 22:
            DrawGlasses(cr, k, style);
            break;
        case 23:
            DrawHat(cr, k, style);
            break;
        case 24:
            DrawWings(cr, k, style);
            break;
        default:
            break;
    }
}

}  // namespace artgen
