// Later designs of the shared avatar content: four scenes, four patterns,
// four stickers and four speech bubbles.
#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/Art.h"
#include "tools/artgen/SceneMore.h"

namespace artgen {
using namespace geo;

namespace {

const Rgba kPaper = Hex(0xFFFFFF);
const Rgba kBubbleLine = Hex(0x4A3A5A);

// The gradient ends exactly at the horizon and nothing below it is painted, so a caller that
// passes less than the full frame must cover the rest itself. The snowy scene stops its sky at
// 0.72 of the frame and starts a hill at 0.7, which leaves no bare strip.
void Sky(cairo_t* cr, const Rgba& top, const Rgba& bottom, double horizon) {
    cairo_rectangle(cr, 0, 0, kFrame, horizon);
    FillLinear(cr, 0, 0, 0, horizon, {{0, top}, {1, bottom}});
}

// The ridge is one cubic curve closed through both bottom corners, so a hill covers whatever was
// drawn beneath it, and far hills must come before near ones. With a rise of 90 the curve leaves
// the left edge at y, is pulled 90 up, then 36 down, and ends 45 above y.
void Hill(cairo_t* cr, double y, double rise, const Rgba& c) {
    cairo_move_to(cr, 0, y);
    cairo_curve_to(cr, kFrame * 0.3, y - rise, kFrame * 0.6, y + rise * 0.4, kFrame, y - rise * 0.5);
    cairo_line_to(cr, kFrame, kFrame);
    cairo_line_to(cr, 0, kFrame);
    cairo_close_path(cr);
    Fill(cr, c);
}

}  // namespace

// Paints one full-frame scene from back to front, so moving a block changes what hides what. The
// random seed is built from the style number alone, which ties the layout to the style; adding or
// removing a draw shifts the values taken after it. Style 11 and numbers without a case of their
// own get the default scene.
void DrawMoreDecor(cairo_t* cr, int style) {
    const double F = kFrame;
    Rng r("decor" + std::to_string(style));
    switch (style) {
        case 8: {  // a starry night over hills
            Sky(cr, Hex(0x1E2450), Hex(0x5A4E9A), F);
            for (int i = 0; i < 60; ++i) {
                Sparkle(cr, r.Uniform(0, F), r.Uniform(0, F * 0.6), r.Uniform(3, 10));
                Fill(cr, Hex(0xFFF4C8, r.Uniform(0.5, 1)));
            }
            Circle(cr, F * 0.78, F * 0.2, 70);
            Fill(cr, Hex(0xFFF2B0));
            // This second disc makes the crescent: slightly smaller, shifted right and up, and
            // painted in a dark night colour over the yellow one.
            Circle(cr, F * 0.8 + 30, F * 0.2 - 20, 62);
            Fill(cr, Hex(0x2A2E62));
            Hill(cr, F * 0.78, 90, Hex(0x2E3A6E));
            Hill(cr, F * 0.88, 60, Hex(0x232C58));
            break;
        }
        case 9: {  // a snowy day
            Sky(cr, Hex(0xB8D8F0), Hex(0xEEF6FF), F * 0.72);
            Hill(cr, F * 0.7, 70, Hex(0xFFFFFF));
            for (int i = 0; i < 4; ++i) {
                double x = 120 + i * 260, y = F * 0.6 + (i % 2) * 30;
                Polygon(cr, {{x, y - 170}, {x - 70, y}, {x + 70, y}});
                Fill(cr, Hex(0x4A8A7A));
                // The snow cap shares the tree's tip. At 70 below the tip the tree is about 29
                // wide on each side and the cap reaches 30, so no green shows along its edges.
                Polygon(cr, {{x, y - 170}, {x - 30, y - 100}, {x + 30, y - 100}});
                Fill(cr, Hex(0xFFFFFF));
            }
            Hill(cr, F * 0.82, 40, Hex(0xF4F8FF));
            for (int i = 0; i < 90; ++i) {
                Circle(cr, r.Uniform(0, F), r.Uniform(0, F), r.Uniform(3, 9));
                Fill(cr, Hex(0xFFFFFF, r.Uniform(0.6, 1)));
            }
            break;
        }
        case 10: {  // under the sea
            cairo_rectangle(cr, 0, 0, F, F);
            FillLinear(cr, 0, 0, 0, F, {{0, Hex(0x6ADCF0)}, {1, Hex(0x1E5AA8)}});
            for (int i = 0; i < 6; ++i) {
                cairo_move_to(cr, i * 200 - 80, 0);
                cairo_line_to(cr, i * 200 + 40, 0);
                cairo_line_to(cr, i * 200 + 160, F * 0.7);
                cairo_line_to(cr, i * 200 + 60, F * 0.7);
                cairo_close_path(cr);
            }
            Fill(cr, Hex(0xFFFFFF, 0.08));
            for (int i = 0; i < 8; ++i) {
                double x = 60 + i * 130;
                std::vector<Pt> weed;
                // The points swing 22 to either side of x and climb in steps of 60 from the bottom
                // edge, so a weed ends 240 above it. The spline then rounds the zigzag.
                for (int k = 0; k < 5; ++k) weed.push_back({x + (k % 2 ? 22 : -22), F - k * 60.0});
                Ribbon(cr, SplinePoints(weed, 6), 26, 8);
                Fill(cr, i % 2 ? Hex(0x3AAA6A) : Hex(0x5AC88A));
            }
            for (int i = 0; i < 30; ++i) {
                Circle(cr, r.Uniform(0, F), r.Uniform(0, F * 0.8), r.Uniform(6, 18));
                Stroke(cr, Hex(0xFFFFFF, 0.7), 3);
            }
            // The sand comes last so that it covers the roots of the weeds.
            cairo_rectangle(cr, 0, F * 0.92, F, F * 0.08);
            Fill(cr, Hex(0xF0D8A0));
            break;
        }
        default: {  // a pastel dream: rainbow over clouds
            cairo_rectangle(cr, 0, 0, F, F);
            FillLinear(cr, 0, 0, 0, F, {{0, Hex(0xFFD8EC)}, {1, Hex(0xD8D0FF)}});
            static const uint32_t bands[6] = {0xFF9AA8, 0xFFC48A, 0xFFF09A, 0xA8E8A0, 0x9AD0FF, 0xC8A8FF};
            for (int i = 0; i < 6; ++i) {
                cairo_new_sub_path(cr);
                // Because y grows downward, the angles from pi to two pi give the upper half of
                // the circle. The radius shrinks by 36 per band, the same as the stroke width, so
                // neighbouring bands meet edge to edge.
                cairo_arc(cr, F / 2, F * 0.78, F * 0.5 - i * 36, M_PI, 2 * M_PI);
                Stroke(cr, Hex(bands[i], 0.85), 36);
            }
            for (int i = 0; i < 5; ++i) Cloud(cr, i * 230 - 40, F * 0.8 + (i % 2) * 40, 1.4, Hex(0xFFFFFF));
            cairo_rectangle(cr, 0, F * 0.86, F, F * 0.14);
            Fill(cr, Hex(0xFFFFFF));
            for (int i = 0; i < 30; ++i) {
                Sparkle(cr, r.Uniform(0, F), r.Uniform(0, F * 0.5), r.Uniform(6, 14));
                Fill(cr, Hex(0xFFFFFF, 0.9));
            }
            break;
        }
    }
}

void DrawMorePattern(cairo_t* cr, int style) {
    const double F = kFrame;
    static const uint32_t bg[4] = {0xFFE4EC, 0xCFE8FF, 0xFFF6E4, 0xE4F6E8};
    cairo_rectangle(cr, 0, 0, F, F);
    // The style must be 8 or more, since a negative remainder would index before the table. Style
    // 8 takes entry 0, 11 takes entry 3, and 12 would wrap back to 0.
    Fill(cr, Hex(bg[(style - 8) % 4]));
    switch (style) {
        case 8:  // argyle
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 9; ++x)
                    if ((x + y) % 2 == 0)
                        Polygon(cr, {{x * 128.0, y * 128.0 - 64}, {x * 128.0 + 64, y * 128.0},
                                     {x * 128.0, y * 128.0 + 64}, {x * 128.0 - 64, y * 128.0}});
            Fill(cr, Hex(0xF7A8C4));
            break;
        case 9:  // clouds
            // Odd rows move right by 115, half the spacing of 230, which staggers the clouds like
            // bricks.
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 5; ++x)
                    Cloud(cr, x * 230 + (y % 2) * 115 - 40, y * 190 + 60, 0.7, Hex(0xFFFFFF, 0.95));
            break;
        case 10: {  // confetti
            Rng r("confetti");
            static const uint32_t c[5] = {0xFF7AA8, 0x6AC8F0, 0xFFD24A, 0x8ED27A, 0xB08AF0};
            for (int i = 0; i < 160; ++i) {
                // Restores the transform after each piece; without it the moves and turns would
                // add up from one piece to the next. The piece is drawn centred on the origin, so
                // it turns about its own middle, and half a turn covers all its distinct angles.
                Saved keep(cr);
                cairo_translate(cr, r.Uniform(0, F), r.Uniform(0, F));
                cairo_rotate(cr, r.Uniform(0, M_PI));
                RoundRect(cr, -14, -6, 28, 12, 5);
                Fill(cr, Hex(c[i % 5]));
            }
            break;
        }
        default:  // gingham
            // Bars 32 wide repeat every 64, so stripes and gaps are equally wide in both
            // directions.
            for (int i = 0; i < 16; ++i) {
                cairo_rectangle(cr, i * 64, 0, 32, F);
                cairo_rectangle(cr, 0, i * 64, F, 32);
            }
            Fill(cr, Hex(0x6ABE7A, 0.3));
            break;
    }
}

// Places everything relative to the middle of the canvas size that StickerSize reports. The
// callbacks given to DieCut only build an outline and leave the painting to it; details drawn
// outside a callback get no die-cut border.
void DrawMoreSticker(cairo_t* cr, int style) {
    int w, h;
    StickerSize(style, w, h);
    double cx = w / 2.0, cy = h / 2.0;
    switch (style) {
        case 12:  // a four-leaf clover
            DieCut(
                cr,
                [&] {
                    for (int i = 0; i < 4; ++i) {
                        // The leaves sit on the diagonals at 45, 135, 225 and 315 degrees, so each
                        // centre is about 28 away from the middle in both x and y.
                        double ang = i * M_PI / 2 + M_PI / 4;
                        Heart(cr, cx + std::cos(ang) * 40, cy + std::sin(ang) * 40, 80);
                    }
                },
                Hex(0x6ACB6A), Hex(0x2E7A3A));
            cairo_move_to(cr, cx, cy);
            cairo_curve_to(cr, cx + 10, cy + 50, cx + 30, cy + 80, cx + 50, cy + 100);
            Stroke(cr, Hex(0x2E7A3A), 8);
            break;
        case 13:  // a crescent moon
            DieCut(
                cr,
                [&] {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, cx, cy, 84, M_PI * 0.35, M_PI * 1.65);
                    // The inner arc runs backwards, from 261 to 99 degrees, so the path returns
                    // along the hollow side of the moon. Cairo joins the two arcs with a short
                    // straight line, and closing the path makes the other tip.
                    cairo_arc_negative(cr, cx + 40, cy - 10, 66, M_PI * 1.45, M_PI * 0.55);
                    cairo_close_path(cr);
                },
                Hex(0xFFE27A), Hex(0xC09A2A));
            break;
        case 14:  // cherries
            // Both stems meet at one point at the top. They are drawn before the fruit so that
            // each cherry hides the last 20 or so units of its stem.
            cairo_move_to(cr, cx - 40, cy + 30);
            cairo_curve_to(cr, cx - 30, cy - 30, cx, cy - 70, cx + 20, cy - 80);
            cairo_move_to(cr, cx + 44, cy + 34);
            cairo_curve_to(cr, cx + 40, cy - 20, cx + 30, cy - 60, cx + 20, cy - 80);
            Stroke(cr, Hex(0x5A8A3A), 7);
            for (double x : {cx - 40, cx + 44})
                DieCut(
                    cr, [&] { Circle(cr, x, cy + 50, 40); }, Hex(0xE8344C), Hex(0x9A1A2A));
            Ellipse(cr, cx - 52, cy + 38, 10, 7);
            Ellipse(cr, cx + 32, cy + 42, 10, 7);
            Fill(cr, Hex(0xFFFFFF, 0.7));
            break;
        default:  // a paw print
            DieCut(
                cr,
                [&] {
                    Ellipse(cr, cx, cy + 34, 52, 42);
                    // The toes are 44 apart and symmetric about the middle, at -66, -22, 22 and
                    // 66. The inner two sit 26 higher, which gives the arch.
                    for (int i = 0; i < 4; ++i)
                        Ellipse(cr, cx - 66 + i * 44, cy - 30 - (i == 1 || i == 2 ? 26 : 0), 20, 26);
                },
                Hex(0xF6B8C8), Hex(0xB06A80));
            break;
    }
}

void DrawMoreBubble(cairo_t* cr, int style) {
    int w, h;
    BubbleSize(style, w, h);
    double cx = w / 2.0, cy = h / 2.0 - 14;
    switch (style) {
        case 8: {  // scalloped
            std::vector<Pt> p;
            for (int i = 0; i < 36; ++i) {
                // Points alternate between the full radius and 94 percent of it, so 36 points
                // smooth into 18 scallops.
                double a = i * 2 * M_PI / 36, rr = (i % 2) ? 1.0 : 0.94;
                p.push_back({cx + std::cos(a) * w * 0.44 * rr, cy + std::sin(a) * h * 0.36 * rr});
            }
            SmoothClosed(cr, p);
            FillStroke(cr, Hex(0xFFEAF2), Hex(0xD05A8A), 5);
            break;
        }
        case 9:  // thought cloud with its trail of dots
            RoundRect(cr, 24, 22, w - 48, h - 96, (h - 96) / 2.0);
            FillStroke(cr, kPaper, kBubbleLine, 5);
            for (int i = 0; i < 3; ++i) {
                // The dots shrink from 14 to 10 to 6 while stepping left and down. The first one's
                // top is at h - 74, exactly the bottom edge of the cloud body.
                Circle(cr, cx - 60 - i * 26, h - 60 + i * 16, 14 - i * 4);
                FillStroke(cr, kPaper, kBubbleLine, 4);
            }
            break;
        case 10:  // a note card with a tail to the right
            RoundRect(cr, 20, 20, w - 40, h - 70, 18);
            cairo_move_to(cr, w - 110, h - 52);
            cairo_line_to(cr, w - 60, h - 10);
            cairo_line_to(cr, w - 70, h - 52);
            cairo_close_path(cr);
            FillStroke(cr, Hex(0xFFF6C8), Hex(0xC09A3A), 5);
            // Repaints the inside of the card over the stroked path. The inset of 3 is just more
            // than the 2.5 that the stroke of 5 reaches inward, so the card's outline keeps its
            // full width.
            RoundRect(cr, 23, 23, w - 46, h - 76, 16);
            Fill(cr, Hex(0xFFF6C8));
            break;
        default: {  // a soft square with two hearts
            RoundRect(cr, 22, 22, w - 44, h - 70, 40);
            cairo_move_to(cr, cx - 30, h - 50);
            cairo_line_to(cr, cx - 60, h - 8);
            cairo_line_to(cr, cx + 6, h - 50);
            cairo_close_path(cr);
            FillStroke(cr, Hex(0xE4F4FF), Hex(0x5A8AC0), 5);
            RoundRect(cr, 25, 25, w - 50, h - 76, 38);
            Fill(cr, Hex(0xE4F4FF));
            // The hearts must follow the repaint of the body, which would otherwise cover them.
            Heart(cr, w - 54, 46, 30);
            Heart(cr, w - 80, 70, 18);
            Fill(cr, Hex(0xFF8AB0));
            break;
        }
    }
}

}  // namespace artgen
