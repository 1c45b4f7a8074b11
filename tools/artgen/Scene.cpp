// Shared avatar content: neon stickers, stickers, backgrounds and bubbles.
#include <cmath>
#include <functional>

#include "tools/artgen/Art.h"
#include "tools/artgen/SceneMore.h"

namespace artgen {
using namespace geo;

// Draws the shared avatar art as cairo vector shapes: neon outlines, stickers, full-frame
// backgrounds and speech bubbles. DrawScenePart is the way in: it maps a slot to one of the Draw
// functions, and the style then picks a case there. Neon, flat and gradient styles wrap round by
// modulo, while stickers from style 12 and decor, patterns and bubbles from style 8 are handed to
// the DrawMore functions. Cases paint back to front, so their order decides what covers what, and
// a path is built first and then used up by a fill or stroke. Stickers and bubbles place their
// parts from the sizes that StickerSize and BubbleSize return, so the surface must match those;
// backgrounds use kFrame.
const Rgba kWhite = Hex(0xFFFFFF);

// Gives a shape the look of a cut-out sticker: shadow, white border, colour, then a thin line. The
// shape callback runs twice, once for the shadow and once for the body, so it must only add to the
// path and must not fill, stroke or depend on being called once. Widths are centred on the edge:
// the 20 wide white stroke reaches 10 outside, and the 5 wide line covers the first 2.5 of that,
// so 7.5 of white stays visible.
void DieCut(cairo_t* cr, const std::function<void()>& shape, const Rgba& fill, const Rgba& line) {
    {
        // The shift applies to the shadow alone and ends with this block. The path has to be used
        // up before then, because cairo does not keep the path as part of its saved state, and a
        // leftover one would join the body below.
        Saved keep(cr);
        cairo_translate(cr, 4, 6);
        shape();
        // Widens the shadow by 11, so with the shift of 4 and 6 it shows past the 10 wide white
        // border by 5 on the right and 7 at the bottom. On the left and top it reaches just 7 and
        // 5, which the border hides.
        StrokeKeep(cr, Hex(0x000000, 0.15), 22);
        Fill(cr, Hex(0x000000, 0.15));
    }
    shape();
    StrokeKeep(cr, kWhite, 20);
    // The fill has to come after the white stroke, since it covers the inner half of that stroke
    // and leaves only the outer half as a border.
    FillKeep(cr, fill);
    Stroke(cr, line, 5);
}

// Takes x and y as the centre of the left puff, not of the whole cloud. The shape runs from x - 40
// * s to x + 133 * s and from y - 70 * s to y + 40 * s, so at 680, 260 with s 0.7 it spans about
// 652 to 773 across. All parts share one fill, so they read as one body without seams.
void Cloud(cairo_t* cr, double x, double y, double s, const Rgba& c) {
    Circle(cr, x, y, 40 * s);
    Circle(cr, x + 45 * s, y - 20 * s, 50 * s);
    Circle(cr, x + 95 * s, y, 38 * s);
    RoundRect(cr, x - 30 * s, y, 160 * s, 36 * s, 18 * s);
    Fill(cr, c);
}

// The foot of the trunk is at y + 100 * s and the crown reaches up to y - 120 * s, so y lies
// inside the crown. To stand a tree on something, work back from the foot: the park tree at y 640
// with s 1.2 ends at 760. The trunk is painted first so that the crown hides its top.
void Tree(cairo_t* cr, double x, double y, double s, const Rgba& leaf) {
    cairo_rectangle(cr, x - 12 * s, y - 10 * s, 24 * s, 110 * s);
    Fill(cr, Hex(0x9A6A4A));
    Circle(cr, x, y - 50 * s, 70 * s);
    Circle(cr, x - 50 * s, y, 50 * s);
    Circle(cr, x + 50 * s, y, 50 * s);
    // The gradient centre sits up and left of the crown's middle, which puts the lighter colour
    // there like a highlight. Its radius of 140 * s spreads the shading over all three circles.
    FillRadial(cr, x - 20 * s, y - 60 * s, 10 * s, 140 * s, {{0, Lighter(leaf, 0.3)}, {1, leaf}});
}

namespace {

// ------------------------------------------------------------------ neon ---
void DrawNeon(cairo_t* cr, int style) {
    static const uint32_t col[12] = {0xFF4FA8, 0xFFE45A, 0x4AE8FF, 0xB07AFF, 0xFF6AD0, 0xFFD24A,
                                     0x6AFFB8, 0xFFFFFF, 0x7AB8FF, 0xFFB84A, 0xFF7AE0, 0x5AF0D8};
    Rgba c = Hex(col[style % 12]);
    switch (style % 12) {
        case 0:
            Heart(cr, 170, 200, 150);
            GlowStroke(cr, c, 7);
            Heart(cr, 860, 260, 110);
            GlowStroke(cr, c, 6);
            Heart(cr, 880, 640, 70);
            GlowStroke(cr, c, 5);
            Heart(cr, 140, 560, 60);
            GlowStroke(cr, c, 5);
            break;
        case 1:
            Ellipse(cr, kCX, 110, 150, 38);
            GlowStroke(cr, c, 9);
            break;
        case 2:
            for (Pt p : {Pt{150, 180}, Pt{880, 150}, Pt{120, 620}, Pt{900, 560}, Pt{800, 380}}) {
                Star(cr, p.x, p.y, 54, 24, 5, 0.2);
                GlowStroke(cr, c, 6);
            }
            break;
        case 3:
            // Multiplying each x offset by side turns the same points into a mirrored pair about
            // kCX, so one edit to a number changes both bolts alike.
            for (int side : {-1, 1}) {
                double x = kCX + side * 380;
                Polygon(cr, {{x - side * 10, 160},
                             {x + side * 50, 160},
                             {x + side * 10, 300},
                             {x + side * 60, 300},
                             {x - side * 40, 500},
                             {x, 340},
                             {x - side * 40, 340}});
                GlowStroke(cr, c, 6);
            }
            break;
        case 4:
            for (int side : {-1, 1}) {
                double x = kCX + side * 150;
                Polygon(cr, {{x - side * 70, 170}, {x + side * 20, 10}, {x + side * 90, 160}});
                GlowStroke(cr, c, 7);
            }
            break;
        case 5:
            Polygon(cr, {{kCX - 130, 140},
                         {kCX - 150, 30},
                         {kCX - 70, 90},
                         {kCX, 10},
                         {kCX + 70, 90},
                         {kCX + 150, 30},
                         {kCX + 130, 140}});
            GlowStroke(cr, c, 7);
            break;
        case 6:
            for (Pt p : {Pt{160, 240}, Pt{860, 200}, Pt{880, 600}}) {
                Ellipse(cr, p.x, p.y + 70, 26, 20);
                // The stem starts at the right end of the note head, whose x radius is also 26.
                // Change one and the other must follow, or the stem comes loose.
                cairo_move_to(cr, p.x + 26, p.y + 70);
                cairo_line_to(cr, p.x + 26, p.y - 20);
                cairo_line_to(cr, p.x + 70, p.y);
                GlowStroke(cr, c, 6);
            }
            break;
        case 8:  // butterflies
            for (Pt p : {Pt{170, 220}, Pt{860, 300}}) {
                for (int side : {-1, 1}) {
                    Ellipse(cr, p.x + side * 38, p.y - 22, 36, 30);
                    GlowStroke(cr, c, 5);
                    Ellipse(cr, p.x + side * 28, p.y + 28, 24, 22);
                    GlowStroke(cr, c, 5);
                }
                cairo_move_to(cr, p.x, p.y - 40);
                cairo_line_to(cr, p.x, p.y + 40);
                GlowStroke(cr, c, 5);
            }
            break;
        case 9:  // a crescent moon and two stars
            cairo_new_sub_path(cr);
            // The outer arc runs the long way round through the left side, and the inner one runs
            // back the same way round a circle shifted right, so the two enclose a crescent. It is
            // thickest at the left, from x 90 to 152. cairo joins the ends of the arcs with a
            // short line, and closing the path joins the other tip.
            cairo_arc(cr, 180, 200, 90, 0.9, 2 * M_PI - 0.9);
            cairo_arc_negative(cr, 226, 176, 74, 2 * M_PI - 1.3, 1.3);
            cairo_close_path(cr);
            GlowStroke(cr, c, 7);
            for (Pt p : {Pt{860, 180}, Pt{900, 400}}) {
                Star(cr, p.x, p.y, 40, 18, 5, 0.2);
                GlowStroke(cr, c, 5);
            }
            break;
        case 10:  // a ribbon bow over the head
            for (int side : {-1, 1}) {
                // Each loop leaves the knot at kCX, 80 and returns to it, with the control points
                // pulling it outward. The knot is drawn last, over the point where both loops
                // meet.
                cairo_new_sub_path(cr);
                cairo_move_to(cr, kCX, 80);
                cairo_curve_to(cr, kCX + side * 60, 10, kCX + side * 150, 20, kCX + side * 140, 80);
                cairo_curve_to(cr, kCX + side * 150, 140, kCX + side * 60, 150, kCX, 80);
                cairo_close_path(cr);
                GlowStroke(cr, c, 7);
            }
            Circle(cr, kCX, 80, 18);
            GlowStroke(cr, c, 6);
            break;
        case 11:  // flowers in two corners
            for (Pt p : {Pt{160, 200}, Pt{870, 620}}) {
                for (int i = 0; i < 5; ++i) {
                    // Starts at the top, as minus a quarter turn points up when y grows downward,
                    // and steps 72 degrees. Neighbouring petal centres are about 42 apart with
                    // radius 24, so the petals overlap slightly.
                    double a = i * 2 * M_PI / 5 - M_PI / 2;
                    Circle(cr, p.x + std::cos(a) * 36, p.y + std::sin(a) * 36, 24);
                }
                GlowStroke(cr, c, 5);
                Circle(cr, p.x, p.y, 12);
                GlowStroke(cr, Hex(0xFFE45A), 5);
            }
            break;
        default:
            for (Pt p : {Pt{110, 110}, Pt{914, 110}, Pt{110, 914}, Pt{914, 914}, Pt{200, 420},
                         Pt{830, 470}}) {
                Sparkle(cr, p.x, p.y, 60);
                GlowStroke(cr, (int(p.x) + int(p.y)) % 3 ? Hex(0xFFD24A) : Hex(0x4AE8FF), 6);
            }
            break;
    }
}

// -------------------------------------------------------------- stickers ---
void DrawSticker(cairo_t* cr, int style) {
    if (style >= 12) return DrawMoreSticker(cr, style);
    int w, h;
    // Must come before cx and cy are worked out: style 8 is 320 by 220 and its centre is 160, 110,
    // while the other styles centre on 120, 120.
    StickerSize(style, w, h);
    double cx = w / 2.0, cy = h / 2.0;
    switch (style % 12) {
        case 0:
            DieCut(
                cr, [&] { Heart(cr, cx, cy, w * 0.7); }, Hex(0xFF5F9E), Hex(0xC02A6A));
            Ellipse(cr, cx - 34, cy - 30, 20, 12);
            Fill(cr, Hex(0xFFFFFF, 0.7));
            break;
        case 1:
            DieCut(
                cr, [&] { Star(cr, cx, cy + 6, w * 0.38, w * 0.17, 5); }, Hex(0xFFD84A),
                Hex(0xD0902A));
            break;
        case 2:
            DieCut(
                cr,
                [&] {
                    Sparkle(cr, cx - 20, cy + 10, 60);
                    Sparkle(cr, cx + 50, cy - 40, 34);
                    Sparkle(cr, cx + 50, cy + 56, 22);
                },
                Hex(0xFFF2A0), Hex(0xE0B040));
            break;
        case 3:
            DieCut(
                cr,
                [&] {
                    Ellipse(cr, cx, cy + 14, 76, 64);
                    Polygon(cr, {{cx - 70, cy - 10}, {cx - 60, cy - 84}, {cx - 20, cy - 40}});
                    Polygon(cr, {{cx + 70, cy - 10}, {cx + 60, cy - 84}, {cx + 20, cy - 40}});
                },
                Hex(0xFFC27A), Hex(0xB0703A));
            for (int s : {-1, 1}) {
                Ellipse(cr, cx + s * 28, cy + 8, 8, 11);
                Fill(cr, Hex(0x3A2A2A));
            }
            cairo_move_to(cr, cx - 12, cy + 34);
            cairo_curve_to(cr, cx - 6, cy + 42, cx, cy + 40, cx, cy + 34);
            cairo_curve_to(cr, cx, cy + 40, cx + 6, cy + 42, cx + 12, cy + 34);
            Stroke(cr, Hex(0x3A2A2A), 3.5);
            break;
        case 4:
            DieCut(
                cr,
                [&] {
                    for (int p = 0; p < 5; ++p) {
                        double a = p * 2 * M_PI / 5 - M_PI / 2;
                        Circle(cr, cx + std::cos(a) * 42, cy + std::sin(a) * 42, 36);
                    }
                },
                Hex(0xFF9ACB), Hex(0xC04A80));
            Circle(cr, cx, cy, 26);
            Fill(cr, Hex(0xFFE07A));
            break;
        case 5:
            DieCut(
                cr,
                [&] {
                    Ellipse(cr, cx - 30, cy + 50, 34, 26);
                    cairo_rectangle(cr, cx - 2, cy - 70, 14, 120);
                    Polygon(cr, {{cx + 12, cy - 70},
                                 {cx + 70, cy - 44},
                                 {cx + 70, cy - 14},
                                 {cx + 12, cy - 40}});
                },
                Hex(0x7A8AFF), Hex(0x3A4AB0));
            break;
        case 6:
            DieCut(
                cr,
                [&] {
                    Polygon(cr, {{cx - 80, cy + 50},
                                 {cx - 90, cy - 50},
                                 {cx - 40, cy - 6},
                                 {cx, cy - 70},
                                 {cx + 40, cy - 6},
                                 {cx + 90, cy - 50},
                                 {cx + 80, cy + 50}});
                },
                Hex(0xFFD24A), Hex(0xB0802A));
            for (int i = 0; i < 3; ++i) {
                Circle(cr, cx - 40 + i * 40, cy + 24, 10);
                Fill(cr, i == 1 ? Hex(0xE0405A) : Hex(0x4AA8F0));
            }
            break;
        case 7:
            DieCut(
                cr,
                [&] {
                    Polygon(cr, {{cx + 10, cy - 90},
                                 {cx - 50, cy + 10},
                                 {cx - 6, cy + 10},
                                 {cx - 24, cy + 90},
                                 {cx + 50, cy - 14},
                                 {cx + 6, cy - 14}});
                },
                Hex(0xFFE45A), Hex(0xC09020));
            break;
        case 8: {
            static const uint32_t rb[6] = {0xFF6A6A, 0xFFB04A, 0xFFE45A,
                                           0x6AD86A, 0x5AB8FF, 0xA07AF0};
            {
                // The rainbow makes its border by hand because its bands have six colours and
                // DieCut takes one. A 90 wide white stroke at radius 110 covers radii 65 to 155,
                // and the bands painted over it end at 136, which leaves a white rim of 19
                // outside.
                Saved keep(cr);
                cairo_new_path(cr);
                cairo_arc(cr, cx, cy + 50, 110, M_PI, 2 * M_PI);
                StrokeKeep(cr, kWhite, 90);
                // StrokeKeep leaves the arc in place and leaving the block would not remove it, so
                // the path is emptied here.
                cairo_new_path(cr);
            }
            for (int i = 0; i < 6; ++i) {
                cairo_new_path(cr);
                // Each band is 12 wide and each radius is 12 less than the last, from 130 down to
                // 70, so the bands touch without gaps. Changing one 12 without the other opens
                // gaps or hides colour.
                cairo_arc(cr, cx, cy + 50, 130 - i * 12, M_PI, 2 * M_PI);
                Stroke(cr, Hex(rb[i]), 12);
            }
            // The small clouds come after the bands so that they cover the flat ends of the arcs.
            for (int s : {-1, 1}) {
                Circle(cr, cx + s * 100, cy + 56, 28);
                Circle(cr, cx + s * 70, cy + 62, 24);
                FillStroke(cr, kWhite, Hex(0xB8C8E0), 3);
            }
            break;
        }
        case 9:
            DieCut(
                cr,
                [&] {
                    Circle(cr, cx - 40, cy + 10, 44);
                    Circle(cr, cx + 10, cy - 20, 56);
                    Circle(cr, cx + 56, cy + 16, 40);
                    RoundRect(cr, cx - 84, cy + 10, 180, 50, 25);
                },
                Hex(0xEAF4FF), Hex(0x7A9ACB));
            break;
        case 10:
            DieCut(
                cr,
                [&] {
                    cairo_new_sub_path(cr);
                    cairo_move_to(cr, cx, cy + 80);
                    cairo_curve_to(cr, cx - 90, cy + 20, cx - 80, cy - 60, cx, cy - 50);
                    cairo_curve_to(cr, cx + 80, cy - 60, cx + 90, cy + 20, cx, cy + 80);
                    cairo_close_path(cr);
                },
                Hex(0xF03A4A), Hex(0xA01A2A));
            // The leaves need a colour of their own, so they are painted on top of the finished
            // body and get neither white border nor shadow.
            Polygon(cr, {{cx - 30, cy - 60},
                         {cx, cy - 40},
                         {cx + 30, cy - 60},
                         {cx + 10, cy - 80},
                         {cx - 10, cy - 80}});
            Fill(cr, Hex(0x5AB84A));
            for (int i = 0; i < 8; ++i) {
                // Lays the seeds out in rows of three by remainder and quotient. With 8 seeds the
                // last row has two: i = 7 gives column 1, row 2, which is cx, cy + 46.
                Ellipse(cr, cx - 30 + (i % 3) * 30, cy - 10 + (i / 3) * 28, 3, 5);
                Fill(cr, Hex(0xFFF2A0));
            }
            break;
        default:
            DieCut(
                cr,
                [&] {
                    Ellipse(cr, cx, cy + 24, 70, 60);
                    Ellipse(cr, cx - 30, cy - 60, 18, 50);
                    Ellipse(cr, cx + 30, cy - 60, 18, 50);
                },
                kWhite, Hex(0xB8A8C0));
            for (int s : {-1, 1}) {
                Ellipse(cr, cx + s * 24, cy + 16, 7, 9);
                Fill(cr, Hex(0x3A2A3A));
                Ellipse(cr, cx + s * 40, cy + 40, 12, 7);
                Fill(cr, Hex(0xFFA0C0, 0.7));
            }
            break;
    }
}

// ------------------------------------------------------------ backgrounds ---
void DrawDecor(cairo_t* cr, int style) {
    if (style >= 8) return DrawMoreDecor(cr, style);
    const double F = kFrame;
    // The key holds only the style, so each scene has a generator of its own. Values are taken in
    // drawing order, so adding or removing a call to r inside a case changes whatever that case
    // draws afterwards.
    Rng r("decor" + std::to_string(style));
    switch (style % 8) {
        case 0: {  // bedroom
            cairo_rectangle(cr, 0, 0, F, F);
            FillLinear(cr, 0, 0, 0, F, {{0, Hex(0xFBE4EE)}, {1, Hex(0xF4D0E2)}});
            for (int i = 0; i < 12; ++i) {
                cairo_rectangle(cr, i * 90, 0, 40, 760);
                Fill(cr, Hex(0xFFFFFF, 0.3));
            }
            cairo_rectangle(cr, 0, 760, F, F - 760);
            FillLinear(cr, 0, 760, 0, F, {{0, Hex(0xD8B090)}, {1, Hex(0xB88A6A)}});
            RoundRect(cr, 620, 120, 300, 320, 20);
            FillStroke(cr, Hex(0xBFE4FF), kWhite, 18);
            Cloud(cr, 680, 260, 0.7, kWhite);
            // The window bars go on after the cloud, so the cloud appears to be outside. They
            // cross at 770, 280, the middle of the 300 by 320 pane.
            cairo_move_to(cr, 770, 120);
            cairo_line_to(cr, 770, 440);
            cairo_move_to(cr, 620, 280);
            cairo_line_to(cr, 920, 280);
            Stroke(cr, kWhite, 12);
            // s is 0 for the left curtain and 1 for the right, and each choice of sign makes the
            // curtain spread away from the window.
            for (int s : {0, 1}) {
                double x = s ? 900 : 600;
                cairo_move_to(cr, x, 100);
                cairo_curve_to(cr, x + (s ? 40 : -40), 250, x + (s ? 10 : -10), 400,
                               x + (s ? 50 : -50), 470);
                cairo_line_to(cr, x + (s ? 80 : -80), 470);
                cairo_line_to(cr, x + (s ? 80 : -80), 100);
                cairo_close_path(cr);
                Fill(cr, Hex(0xF2A8C4));
            }
            cairo_rectangle(cr, 60, 300, 280, 18);
            Fill(cr, Hex(0xC89070));
            for (int i = 0; i < 5; ++i) {
                // Books end at 220 + 80 = 300, exactly on top of the shelf plank, and the green
                // ball at 270 with radius 30 rests on the same height. Move the plank and these
                // numbers must move too.
                RoundRect(cr, 80 + i * 44, 220, 34, 80, 6);
                Fill(cr, Hex(i % 2 ? 0xA8C8F0 : 0xF8C87A));
            }
            Circle(cr, 300, 270, 30);
            Fill(cr, Hex(0x8AD08A));
            break;
        }
        case 1: {  // park
            cairo_rectangle(cr, 0, 0, F, F);
            FillLinear(cr, 0, 0, 0, F,
                       {{0, Hex(0x8ED0FF)}, {0.6, Hex(0xDDF2FF)}, {1, Hex(0xDDF2FF)}});
            Cloud(cr, 120, 160, 1.0, kWhite);
            Cloud(cr, 700, 110, 0.8, kWhite);
            Ellipse(cr, 250, 900, 520, 240);
            Fill(cr, Hex(0x8ED88A));
            Ellipse(cr, 820, 920, 500, 220);
            Fill(cr, Hex(0x7ACB76));
            // The trees follow the hills so that they stand in front of them. Both trunks end at y
            // 760, well below the hill tops at 660 and 700, so no foot hangs in the air.
            Tree(cr, 130, 640, 1.2, Hex(0x5AB860));
            Tree(cr, 900, 620, 1.4, Hex(0x4CA85A));
            for (int i = 0; i < 30; ++i) {
                Circle(cr, r.Uniform(0, F), r.Uniform(820, F), 6);
                Fill(cr, Hex(i % 2 ? 0xFFFFFF : 0xFFE07A));
            }
            break;
        }
        case 2: {  // night sky
            cairo_rectangle(cr, 0, 0, F, F);
            FillLinear(cr, 0, 0, 0, F,
                       {{0, Hex(0x1E2250)}, {0.7, Hex(0x4A3A80)}, {1, Hex(0x7A5AA0)}});
            for (int i = 0; i < 60; ++i) {
                Circle(cr, r.Uniform(0, F), r.Uniform(0, 760), r.Uniform(1.5, 4));
                Fill(cr, Hex(0xFFFFFF, r.Uniform(0.5, 1)));
            }
            for (int i = 0; i < 5; ++i) {
                Sparkle(cr, r.Uniform(40, F - 40), r.Uniform(40, 600), r.Uniform(10, 20));
                Fill(cr, Hex(0xFFF6C8));
            }
            Circle(cr, 820, 180, 80);
            Fill(cr, Hex(0xFFF4C0));
            // Cuts the moon to a crescent by painting a second disc in about the colour the sky
            // gradient has at that height. A change to the gradient needs a matching change here,
            // or the disc shows up as a spot.
            Circle(cr, 860, 160, 70);
            Fill(cr, Hex(0x2A2C5E));
            for (int i = 0; i < 12; ++i) {
                double x = i * 90 - 20, hgt = r.Uniform(120, 300);
                cairo_rectangle(cr, x, F - hgt, 84, hgt);
                Fill(cr, Hex(0x161838));
                for (int wy = 0; wy < 6; ++wy)
                    if (r.Int(0, 3) == 0) {
                        // Windows are placed down from the roof without checking the building's
                        // height. A building 120 high has room for rows 0 to 2 only, as row 3
                        // starts 140 below the roof; that is under the lower edge of the frame, so
                        // it does not appear.
                        cairo_rectangle(cr, x + 16 + (wy % 2) * 30, F - hgt + 20 + wy * 40, 16, 18);
                        Fill(cr, Hex(0xFFE07A, 0.8));
                    }
            }
            break;
        }
        case 3: {  // beach
            cairo_rectangle(cr, 0, 0, F, 600);
            FillLinear(cr, 0, 0, 0, 600, {{0, Hex(0x6AC8FF)}, {1, Hex(0xCFF0FF)}});
            Circle(cr, 800, 180, 70);
            Fill(cr, Hex(0xFFE45A));
            cairo_rectangle(cr, 0, 560, F, 200);
            FillLinear(cr, 0, 560, 0, 760, {{0, Hex(0x2AA8D8)}, {1, Hex(0x7AD8E8)}});
            // All eight wave marks are collected in one path and stroked once, so the translucent
            // white does not build up where two of them cross.
            for (int i = 0; i < 8; ++i) {
                cairo_move_to(cr, r.Uniform(0, F), r.Uniform(600, 740));
                cairo_rel_line_to(cr, 60, 0);
            }
            Stroke(cr, Hex(0xFFFFFF, 0.7), 5);
            cairo_move_to(cr, 0, 760);
            // The shoreline stays at or above 760, where the sea rectangle ends, so no unpainted
            // strip can open between water and sand. This case has no full-frame base, so the sky,
            // sea and sand must meet by themselves.
            cairo_curve_to(cr, 300, 720, 700, 780, F, 740);
            cairo_line_to(cr, F, F);
            cairo_line_to(cr, 0, F);
            cairo_close_path(cr);
            Fill(cr, Hex(0xFBE2B0));
            Cloud(cr, 100, 160, 0.8, kWhite);
            for (int i = 0; i < 4; ++i) {
                Star(cr, r.Uniform(60, 960), r.Uniform(850, 990), 18, 8, 5);
                Fill(cr, Hex(0xFF9A7A));
            }
            break;
        }
        case 4: {  // cherry blossoms
            cairo_rectangle(cr, 0, 0, F, F);
            FillLinear(cr, 0, 0, 0, F, {{0, Hex(0xFFE6F0)}, {1, Hex(0xFFF6F0)}});
            cairo_rectangle(cr, 0, 860, F, 164);
            Fill(cr, Hex(0xE8D8D0));
            Tree(cr, 120, 520, 1.8, Hex(0xFFB8D2));
            Tree(cr, 920, 480, 1.6, Hex(0xFFA8C8));
            for (int i = 0; i < 40; ++i) {
                // Saved is inside the loop so that each petal starts from the untouched
                // coordinates. Without it the shifts and turns would add up and carry the petals
                // off the frame.
                Saved keep(cr);
                cairo_translate(cr, r.Uniform(0, F), r.Uniform(0, F));
                cairo_rotate(cr, r.Uniform(0, 6.28));
                Ellipse(cr, 0, 0, 12, 7);
                Fill(cr, Hex(0xFF9ABF, 0.85));
            }
            break;
        }
        case 5: {  // classroom
            cairo_rectangle(cr, 0, 0, F, F);
            Fill(cr, Hex(0xF6EEDC));
            RoundRect(cr, 80, 140, 864, 420, 16);
            FillStroke(cr, Hex(0x3A6A50), Hex(0xB8884A), 22);
            Text(cr, "A + B = ?", 300, 260, 60, Hex(0xFFFFFF, 0.8), false);
            Star(cr, 760, 300, 50, 22, 5);
            Stroke(cr, Hex(0xFFFFFF, 0.8), 5);
            cairo_rectangle(cr, 0, 800, F, 224);
            Fill(cr, Hex(0xC8A070));
            for (int i = 0; i < 8; ++i) {
                cairo_move_to(cr, i * 140, 800);
                cairo_line_to(cr, i * 140 - 60, F);
            }
            Stroke(cr, Hex(0xA88050), 4);
            break;
        }
        case 6: {  // sunset city
            cairo_rectangle(cr, 0, 0, F, F);
            FillLinear(cr, 0, 0, 0, F,
                       {{0, Hex(0x6A4AA8)},
                        {0.45, Hex(0xF07A8A)},
                        {0.8, Hex(0xFFC07A)},
                        {1, Hex(0xFFE0A0)}});
            // The sun is painted before the buildings, whose roofs then cut across its lower part.
            Circle(cr, 512, 720, 160);
            Fill(cr, Hex(0xFFE8A0, 0.9));
            for (int i = 0; i < 14; ++i) {
                double x = i * 76 - 10, hgt = r.Uniform(160, 420);
                cairo_rectangle(cr, x, F - hgt, 70, hgt);
                Fill(cr, Hex(0x4A3A6A, 0.92));
                for (int wy = 0; wy < 8; ++wy)
                    if (r.Int(0, 2) == 0) {
                        cairo_rectangle(cr, x + 12 + (wy % 2) * 28, F - hgt + 20 + wy * 44, 14, 18);
                        Fill(cr, Hex(0xFFD88A, 0.85));
                    }
            }
            break;
        }
        default: {  // cafe
            cairo_rectangle(cr, 0, 0, F, F);
            FillLinear(cr, 0, 0, 0, F, {{0, Hex(0xF8E6D0)}, {1, Hex(0xEED2B4)}});
            for (int i = 0; i < 3; ++i) {
                double x = 200 + i * 312;
                cairo_move_to(cr, x, 0);
                cairo_line_to(cr, x, 160);
                Stroke(cr, Hex(0x6A4A3A), 4);
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, 200, 60, M_PI, 2 * M_PI);
                cairo_close_path(cr);
                Fill(cr, Hex(0x5A8A7A));
                Circle(cr, x, 206, 26);
                // The gradient runs out to 90 but the bulb's radius is 26, so only its first
                // quarter is seen: at the rim (26 - 4) / 86 gives about 0.26, leaving the colour
                // roughly 74 percent opaque.
                FillRadial(cr, x, 206, 4, 90, {{0, Hex(0xFFF2B0)}, {1, Hex(0xFFF2B0, 0)}});
            }
            cairo_rectangle(cr, 0, 780, F, 244);
            Fill(cr, Hex(0x9A6A4A));
            cairo_rectangle(cr, 0, 760, F, 30);
            Fill(cr, Hex(0x7A4A32));
            for (int i = 0; i < 4; ++i) {
                double x = 120 + i * 250;
                RoundRect(cr, x, 700, 60, 64, 10);
                FillStroke(cr, kWhite, Hex(0xC0A890), 4);
                Circle(cr, x + 66, 730, 16);
                Stroke(cr, Hex(0xC0A890), 6);
            }
            break;
        }
    }
}

// Flat and gradient backgrounds are tinted, so they stay white and grey.
void DrawFlat(cairo_t* cr, int style) {
    const double F = kFrame;
    cairo_rectangle(cr, 0, 0, F, F);
    Fill(cr, kWhite);
    Rng r("flat" + std::to_string(style));
    switch (style % 7) {
        case 0:
            break;
        case 1:
            cairo_rectangle(cr, 0, 0, F, F);
            // Clear up to 0.3 of the frame width from the centre, then darker towards the rim. The
            // middle of an edge, at 0.5, is about 44 percent along the ramp; a corner, at 0.707,
            // is about 90 percent.
            FillRadial(cr, F / 2, F / 2, F * 0.3, F * 0.75,
                       {{0, Hex(0xFFFFFF, 0)}, {1, Hex(0xC8C8C8, 0.9)}});
            break;
        case 2:
            for (int i = 0; i < 900; ++i) {
                Circle(cr, r.Uniform(0, F), r.Uniform(0, F), r.Uniform(1, 3));
                Fill(cr, Hex(0xD8D8D8, r.Uniform(0.3, 0.8)));
            }
            break;
        case 3:
            RoundRect(cr, 40, 40, F - 80, F - 80, 40);
            Stroke(cr, Hex(0xDADADA), 24);
            break;
        case 4:
            for (int i = 0; i < 16; ++i) {
                // Sixteen wedges step by an eighth of pi and are half that wide, so rays and gaps
                // are equal. Their length of F passes the farthest corner, which is about 0.78 F
                // from this centre, so no ray ends inside the frame.
                double a0 = i * M_PI / 8, a1 = a0 + M_PI / 16;
                cairo_move_to(cr, F / 2, F * 0.4);
                cairo_line_to(cr, F / 2 + std::cos(a0) * F, F * 0.4 + std::sin(a0) * F);
                cairo_line_to(cr, F / 2 + std::cos(a1) * F, F * 0.4 + std::sin(a1) * F);
                cairo_close_path(cr);
            }
            Fill(cr, Hex(0xEBEBEB));
            break;
        case 5:
            for (int i = 0; i < 26; ++i) {
                double t = 40 + i * 36.6;
                for (Pt p : {Pt{t, 40}, Pt{t, F - 40}, Pt{40, t}, Pt{F - 40, t}})
                    Circle(cr, p.x, p.y, 8);
            }
            Fill(cr, Hex(0xD0D0D0));
            break;
        default:
            for (int i = 0; i < 26; ++i) {
                Circle(cr, r.Uniform(0, F), r.Uniform(0, F), r.Uniform(30, 110));
                Fill(cr, Hex(0xD8D8D8, r.Uniform(0.25, 0.55)));
            }
            break;
    }
}

void DrawGradient(cairo_t* cr, int style) {
    const double F = kFrame;
    const Rgba a = kWhite, b = Hex(0xB4B4B4);
    // This rectangle is the path that the first fill of each case uses, so a new case must fill it
    // before it adds shapes of its own.
    cairo_rectangle(cr, 0, 0, F, F);
    switch (style % 7) {
        case 0:
            FillLinear(cr, 0, 0, 0, F, {{0, a}, {1, b}});
            break;
        case 1:
            FillRadial(cr, F / 2, F * 0.42, 40, F * 0.8, {{0, a}, {1, b}});
            break;
        case 2:
            FillLinear(cr, 0, 0, F, F, {{0, a}, {1, b}});
            break;
        case 3:
            FillLinear(cr, 0, 0, 0, F, {{0, b}, {0.5, a}, {1, a}});
            break;
        case 4:
            // White reaches its peak at 0.55 and drops to light grey by 0.62, a short step that
            // looks like a horizon between a wall and a floor.
            FillLinear(cr, 0, 0, 0, F, {{0, b}, {0.55, a}, {0.62, Hex(0xE0E0E0)}, {1, b}});
            break;
        case 5:
            FillLinear(cr, 0, 0, 0, F, {{0, b}, {1, a}});
            break;
        default: {
            // Ends at 0.75 F because the farthest corner is about 0.74 F away, so the ramp is
            // spread over the whole frame. The 24 pale rays are then laid on top.
            FillRadial(cr, F / 2, F * 0.45, 40, F * 0.75, {{0, a}, {1, Hex(0xC8C8C8)}});
            for (int i = 0; i < 24; ++i) {
                double a0 = i * M_PI / 12, a1 = a0 + M_PI / 24;
                cairo_move_to(cr, F / 2, F * 0.45);
                cairo_line_to(cr, F / 2 + std::cos(a0) * F, F * 0.45 + std::sin(a0) * F);
                cairo_line_to(cr, F / 2 + std::cos(a1) * F, F * 0.45 + std::sin(a1) * F);
                cairo_close_path(cr);
            }
            Fill(cr, Hex(0xFFFFFF, 0.35));
            break;
        }
    }
}

// Paints one flat colour and repeats a motif over it. Most cases gather the motif in a single path
// and fill or stroke once; the sparkles need a fill each because their opacity varies. Motifs may
// run past the frame so that its edges are not left bare.
void DrawPattern(cairo_t* cr, int style) {
    if (style >= 8) return DrawMorePattern(cr, style);
    const double F = kFrame;
    static const uint32_t bg[8] = {0xFFD6E4, 0xCDF2DE, 0xDCD2FF, 0xFFF0F4,
                                   0xDDEBFF, 0xFFF4C8, 0xD2F0FA, 0x3A3F66};
    cairo_rectangle(cr, 0, 0, F, F);
    Fill(cr, Hex(bg[style % 8]));
    switch (style % 8) {
        case 0:
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 12; ++x) Circle(cr, x * 90 + (y % 2) * 45, y * 90, 18);
            Fill(cr, Hex(0xFFFFFF, 0.9));
            break;
        case 1:
            // Each line runs down at 45 degrees, so those starting left of the frame, from x -960
            // on, are the ones that cover its lower left half. Starting at 0 would leave that half
            // bare.
            for (int i = -12; i < 24; ++i) {
                cairo_move_to(cr, i * 80, 0);
                cairo_line_to(cr, i * 80 + F, F);
            }
            Stroke(cr, Hex(0xFFFFFF, 0.75), 26);
            break;
        case 2:
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    if ((x + y) % 2 == 0) cairo_rectangle(cr, x * 128, y * 128, 128, 128);
            Fill(cr, Hex(0xC4B4F4));
            break;
        case 3:
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 9; ++x) Heart(cr, x * 120 + (y % 2) * 60, y * 120, 50);
            Fill(cr, Hex(0xFF9AC0));
            break;
        case 4:
            // Both sets of bars share one fill, so the crossings have the same 35 percent tint as
            // the bars. Filling the sets separately would raise the crossings to about 58 percent.
            for (int i = 0; i < 16; ++i) {
                cairo_rectangle(cr, i * 64, 0, 32, F);
                cairo_rectangle(cr, 0, i * 64, F, 32);
            }
            Fill(cr, Hex(0x8AB8F0, 0.35));
            break;
        case 5:
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 9; ++x) Star(cr, x * 120 + (y % 2) * 60, y * 120, 30, 13, 5);
            Fill(cr, Hex(0xFFD24A));
            break;
        case 6:
            for (int row = 0; row < 14; ++row) {
                double y = row * 80;
                cairo_move_to(cr, 0, y);
                // A wave is about 251 long, so steps of 16 give some 16 short lines per wave,
                // enough to look smooth. At x 0 the sine is 0, so the first point matches the
                // start of the row.
                for (int x = 0; x <= 1024; x += 16)
                    cairo_line_to(cr, x, y + 16 * std::sin(x / 40.0));
            }
            Stroke(cr, Hex(0x6AC8E8, 0.8), 10);
            break;
        default: {
            Rng r("sparkles");
            for (int i = 0; i < 70; ++i) {
                Sparkle(cr, r.Uniform(0, F), r.Uniform(0, F), r.Uniform(8, 26));
                Fill(cr, Hex(0xFFF2C0, r.Uniform(0.6, 1)));
            }
            break;
        }
    }
}

// --------------------------------------------------------------- bubbles ---
void DrawBubble(cairo_t* cr, int style) {
    if (style >= 8) return DrawMoreBubble(cr, style);
    int w, h;
    BubbleSize(style, w, h);
    // The centre is raised by 14 to leave room for a tail beneath. In case 0 the tip lands at 106
    // + 72 + 50 = 228, still inside the height of 240.
    double cx = w / 2.0, cy = h / 2.0 - 14;
    const Rgba line = Hex(0x4A3A5A);
    // Only adds a triangle to the current path, so it shares the body's fill and line. Its base
    // lies 10 above the given y, which places it inside the body, and dx and dy move the tip from
    // that point.
    auto tail = [&](double x, double y, double dx, double dy) {
        cairo_move_to(cr, x - 22, y - 10);
        cairo_line_to(cr, x + dx, y + dy);
        cairo_line_to(cr, x + 22, y - 10);
        cairo_close_path(cr);
    };
    switch (style % 8) {
        case 0:
            Ellipse(cr, cx, cy, w * 0.44, h * 0.36);
            tail(cx - 50, cy + h * 0.3, -40, 50);
            FillStroke(cr, kWhite, line, 5);
            // A second fill hides the tail's base lines inside the body. The 5 wide outline
            // reaches 2.5 inward, so an inset of 3 leaves it whole.
            Ellipse(cr, cx, cy, w * 0.44 - 3, h * 0.36 - 3);
            Fill(cr, kWhite);
            break;
        case 1:
            for (int i = 0; i < 9; ++i) {
                double a = i * 2 * M_PI / 9;
                Circle(cr, cx + std::cos(a) * w * 0.34, cy + std::sin(a) * h * 0.27, 40);
            }
            Ellipse(cr, cx, cy, w * 0.36, h * 0.3);
            // Stroking before filling removes the lines where the puffs overlap, because the fill
            // covers everything inside. Half of the 10 wide stroke, 5, stays visible round the
            // outside.
            StrokeKeep(cr, line, 10);
            Fill(cr, Hex(0xE6F4FF));
            Circle(cr, cx - 80, cy + h * 0.42, 14);
            Circle(cr, cx - 106, cy + h * 0.5, 8);
            FillStroke(cr, Hex(0xE6F4FF), line, 4);
            break;
        case 2: {
            std::vector<Pt> p;
            for (int i = 0; i < 24; ++i) {
                // Odd points sit closer in than even ones, so 24 points make a burst of 12 spikes.
                // Both radii scale with w and h, which stretches it to the bubble's shape.
                double a = i * 2 * M_PI / 24, rr = (i % 2) ? 0.36 : 0.48;
                p.push_back({cx + std::cos(a) * w * rr, cy + std::sin(a) * h * rr});
            }
            Polygon(cr, p);
            FillStroke(cr, Hex(0xFFF07A), line, 5);
            break;
        }
        case 3:
            Heart(cr, cx, cy + 6, std::min(w, h) * 1.0);
            FillStroke(cr, Hex(0xFFD0E2), Hex(0xD04A80), 5);
            break;
        case 4:
            RoundRect(cr, 20, 20, w - 40, h - 70, 34);
            tail(cx + 60, h - 56, 30, 40);
            FillStroke(cr, Hex(0xEDE6FF), line, 5);
            RoundRect(cr, 23, 23, w - 46, h - 76, 32);
            Fill(cr, Hex(0xEDE6FF));
            break;
        case 5: {
            Ellipse(cr, cx, cy, w * 0.44, h * 0.36);
            Fill(cr, kWhite);
            static const double dash[] = {14, 10};
            cairo_set_dash(cr, dash, 2, 0);
            Ellipse(cr, cx, cy, w * 0.44, h * 0.36);
            Stroke(cr, line, 5);
            // The dash pattern belongs to the cairo context, so it is cleared here; otherwise
            // later strokes would come out dashed as well.
            cairo_set_dash(cr, nullptr, 0, 0);
            break;
        }
        case 6:
            Star(cr, cx, cy + 8, std::min(w, h) * 0.58, std::min(w, h) * 0.36, 7);
            FillStroke(cr, Hex(0xFFE6A8), Hex(0xC08A2A), 5);
            break;
        default:
            Ellipse(cr, cx, cy, w * 0.44, h * 0.36);
            tail(cx + 70, cy + h * 0.28, 60, 46);
            FillStroke(cr, Hex(0xD8F6E6), line, 5);
            Ellipse(cr, cx, cy, w * 0.44 - 3, h * 0.36 - 3);
            Fill(cr, Hex(0xD8F6E6));
            break;
    }
}

}  // namespace

// Gives style 8, the rainbow, a wider surface: its white border has radius 155 and so spans 310 of
// the 320. Any other style gets a 240 square.
void StickerSize(int style, int& w, int& h) {
    w = style == 8 ? 320 : 240;
    h = style == 8 ? 220 : 240;
}
// Styles 3 and 6, the heart and the star, scale with the smaller side, so a height of 300 lets
// them grow larger than 240 would. Any other style, including those from 8 up, is 240 high.
void BubbleSize(int style, int& w, int& h) {
    w = 340;
    h = (style == 3 || style == 6) ? 300 : 240;
}

// The slot numbers are a contract with the caller, and a slot outside 27 to 33 draws nothing and
// reports nothing. The style is passed on unchanged, as each Draw function does its own wrapping
// or handing over.
void DrawScenePart(cairo_t* cr, int slot, int style) {
    switch (slot) {
        case 27:
            DrawNeon(cr, style);
            break;
        case 28:
            DrawSticker(cr, style);
            break;
        case 29:
            DrawDecor(cr, style);
            break;
        case 30:
            DrawFlat(cr, style);
            break;
        case 31:
            DrawGradient(cr, style);
            break;
        case 32:
            DrawPattern(cr, style);
            break;
        case 33:
            DrawBubble(cr, style);
            break;
        default:
            break;
    }
}

}  // namespace artgen
