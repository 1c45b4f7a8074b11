// Necklaces, earrings and chokers.
#include <cmath>

#include "tools/artgen/Wear.h"

namespace artgen::wear {
using namespace geo;

// ------------------------------------------------------------ necklaces ---
namespace {

// Draws the cord from two fixed points beside the neck, 58 either side of kCX at y 680, down to
// its lowest point at bottom. The pendant is left to the caller, who paints it afterwards so that
// it covers the chain there.
void Chain(cairo_t* cr, double bottom, const Rgba& c, double w = 4) {
    // A lambda, because stroking uses the path up and a pale chain needs the same path twice.
    auto path = [&] {
        cairo_move_to(cr, kCX - 58, 680);
        // The last control point is at the same height as the end point, so the curve arrives
        // level and the two halves meet without a kink.
        cairo_curve_to(cr, kCX - 60, bottom - 30, kCX - 30, bottom, kCX, bottom);
        cairo_curve_to(cr, kCX + 30, bottom, kCX + 60, bottom - 30, kCX + 58, 680);
    };
    // A pale chain (silver) gets a darker edge, or it vanishes on light cloth and skin.
    if (c.r + c.g + c.b > 2.4) {
        // The sum test equals an average above 0.8 per channel. The brown cord 0x8A5A3A sums to
        // about 1.12 and gets no edge. The under-stroke is 3 wider, which leaves 1.5 showing on
        // either side of the chain.
        path();
        Stroke(cr, kSilverLine, w + 3);
    }
    path();
    Stroke(cr, c, w);
}

}  // namespace

void DrawNecklace(cairo_t* cr, const Look& k, int style) {
    const auto& a = k.accent;
    // Reference height for the pendants. Most chains are given py - 10, so they bottom out at 770
    // and the pendant shapes start close to that. Moving py shifts chain and pendant together,
    // while the ends at 680 stay put.
    double py = 780;
    // Style 10 has no case of its own and therefore draws the crown pendant, as does any other
    // unlisted number.
    switch (style) {
        case 0:
            Chain(cr, py - 10, kGold);
            Heart(cr, kCX, py + 14, 42);
            FillStroke(cr, a[0], LineOf(a[0]), 3);
            break;
        case 1:
            for (int i = 0; i <= 16; ++i) {
                // The divisor is a double, since an integer division would give 0 for every pearl
                // but the last. Including i = 16 puts a pearl on both ends of the curve.
                double t = i / 16.0;
                // The curve starts and ends where Chain does, but it does not touch its control
                // points: with those at 750, the middle pearl sits at 0.25 * 680 + 0.75 * 750 =
                // 732.5.
                Pt p = Bez({kCX - 58, 680}, {kCX - 60, py - 30}, {kCX + 60, py - 30},
                           {kCX + 58, 680}, t);
                Circle(cr, p.x, p.y, 9);
                // The highlight is set from the pearl's own centre, a little up and to the left,
                // so every pearl is lit from the same side.
                FillRadial(cr, p.x - 2, p.y - 3, 0, 10, {{0, kWhite}, {1, Hex(0xD2C8DE)}}, true);
                Stroke(cr, Hex(0x9A8CAE), 2.5);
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
            // The long outer arc runs clockwise round the left side, and the arc_negative then
            // returns along a smaller circle shifted to the right. Cairo links the two with a
            // straight line and close_path adds the other, giving a crescent that opens to the
            // right. With cairo_arc for the second one, the path would not turn back.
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
            // Ring and stem are gathered in one path, so one FillStroke gives both the same
            // colours. The stem starts at py + 26, inside the ring's lower edge at py + 30, so
            // there is no gap.
            Circle(cr, kCX, py + 14, 16);
            cairo_rectangle(cr, kCX - 4, py + 26, 8, 34);
            FillStroke(cr, a[0], LineOf(a[0]), 3);
            break;
        case 7:
            for (int i = 0; i <= 14; ++i) {
                // Same curve idea as the pearls, with control points 10 lower, so the middle bead
                // is at 740. The colours cycle through the four accents.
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
                // Five petals at 72 degree steps, 14 from the centre with radius 12. They stop 2
                // short of the centre, and the disc of radius 8 painted last covers that hole.
                double ang = p * 2 * M_PI / 5;
                Ellipse(cr, kCX + std::cos(ang) * 14, py + 18 + std::sin(ang) * 14, 12, 12);
            }
            FillStroke(cr, a[3], LineOf(a[3]), 2.5);
            Circle(cr, kCX, py + 18, 8);
            Fill(cr, a[1]);
            break;
        case 11:  // two layered gold chains with a coin
            // The two chains bottom out at 746 and 790, far enough apart to read as layers. The
            // coin belongs to the lower one: its centre is at py + 30 with radius 18, so its top
            // edge just meets the chain.
            Chain(cr, py - 34, kGold, 3);
            Chain(cr, py + 10, kGold, 3.5);
            Circle(cr, kCX, py + 30, 18);
            FillStroke(cr, Hex(0xFFE07A), kGoldLine, 3);
            Star(cr, kCX, py + 30, 9, 4, 5);
            Fill(cr, kGoldLine);
            break;
        case 12:  // a cord with a seashell
            Chain(cr, py - 10, Hex(0x8A5A3A), 4);
            // These pink ribs go under the shell body, whose fill has alpha 0.9, so they show
            // through only faintly. The four darker ribs drawn over the body fan out between them:
            // tops at -26, -13, 0, 13 and 26 below, and at -21, -7, 7 and 21 above.
            for (int i = 0; i < 5; ++i) {
                cairo_move_to(cr, kCX, py + 48);
                cairo_line_to(cr, kCX - 26 + i * 13, py + 8);
            }
            Stroke(cr, Hex(0xE8A0A8), 3);
            cairo_new_sub_path(cr);
            cairo_move_to(cr, kCX, py + 50);
            cairo_curve_to(cr, kCX - 44, py + 30, kCX - 30, py - 6, kCX, py + 2);
            cairo_curve_to(cr, kCX + 30, py - 6, kCX + 44, py + 30, kCX, py + 50);
            cairo_close_path(cr);
            FillStroke(cr, Hex(0xFFE4E0, 0.9), Hex(0xC8707A), 3);
            for (int i = 0; i < 4; ++i) {
                cairo_move_to(cr, kCX, py + 48);
                cairo_line_to(cr, kCX - 21 + i * 14, py + 10);
            }
            Stroke(cr, Hex(0xC8707A), 2.5);
            break;
        default:  // crown pendant (mystery box)
            Chain(cr, py - 10, kGold, 5);
            // The middle point rises to py - 14, slightly above the chain's lowest point at py -
            // 10, so the crown overlaps the chain it hangs from.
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

// ------------------------------------------------------------- earrings ---
void DrawEarrings(cairo_t* cr, const Look& k, int style) {
    const auto& a = k.accent;
    // The chosen style is drawn once for each ear. Shapes are shifted to the ear but not mirrored
    // unless they use side themselves, so the moons open to the right on both ears.
    for (int side : {-1, 1}) {
        // The point the earring hangs from. The shapes below are placed relative to x and y, so
        // changing these two moves every style.
        double x = kCX + side * (kEarDX + 8), y = 514;
        switch (style) {
            case 0:
                Circle(cr, x, y + 26, 24);
                Stroke(cr, kGold, 6);
                break;
            case 1:
                Circle(cr, x, y + 2, 11);
                FillRadial(cr, x - 2, y - 1, 0, 12, {{0, kWhite}, {1, Hex(0xD2C8DE)}}, true);
                Stroke(cr, Hex(0x9A8CAE), 2.5);
                break;
            case 2:
                // Link first, ornament second: the link's lower end disappears under the star. The
                // other styles with a link follow the same order.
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
                // The transform lasts for this case only, so the second ear starts again from the
                // canvas coordinates.
                Saved keep(cr);
                cairo_translate(cr, x, y + 40);
                // Turning by side * 0.25 swings the lower tip towards the neck. On the right ear
                // the point (0, 34) moves about 8 to the left, and the left ear mirrors that.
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
                // Two stems in one path, separated by the second move_to. They end at y + 36 and y
                // + 38, inside the cherries painted next, so the stem ends do not show.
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
                // Radii of 16 and 12 over eight points give short, blunt teeth. The fill, outline
                // and hub all derive from the look's metal, so the earring follows a change of
                // metal.
                Star(cr, x, y + 24, 16, 12, 8);
                FillStroke(cr, k.metal, Darker(k.metal, 0.6), 2.5);
                Circle(cr, x, y + 24, 5);
                Fill(cr, Darker(k.metal, 0.6));
                break;
            case 10:  // a moon with a star beneath
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x, y + 16);
                Stroke(cr, kGold, 3);
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y + 34, 17, 0.7, 2 * M_PI - 0.7);
                cairo_arc_negative(cr, x + 9, y + 30, 14, 2 * M_PI - 1.1, 1.1);
                cairo_close_path(cr);
                FillStroke(cr, Hex(0xFFE9A0), kGoldLine, 2.5);
                // The star's top point is at y + 55 and the moon's lower edge at y + 51, which
                // leaves a small gap between them.
                Star(cr, x - 2, y + 66, 11, 5, 5);
                FillStroke(cr, a[2], LineOf(a[2]), 2);
                break;
            case 11:  // a big hoop threaded with beads
                // The same circle is stroked twice, 7 wide and then 4, leaving a darker rim of 1.5
                // on both edges, as Chain does for pale colours.
                Circle(cr, x, y + 36, 34);
                Stroke(cr, kSilverLine, 7);
                Circle(cr, x, y + 36, 34);
                Stroke(cr, kSilver, 4);
                for (int i = 0; i < 3; ++i) {
                    // Angles of 0.3, 0.5 and 0.7 pi lie on the lower half because y points down.
                    // Bead 1 hangs exactly at the bottom, at y + 70.
                    double ang = M_PI * (0.3 + i * 0.2);
                    Circle(cr, x + std::cos(ang) * 34, y + 36 + std::sin(ang) * 34, 7);
                    FillStroke(cr, a[i], LineOf(a[i]), 2);
                }
                break;
            default:
                cairo_new_sub_path(cr);
                cairo_move_to(cr, x, y + 60);
                cairo_curve_to(cr, x - 16, y + 40, x - 6, y + 20, x, y + 4);
                cairo_curve_to(cr, x + 6, y + 20, x + 16, y + 40, x, y + 60);
                cairo_close_path(cr);
                // No trailing true here: the drop has no outline, so the path is not needed after
                // the fill.
                FillLinear(cr, 0, y, 0, y + 60, {{0, Hex(0xFFD84A)}, {1, Hex(0xF05A2A)}});
                break;
        }
    }
}

// -------------------------------------------------------------- chokers ---
void DrawChoker(cairo_t* cr, const Look& k, int style) {
    const auto& a = k.accent;
    // Height of the band's middle at the sides of the neck. At the front, everything sits lower
    // because the band sags.
    double y = 672;
    // Builds a strip h high that overhangs the neck by 3 on both sides. Top and bottom edges have
    // control points 10 lower than their ends, so both dip 7.5 at the centre. With h = 18 the
    // strip spans 663 to 681 at the sides and 670.5 to 688.5 in front, which is why the charms
    // below use offsets larger than y + h / 2.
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
                // Seven rings, 14 apart, from -42 to 42, hang over the lower edge as a trim. They
                // come after the band so that they are not hidden by it.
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
            // The slit is drawn after the bell's outline, as its own short path.
            cairo_move_to(cr, kCX - 10, y + 30);
            cairo_line_to(cr, kCX + 10, y + 30);
            Stroke(cr, kGoldLine, 3);
            break;
        case 4:
            for (int i = 0; i < 9; ++i) {
                // The offset works out as 8 for the middle pearl and 6 for the end ones, so the
                // row dips slightly at the front. Pearls of radius 6.5 at 11 spacing overlap by 2,
                // and each covers the edge of its left neighbour.
                Circle(cr, kCX - 44 + i * 11, y + 4 + std::abs(i - 4) * -0.5 + 4, 6.5);
                FillRadial(cr, kCX - 46 + i * 11, y + 6, 0, 7, {{0, kWhite}, {1, Hex(0xD2C8DE)}},
                           true);
                Stroke(cr, Hex(0x9A8CAE), 2);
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
                // The spikes start inside the band and end at y + 22, below its lower edge. All
                // five collect in one path for the Fill after the loop.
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
                // No band here: links 12 wide set 10 apart overlap by 2 and are only stroked, so
                // the skin shows through them.
                Ellipse(cr, kCX - 45 + i * 10, y + 6, 6, 4);
                Stroke(cr, kGold, 2.5);
            }
            break;
        case 10:  // a lace band with a little bell
            band(kWhite, 20);
            for (int i = 0; i < 8; ++i) {
                // Starting a new sub-path for each scallop stops cairo from joining it to the one
                // before. The arc from 0 to pi is the lower half of the circle, and with radius 6
                // at 12 spacing the scallops touch end to end.
                cairo_new_sub_path(cr);
                cairo_arc(cr, kCX - 42 + i * 12, y + 12, 6, 0, M_PI);
            }
            Stroke(cr, Hex(0xB0A8C0), 2);
            Circle(cr, kCX, y + 26, 12);
            FillRadial(cr, kCX - 3, y + 22, 1, 12, {{0, Hex(0xFFF4B0)}, {1, kGold}}, true);
            Stroke(cr, kGoldLine, 2.5);
            break;
        case 11:  // a velvet ribbon with a heart charm
            band(a[2], 14);
            Heart(cr, kCX, y + 22, 24);
            FillStroke(cr, kSilver, kSilverLine, 2.5);
            break;
        default:
            band(a[1], 18);
            for (int i = 0; i < 4; ++i) {
                // The checks begin at -40, -18, 4 and 26 and are 10 wide, so 12 of the band's
                // colour shows between neighbours.
                cairo_rectangle(cr, kCX - 40 + i * 22, y - 8, 10, 18);
                Fill(cr, kWhite);
            }
            break;
    }
}

}  // namespace artgen::wear
