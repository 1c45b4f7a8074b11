// Hats.
#include <cmath>

#include "tools/artgen/Wear.h"

namespace artgen::wear {
using namespace geo;

// ----------------------------------------------------------------- hats ---
void DrawHat(cairo_t* cr, const Look& k, int style) {
    // The styles below index accent entries 0 to 3, so the palette must hold at least four
    // colours.
    const auto& a = k.accent;
    // Only the helmet reads the cloth palette, which ties its colours to the outfit's. The other
    // hats use accents or fixed colours.
    const auto& c = k.cloth;
    // Cairo's y axis points down, so top - n lies above this height and top + n lies on the head.
    // Every style but the flower crown takes at least one position from it.
    double top = kHeadCY - kHeadR - 20;  // top of the hair
    // Shapes are painted in call order and later ones cover earlier ones, so the order of calls
    // inside a case matters. Any number without a case of its own, negative ones included, reaches
    // the tiara.
    switch (style) {
        case 0: {  // beret
            // The guard keeps the translate and rotate from leaking into whatever is drawn after
            // the hat. The braces around the case give it its scope.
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
            // Without a new sub-path, cairo_arc would first draw a line from any current point to
            // the arc's start. Angles run clockwise on screen from the right, so 1.12 pi to 1.88
            // pi passes over the top of the head.
            cairo_new_sub_path(cr);
            cairo_arc(cr, kCX, kHeadCY, kHeadR + 24, M_PI * 1.12, M_PI * 1.88);
            Stroke(cr, Hex(0x2E2A36), 14);
            for (int side : {-1, 1}) {
                // Offsets multiplied by side mirror the ear about kCX. The outer triangle's
                // corners lie 80, 160 and 210 from the centre line on both sides, because 140 -
                // 60, 140 + 20 and 140 + 70 take the sign of side together.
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
            // The cone comes after the brim, so its base hides the brim's middle and the hat seems
            // to sit in it. The two upper curves bend the tip to the right, as far as kCX + 140 at
            // the control points.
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
            // The outline is kept in a vector because its peaks are used again below: entries 1, 3
            // and 5 are the three upper points, which get a small ball each. Adding or reordering
            // points means changing those indices.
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
            // The centre is 10 lower and the radius 30 larger than the head's, so the dome peaks
            // at kHeadCY + 10 - kHeadR - 30, which is exactly top. The gradient starts there, and
            // the button at top - 8 straddles the edge.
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
                // Nine flowers share 0.8 pi in eight steps, from 1.1 pi to 1.9 pi. Flower 4 falls
                // on 1.5 pi, straight above the centre, and the added 40 lowers the whole wreath
                // onto the hair.
                double ang = M_PI * 1.1 + i * M_PI * 0.8 / 8;
                double x = kCX + std::cos(ang) * (kHeadR + 4),
                       y = kHeadCY + std::sin(ang) * (kHeadR + 4) + 40;
                Ellipse(cr, x + 20, y + 10, 22, 10);
                Fill(cr, Hex(0x7ACB6A));
                // Colours repeat after four flowers, so flowers 0, 4 and 8 share a[0]: both ends
                // and the middle match.
                Rgba fc = a[i % 4];
                // The five petals collect in one path and are filled together. The leaf is already
                // painted and the yellow centre follows, which gives leaf, petals, centre from
                // back to front.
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
                // Declared inside the loop body, so the first ear's transform has ended before the
                // second ear sets its own.
                Saved keep(cr);
                cairo_translate(cr, kCX + side * 80, top + 40);
                // A positive angle turns clockwise, so multiplying by side leans both ears
                // outwards. The pivot is near the root: the ear reaches from 240 above it to 20
                // below.
                cairo_rotate(cr, side * 0.22);
                Ellipse(cr, 0, -110, 44, 130);
                FillStroke(cr, kWhite, Hex(0xC8BCCB), 5);
                Ellipse(cr, 0, -100, 22, 100);
                Fill(cr, Hex(0xFFC4D6));
            }
            cairo_new_sub_path(cr);
            // The band is drawn after the ears so that it passes in front of their roots.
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
            // Coordinates here are local to the tilted hat. The body spans -120 to 40 and so ends
            // on the brim's centre line, and the ribbon from 0 to 26 sits just above that.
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
            // The cuff reaches 6 further out than the dome on each side and covers kHeadCY - 60 to
            // kHeadCY + 20, which hides the dome's flat edge at kHeadCY + 6.
            RoundRect(cr, kCX - kHeadR - 34, kHeadCY - 60, 2 * kHeadR + 68, 80, 30);
            FillStroke(cr, Darker(a[3], 0.9), LineOf(a[3]), 5);
            for (int i = 0; i < 14; ++i) {
                // Fourteen ribs 34 apart run from kCX - 220 to kCX + 222. They gather in one path
                // for a single Stroke after the loop.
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
            // The crest is one closed outline: up the left horn, down to the notch at top - 10,
            // then the same in mirror image. It starts and ends at (kCX, top + 30), where the
            // round boss painted next covers the join.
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
                // Tips kept low enough that portraits keep a margin above them.
                cairo_curve_to(cr, kCX + side * 120, top - 10, kCX + side * 196, top - 36,
                               kCX + side * 244, top - 64);
                cairo_curve_to(cr, kCX + side * 220, top - 10, kCX + side * 190, top + 46,
                               kCX + side * 160, top + 90);
                cairo_close_path(cr);
                // The gradient runs from the tip's height to the root's in canvas coordinates, so
                // both horns shade alike. If the tip or the root moves, these ends must move with
                // it.
                FillLinear(cr, 0, top - 64, 0, top + 90,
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
            // With radius 160 around top + 90 the dome peaks at top - 70, where its gradient
            // starts. At top + 60 it is about 157 wide to each side, which is why the ribbon's
            // ends are at 158.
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
            // This band peaks at top + 40, so the pointed front painted after it, from top + 70 up
            // to top - 20, covers its middle.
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

}  // namespace artgen::wear
