// Outfits: tops and dresses over the torso.
#include <algorithm>
#include <cmath>

#include "tools/artgen/Wear.h"

namespace artgen::wear {
using namespace geo;

// ------------------------------------------------------------- outfits ---
namespace {

// The values pick the neckline in TorsoPath. Wide also changes the route of the outline, because
// it leaves the shoulders bare; the others only change numbers.
enum class Neck { Crew, Vee, Wide, High, Cross };

// drop lowers a high collar below a template's longer chin.
void TorsoPath(cairo_t* cr, Neck n, double sw = 0, double drop = 0) {
    // nx is half the neckline's width, ny the height of its ends and depth how far the front dips
    // below them. The lowest point is ny + depth: 722 for Crew, 802 for Vee, 822 for Cross. The
    // same curves serve them all, so Vee is a deep scoop and not a sharp point.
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
            // Only the high collar uses drop; with the other necklines the argument has no effect.
            ny = 640 + drop;
            depth = 8;
            break;
        case Neck::Cross:
            depth = 130;
            nx += 4;
            break;
    }
    // The outline goes from the left end of the neckline over that shoulder, down the sleeve,
    // along the hem at 1030, up the other side and back through the neckline. It only builds the
    // path; the caller has to paint it.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kCX - nx, ny);
    if (n == Neck::Wide) {
        cairo_curve_to(cr, kCX - 200, ny - 6, kCX - 240 - sw, 770, kCX - 262 - sw, 790);
    } else {
        // sw is added to the shoulder and sleeve points but not to the neckline, so a broader
        // figure grows outwards while collars still fit.
        cairo_curve_to(cr, kCX - 80, 724, kCX - 166 - sw, 722, kCX - 222 - sw, 748);
        cairo_curve_to(cr, kCX - 270 - sw, 772, kCX - 288 - sw, 830, kCX - 294 - sw, 900);
    }
    cairo_line_to(cr, kCX - 306 - sw, 1030);
    cairo_line_to(cr, kCX + 306 + sw, 1030);
    // The mirror image of the left side, with the points in reverse order because the path now
    // travels upwards. A change to one side needs the same change in the other.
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

// One front panel of a jacket: the torso's outline from the neckline at
// (nx, ny) over the shoulder and down the sleeve, then back up along `inner`
// (bottom first), so the sleeve is the jacket's too. side -1 is the viewer's left.
void SidePanel(cairo_t* cr, int side, double sw, double nx, double ny,
               std::initializer_list<Pt> inner) {
    // u is a distance from the centre line, so one list of numbers serves both panels.
    auto X = [&](double u) { return kCX + side * u; };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, X(nx), ny);
    // These shoulder and sleeve points are the ones TorsoPath uses for every neckline but Wide.
    // They must stay equal, or the garment underneath would show along the jacket's edge.
    cairo_curve_to(cr, X(80), 724, X(166 + sw), 722, X(222 + sw), 748);
    cairo_curve_to(cr, X(270 + sw), 772, X(288 + sw), 830, X(294 + sw), 900);
    cairo_line_to(cr, X(306 + sw), 1030);
    // The inner points are distances from the centre too. The first should be at the hem, since
    // the path arrives there from the sleeve, and close_path then runs from the last one up to the
    // neckline.
    for (const Pt& p : inner) cairo_line_to(cr, X(p.x), p.y);
    cairo_close_path(cr);
}

// Shades from dark sides to the plain colour, which holds from about kCX - 174 to kCX + 124. The
// gradient is fixed to the canvas and not to the shape, so a jacket panel and the torso under it
// darken at the same places. Pass keep when an outline is to be stroked afterwards.
void ClothFill(cairo_t* cr, const Rgba& c, bool keep = false) {
    SetLinear(cr, kCX - 310, 0, kCX + 310, 0,
              {{0, Darker(c, 0.82)}, {0.22, c}, {0.7, c}, {1, Darker(c, 0.78)}});
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
}

void Cloth(cairo_t* cr, Neck n, const Rgba& c, double sw = 0, double drop = 0) {
    // The path is built once, filled with keep set, and then used up by the Stroke, so nothing is
    // left over when the seams begin.
    TorsoPath(cr, n, sw, drop);
    ClothFill(cr, c, true);
    Stroke(cr, LineOf(c), 5);
    // Sleeve seams (the band outside them is the sleeve, Art.h) and a couple of folds.
    for (int side : {-1, 1}) {
        // The seams are placed from kSeamDX and take no account of sw, so extra shoulder width
        // goes into the sleeves.
        cairo_move_to(cr, kCX + side * (kSeamDX + 16), 764);
        cairo_curve_to(cr, kCX + side * (kSeamDX + 2), 850, kCX + side * kSeamDX, 940,
                       kCX + side * (kSeamDX + 4), 1024);
        Stroke(cr, WithAlpha(LineOf(c), 0.5), 3.5);
        cairo_move_to(cr, kCX + side * 120, 880);
        cairo_curve_to(cr, kCX + side * 110, 930, kCX + side * 120, 980, kCX + side * 108, 1024);
        Stroke(cr, WithAlpha(LineOf(c), 0.25), 3);
    }
}

void Buttons(cairo_t* cr, double y0, int n, const Rgba& c) {
    // Buttons go down from y0 in steps of 60: y0 = 810 with n = 4 gives 810, 870, 930 and 990.
    // With n = 0 nothing is drawn.
    for (int i = 0; i < n; ++i) {
        Circle(cr, kCX, y0 + i * 60, 9);
        FillStroke(cr, c, LineOf(c), 2.5);
    }
}

void Collar(cairo_t* cr, const Rgba& c, double spread) {
    for (int side : {-1, 1}) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, kCX + side * 52, 690);
        // spread moves only the control points of the outer edge, so the leaf gets fuller while
        // its corners stay in place. Both leaves meet at (kCX, 724).
        cairo_curve_to(cr, kCX + side * (90 + spread), 700, kCX + side * (110 + spread), 760,
                       kCX + side * 60, 778);
        cairo_curve_to(cr, kCX + side * 30, 770, kCX + side * 10, 740, kCX, 724);
        cairo_close_path(cr);
        FillStroke(cr, c, LineOf(c), 3.5);
    }
}

}  // namespace

void DrawOutfit(cairo_t* cr, const Look& k, int style) {
    const auto& c = k.cloth;
    const auto& a = k.accent;
    // Extra width for this look's shoulders. Cloth and SidePanel must be given the same value, or
    // their outer edges would no longer coincide.
    const double sw = ShoulderExtra(k);
    // Nearly every style starts with Cloth, which lays down the base garment, and paints its
    // details over it. A detail placed before that call would be covered.
    switch (style) {
        case 0: {  // t-shirt with a print
            Cloth(cr, Neck::Crew, c[3], sw);
            TorsoPath(cr, Neck::Crew, sw);
            cairo_new_path(cr);
            // The trim starts and ends on the corners of the Crew neckline, kNeckHalf + 10 out at
            // 692, and has to follow if those change in TorsoPath.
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
                // The cord is drawn after its half of the hood, so it appears to come out from
                // under the edge and hang down the front.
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
                // The inner edge is the straight line close_path draws from here up to the neck,
                // which turns the rounded Vee neckline into a real V. The halves meet at 806, just
                // below the neckline's lowest point at 802, and the bow at 812 covers the join.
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
            // The belt at 960 passes between the buttons at 930 and 990, and it stops at the seams
            // so that the sleeves stay free.
            cairo_move_to(cr, kCX - kSeamDX, 960);
            cairo_line_to(cr, kCX + kSeamDX, 960);
            Stroke(cr, Darker(c[2], 0.8), 8);
            break;
        }
        case 4: {  // turtleneck sweater
            // Only a longer chin lowers the collar; a negative value is clamped to 0 and leaves it
            // at 640.
            const double drop = std::max(0.0, k.face.chin);
            Cloth(cr, Neck::High, c[3], sw, drop);
            for (int i = 0; i < 5; ++i) {
                double x = kCX - 40 + i * 20;
                // The ribs start at the collar's front edge, which is 640 + drop + 8. With a drop
                // of 20 both are at 668, so the ribs need the same drop that Cloth was given.
                cairo_move_to(cr, x, 648 + drop);
                cairo_line_to(cr, x, 704);
            }
            Stroke(cr, WithAlpha(LineOf(c[3]), 0.5), 3);
            for (int row = 0; row < 3; ++row)
                for (int i = 0; i < 7; ++i) {
                    // A grid of three rows by seven small V stitches. All 21 go into one path, so
                    // the translucent Stroke runs once.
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
            // The white edges differ in length on purpose of the overlap: one runs across the
            // centre to kCX + 40, while the other stops at kCX - 6 where it meets it.
            cairo_move_to(cr, kCX - 60, 690);
            cairo_line_to(cr, kCX + 40, 860);
            cairo_move_to(cr, kCX + 60, 690);
            cairo_line_to(cr, kCX - 6, 800);
            Stroke(cr, kWhite, 14);
            cairo_move_to(cr, kCX - 60, 690);
            cairo_line_to(cr, kCX + 60, 900);
            Stroke(cr, Darker(c[2], 0.75), 5);
            // The sash covers the lower ends of whatever was painted before it between 930 and
            // 1000, and its cord runs along the middle at 965.
            cairo_rectangle(cr, kCX - kSeamDX, 930, 2 * kSeamDX, 70);
            FillStroke(cr, c[0], LineOf(c[0]), 4);
            cairo_move_to(cr, kCX - kSeamDX, 965);
            cairo_line_to(cr, kCX + kSeamDX, 965);
            Stroke(cr, a[1], 6);
            // The seed contains the look's index, so the scatter of blossoms depends on the look.
            // x is drawn before y; changing the order or number of draws rearranges the pattern.
            Rng r("kimono" + std::to_string(k.index));
            for (int i = 0; i < 7; ++i) {
                // A blossom reaches 17 from its centre, petal offset 9 plus radius 8. With y at
                // most 910 it ends by 927, above the sash at 930.
                double x = kCX + r.Uniform(-170, 170), y = r.Uniform(760, 910);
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
                // From the hem up, the front edge is 70, then 80, then 120 from the centre, and it
                // closes to the neck at 56. The point at (120, 800) is also the lapel's lower
                // corner, so the two must move together.
                SidePanel(cr, side, sw, 56, 694, {{70, 1030}, {80, 860}, {120, 800}});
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
                // The strap begins at 830, inside the bib's top edge at 820, and the button at 840
                // sits over its lower end.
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
                // Twelve ovals run from -264 to 264. They are 60 wide but 48 apart, so each
                // overlaps its left neighbour by 12. The height goes from 787 in the middle to 797
                // at the ends, an arch that is slightly higher at the front.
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
                // The panels come after the tie but leave it clear: their edges stay at least 40
                // from the centre, and the tie is 26 at its widest.
                SidePanel(cr, side, sw, 60, 694, {{40, 1030}, {50, 960}});
                ClothFill(cr, c[0], true);
                Stroke(cr, LineOf(c[0]), 4.5);
            }
            Circle(cr, kCX - 170, 860, 22);
            FillStroke(cr, a[1], LineOf(a[1]), 3);
            break;
        }
        case 10: {  // lacquered armour plates
            // A low collar band, so the neck shows between chin and armour.
            Cloth(cr, Neck::Crew, c[0], sw);
            cairo_move_to(cr, kCX - kNeckHalf - 14, 690);
            cairo_curve_to(cr, kCX - 20, 716, kCX + 20, 716, kCX + kNeckHalf + 14, 690);
            Stroke(cr, c[2], 10);
            for (int row = 0; row < 4; ++row) {
                // Plates 50 high at 60 spacing leave 10 of the base cloth between rows. The last
                // one ends at 1020, above the hem.
                double y = 790 + row * 60;
                cairo_rectangle(cr, kCX - 186, y, 372, 50);
                FillStroke(cr, row % 2 ? c[0] : Darker(c[0], 0.85), c[2], 3);
                for (int i = 0; i < 7; ++i) {
                    Circle(cr, kCX - 162 + i * 54, y + 25, 5);
                    Fill(cr, c[2]);
                }
            }
            for (int side : {-1, 1}) {
                // Only the outer corners take sw, so the guard stretches over a wider shoulder
                // while its inner edge stays beside the plates.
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
                // The fronts stay 6 from the centre, leaving a narrow strip of shirt, and they end
                // at the seam, so the sleeves keep the shirt's colour. The buttons at kCX + 26
                // therefore lie on the right front.
                Polygon(cr, {{kCX + side * 50, 710},
                             {kCX + side * 200, 760},
                             {kCX + side * kSeamDX, 1030},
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
            // The front edge bends here and continues straight down to the hem, as one glowing
            // line.
            cairo_line_to(cr, kCX + 50, 1030);
            GlowStroke(cr, c[1], 7);
            cairo_move_to(cr, kCX + 60, 690);
            cairo_line_to(cr, kCX - 10, 810);
            GlowStroke(cr, c[1], 6);
            // A fixed seed without the look's index, unlike the kimono's: the placing of the
            // embers does not depend on the look, only their colours do.
            Rng r("embers");
            for (int i = 0; i < 16; ++i) {
                Circle(cr, kCX + r.Uniform(-180, 180), r.Uniform(780, 1010), r.Uniform(3, 7));
                Fill(cr, WithAlpha(i % 2 ? c[1] : a[1], 0.85));
            }
            break;
        }
        case 13: {  // gothic dress with ruffles
            // The cloth colour is kept only if it is dark, with channels averaging under 0.4.
            // White sums to 3 and is replaced by 0x2E2A36, so the white ruffles keep their
            // contrast.
            Cloth(cr, Neck::Crew, c[0].r + c[0].g + c[0].b < 1.2 ? c[0] : Hex(0x2E2A36), sw);
            for (int i = 0; i < 9; ++i) {
                double x = kCX - 120 + i * 30;
                // The middle ruffle is at 712 and the outer ones drop to 736, 6 per step.
                Circle(cr, x, 712 + std::abs(i - 4) * 6, 20);
                FillStroke(cr, kWhite, Hex(0xB0A8B8), 2.5);
            }
            Bow(cr, kCX, 760, 0.8, c[1]);
            for (int i = 0; i < 13; ++i) {
                Circle(cr, kCX - 180 + i * 30, 1014, 14);
                FillStroke(cr, kWhite, Hex(0xB0A8B8), 2);
            }
            break;
        }
        case 14: {  // sports jersey
            Cloth(cr, Neck::Vee, c[2], sw);
            for (int side : {-1, 1}) {
                // Starts at the same point as the seam Cloth has drawn, so the broad white stripe
                // covers it.
                cairo_move_to(cr, kCX + side * (kSeamDX + 16), 764);
                cairo_line_to(cr, kCX + side * (kSeamDX - 4), 1024);
            }
            Stroke(cr, kWhite, 14);
            // The number comes from the look: index 0 gives 7 and index 3 gives 10.
            Text(cr, std::to_string(7 + k.index), kCX, 900, 120, kWhite, true, &c[1], 8);
            break;
        }
        case 15: {  // cardigan over a blouse
            Cloth(cr, Neck::Crew, kWhite, sw);
            Bow(cr, kCX, 722, 0.6, c[2]);
            for (int side : {-1, 1}) {
                SidePanel(cr, side, sw, 62, 700, {{56, 1030}, {40, 780}});
                ClothFill(cr, c[3], true);
                Stroke(cr, LineOf(c[3]), 4.5);
            }
            for (int i = 0; i < 4; ++i) {
                // Placed 52 from the centre, on the front edge of the viewer's left panel, which
                // lies between 40 and 56 out along this height.
                Circle(cr, kCX - 52, 820 + i * 56, 8);
                FillStroke(cr, a[1], LineOf(a[1]), 2.5);
            }
            break;
        }
        default: {  // starlight gown (mystery box)
            // Uses TorsoPath directly and not Cloth, because the gown has its own vertical
            // gradient and no seams or folds.
            TorsoPath(cr, Neck::Wide, sw);
            FillLinear(cr, 0, 760, 0, 1024, {{0, Hex(0x3A3A8A)}, {1, Hex(0x8A4AC8)}}, true);
            Stroke(cr, kGoldLine, 5);
            Rng r("gown");
            for (int i = 0; i < 26; ++i) {
                Sparkle(cr, kCX + r.Uniform(-180, 180), r.Uniform(800, 1010), r.Uniform(6, 14));
                Fill(cr, WithAlpha(kWhite, r.Uniform(0.6, 1)));
            }
            // The gold trim follows the Wide neckline, whose ends are 150 out at 760, and is
            // painted after the sparkles so that none lies over it.
            cairo_move_to(cr, kCX - 150, 762);
            cairo_curve_to(cr, kCX - 60, 790, kCX + 60, 790, kCX + 150, 762);
            Stroke(cr, kGold, 8);
            break;
        }
    }
}

}  // namespace artgen::wear
