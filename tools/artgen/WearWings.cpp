// Wings.
#include <cmath>

#include "tools/artgen/Wear.h"

namespace artgen::wear {
using namespace geo;

// ---------------------------------------------------------------- wings ---
// Wings are drawn for the left side and mirrored.
void DrawWings(cairo_t* cr, const Look& k, int style) {
    // Both passes run the same drawing code. The left wing comes first, so the right one lands on
    // top wherever the two meet.
    for (int side : {-1, 1}) {
        // Keeps the mirror below local to this pass; otherwise the caller would get back a flipped
        // context.
        Saved keep(cr);
        if (side > 0) {
            // The translate must come before the scale. Together they map x to 2 * kCX - x, so the
            // root at kCX - 150 lands on kCX + 150. In the other order the wing would end up at
            // negative x.
            cairo_translate(cr, 2 * kCX, 0);
            cairo_scale(cr, -1, 1);
        }
        double rx = kCX - 150, ry = 780;  // root behind the shoulder
        // The cases use left-side coordinates only. With y growing downward, ry - 330 is above the
        // root and smaller x is further from the body.
        switch (style) {
            case 0:
            case 4:
            case 10: {  // feathered: angel, black, rainbow
                // Rows hold 7, 6 and 5 feathers. Each row sits lower and further out than the one
                // before and is painted over it.
                for (int row = 0; row < 3; ++row)
                    for (int i = 0; i < 7 - row; ++i) {
                        // Divides by 6 in every row, not by the row's own length, so feathers with
                        // the same i share an angle. Row 2 therefore stops at t = 4/6. The cast
                        // avoids integer division.
                        double t = double(i) / 6;
                        double x = rx - 90 - i * 52 - row * 20, y = ry - 220 + t * 180 + row * 70;
                        Saved f(cr);
                        cairo_translate(cr, x, y);
                        // A negative angle swings the outer, -x end down the page. Feathers go
                        // from steep at -0.9 to nearly flat at -0.2.
                        cairo_rotate(cr, -0.9 + t * 0.7);
                        Ellipse(cr, 0, 0, 70 - row * 10, 26);
                        Rgba fc = style == 0   ? Hex(0xFFFFFF)
                                  : style == 4 ? Hex(0x3A3440)
                                               : Hex(0xFF7A7A);
                        if (style == 10) {
                            // Indexed by i, so a column keeps one colour across rows. The first
                            // row reaches i = 6, so a longer row needs more entries here.
                            static const uint32_t rb[7] = {0xFF7A7A, 0xFFB45A, 0xFFE45A, 0x7AE07A,
                                                           0x6AC8FF, 0x8A8AFF, 0xC87AF0};
                            fc = Hex(rb[i]);
                        }
                        Rgba sh = style == 4 ? Hex(0x1E1A24) : Hex(0xA8B8E0);
                        // The path has to survive this fill because the Stroke below outlines it
                        // without rebuilding it. The other fills that pass true are also followed
                        // by such a Stroke.
                        FillLinear(cr, -70, 0, 70, 0, {{0, Mix(fc, sh, 0.5)}, {1, fc}}, true);
                        Stroke(cr, style == 4 ? Hex(0x111018) : Hex(0x7482AE), 4);
                    }
                break;
            }
            case 1:
            case 7: {  // bat or dragon membrane
                Rgba m = style == 1 ? Hex(0x5A3A7A) : Hex(0x3A8A5A);
                cairo_new_sub_path(cr);
                // Runs from the root up to the joint, out to the tip, then back along three
                // scallops. The joint and the scallop ends are repeated in the finger bones below,
                // so move them together.
                cairo_move_to(cr, rx, ry - 40);
                cairo_line_to(cr, rx - 200, ry - 330);
                cairo_line_to(cr, rx - 330, ry - 250);
                cairo_curve_to(cr, rx - 300, ry - 170, rx - 290, ry - 130, rx - 310, ry - 60);
                cairo_curve_to(cr, rx - 240, ry - 80, rx - 220, ry - 40, rx - 220, ry + 20);
                cairo_curve_to(cr, rx - 160, ry - 10, rx - 120, ry + 20, rx - 100, ry + 80);
                cairo_close_path(cr);
                FillLinear(cr, rx - 330, 0, rx, 0, {{0, Darker(m, 0.7)}, {1, m}}, true);
                Stroke(cr, Darker(m, 0.45), 5);
                // Each bone starts with its own move_to, which makes separate subpaths that a
                // single Stroke can draw together.
                for (Pt p :
                     {Pt{rx - 330, ry - 250}, Pt{rx - 310, ry - 60}, Pt{rx - 220, ry + 20}}) {
                    cairo_move_to(cr, rx - 200, ry - 330);
                    cairo_line_to(cr, p.x, p.y);
                }
                Stroke(cr, Darker(m, 0.45), 4);
                break;
            }
            case 2: {  // butterfly
                // The upper lobe reaches down to ry - 40 and the lower one starts at ry - 50, so
                // the lower lobe overlaps it slightly and hides the seam.
                Ellipse(cr, rx - 170, ry - 170, 170, 130);
                FillRadial(cr, rx - 170, ry - 170, 20, 170,
                           {{0, Hex(0xFFE07A)}, {0.6, Hex(0xFF8AC0)}, {1, Hex(0x8A5AE0)}}, true);
                Stroke(cr, Hex(0x3A2A5A), 5);
                Ellipse(cr, rx - 130, ry + 40, 110, 90);
                FillRadial(cr, rx - 130, ry + 40, 10, 110,
                           {{0, Hex(0xFFE07A)}, {0.6, Hex(0xFF8AC0)}, {1, Hex(0x8A5AE0)}}, true);
                Stroke(cr, Hex(0x3A2A5A), 5);
                // Two spots fall on the upper lobe and one on the lower. They are drawn last, and
                // their 0.8 alpha lets the gradient tint them.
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
                    // For i = 0 the ellipse spans x from -320 to 20, which is why the gradient
                    // starts at -320. The vein ends at -290, short of the tip.
                    Ellipse(cr, -150, 0, 170 - i * 50, 56 - i * 12);
                    FillLinear(cr, -320, 0, 0, 0,
                               {{0, Hex(0x9ADCFF, 0.7)}, {1, Hex(0xE6C4FF, 0.85)}}, true);
                    Stroke(cr, Hex(0x5A88D0), 4.5);
                    cairo_move_to(cr, 0, 0);
                    cairo_line_to(cr, -290 + i * 90, 0);
                    Stroke(cr, Hex(0x5A88D0, 0.7), 3);
                }
                break;
            }
            case 5: {  // mechanical
                for (int i = 0; i < 5; ++i) {
                    Saved f(cr);
                    cairo_translate(cr, rx - 40, ry - 40);
                    cairo_rotate(cr, -1.2 + i * 0.28);
                    // Start and width change together, so each blade's inner end stays at -30
                    // while the outer end moves from -330 to -250. The rivet stays 30 in from the
                    // outer end.
                    RoundRect(cr, -330 + i * 20, -20, 300 - i * 20, 40, 12);
                    FillLinear(cr, 0, -20, 0, 20, {{0, Hex(0xE0E4EC)}, {1, Hex(0x8890A0)}}, true);
                    Stroke(cr, Hex(0x4A505C), 4);
                    Circle(cr, -300 + i * 20, 0, 7);
                    Fill(cr, k.accent[0]);
                }
                // Drawn after the blades so that the hub covers the gap around the shared pivot
                // and the blades' inner ends.
                Star(cr, rx - 40, ry - 40, 56, 42, 10);
                FillStroke(cr, k.accent[0], LineOf(k.accent[0]), 4);
                Circle(cr, rx - 40, ry - 40, 20);
                Fill(cr, LineOf(k.accent[0]));
                break;
            }
            case 6: {  // flame
                for (int i = 0; i < 4; ++i) {
                    cairo_new_sub_path(cr);
                    // Each tongue starts 40 further out and 10 higher than the last. Its tip also
                    // leans further out and rises less, from 340 above the base down to 220.
                    double bx = rx - 40 - i * 40, by = ry + 40 - i * 10;
                    cairo_move_to(cr, bx, by);
                    cairo_curve_to(cr, bx - 120, by - 40, bx - 200 - i * 30, by - 200,
                                   bx - 160 - i * 50, by - 340 + i * 40);
                    cairo_curve_to(cr, bx - 110 - i * 20, by - 220, bx - 60, by - 140, bx + 10,
                                   by - 40);
                    cairo_close_path(cr);
                    // The gradient always spans 340 units, whatever the tongue's height. The last
                    // tip, 220 above its base, starts about 0.35 of the way down and so looks more
                    // orange than yellow. No outline follows, so the path need not be kept.
                    FillLinear(cr, 0, by - 340, 0, by,
                               {{0, Hex(0xFFE45A, 0.95)},
                                {0.5, Hex(0xFF8A2A, 0.9)},
                                {1, Hex(0xC02A2A, 0.85)}});
                }
                break;
            }
            case 8: {  // small heart wings
                Saved f(cr);
                // Moving the origin to the heart's position lets the rotation turn it in place and
                // keeps the gradient centred on it.
                cairo_translate(cr, rx - 80, ry - 110);
                cairo_rotate(cr, -0.6);
                Heart(cr, 0, 0, 180);
                FillRadial(cr, 0, 0, 10, 120, {{0, Hex(0xFFE0EC)}, {1, Hex(0xFF8AB8)}}, true);
                Stroke(cr, Hex(0xD04A80), 5);
                break;
            }
            case 11: {  // a ribbon bow's loops and tails
                // Takes its colour from the look, as the mechanical hub and rivets do; the
                // remaining styles use fixed colours.
                const Rgba c = k.accent[0];
                cairo_new_sub_path(cr);
                cairo_move_to(cr, rx - 20, ry - 60);
                cairo_curve_to(cr, rx - 160, ry - 280, rx - 340, ry - 200, rx - 250, ry - 60);
                cairo_curve_to(cr, rx - 200, ry, rx - 100, ry - 20, rx - 20, ry - 60);
                cairo_close_path(cr);
                // rx - 340 is a control point's x, not the edge. The loop itself only reaches
                // about rx - 274, so the darkest shade is never quite shown.
                FillLinear(cr, rx - 340, 0, rx, 0, {{0, Darker(c, 0.8)}, {1, c}}, true);
                Stroke(cr, LineOf(c), 5);
                // The tail goes over the loop near the knot. Its middle point, at ry + 120, is
                // higher than its neighbours and cuts the notch in the ribbon's end.
                Polygon(cr, {{rx - 30, ry - 40}, {rx - 150, ry + 140}, {rx - 90, ry + 120},
                             {rx - 60, ry + 170}, {rx - 10, ry - 20}});
                FillStroke(cr, Darker(c, 0.9), LineOf(c), 4);
                break;
            }
            case 12: {  // leaf wings of a forest sprite
                for (int i = 0; i < 3; ++i) {
                    Saved f(cr);
                    cairo_translate(cr, rx - 50, ry - 40);
                    cairo_rotate(cr, -0.9 + i * 0.45);
                    cairo_new_sub_path(cr);
                    cairo_move_to(cr, 0, 0);
                    // The two curves mirror each other across the local x axis and meet at the
                    // tip. The midrib stops 30 short of that tip, so change both offsets together.
                    cairo_curve_to(cr, -80, -60, -220, -60, -300 + i * 40, 0);
                    cairo_curve_to(cr, -220, 60, -80, 60, 0, 0);
                    cairo_close_path(cr);
                    FillLinear(cr, -300, 0, 0, 0, {{0, Hex(0x9AD86A)}, {1, Hex(0x4AA05A)}}, true);
                    Stroke(cr, Hex(0x2E6A3A), 4);
                    cairo_move_to(cr, 0, 0);
                    cairo_line_to(cr, -270 + i * 40, 0);
                    Stroke(cr, Hex(0x2E6A3A, 0.7), 3);
                }
                break;
            }
            // Also catches style 9 and any value without a case, so an unknown style still draws
            // wings.
            default: {  // ice crystals
                for (int i = 0; i < 5; ++i) {
                    Saved f(cr);
                    cairo_translate(cr, rx - 40, ry - 30);
                    cairo_rotate(cr, -1.3 + i * 0.32);
                    // The decimal point in -320.0 matters: an int expression using i would be a
                    // narrowing conversion inside these braces and would not compile. Tips shorten
                    // from -320 to -200 while the widest point stays at -120.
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

}  // namespace artgen::wear
