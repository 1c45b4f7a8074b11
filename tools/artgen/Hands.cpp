// Hands (tinted by the skin colour, so drawn in the light base skin) and their
// overlays: wrist bands and held items, which keep their own colours.
#include <cmath>
#include <vector>

#include "tools/artgen/Art.h"

namespace artgen {
using namespace geo;

namespace {

void Finger(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
    double a = std::atan2(y1 - y0, x1 - x0);
    double nx = -std::sin(a) * w / 2, ny = std::cos(a) * w / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0 + nx, y0 + ny);
    cairo_line_to(cr, x1 + nx, y1 + ny);
    cairo_arc_negative(cr, x1, y1, w / 2, a + M_PI / 2, a - M_PI / 2);
    cairo_line_to(cr, x0 - nx, y0 - ny);
    cairo_close_path(cr);
}

constexpr double kWristY = kHandY + 54;
constexpr double kHandTurn = 0.2;  // radians toward the body

// Points along the forearm from the elbow (t = 0, below the frame) to the wrist (t = 1).
std::vector<Pt> ArmLine(double t0, double t1) {
    const Pt elbow{kCX - kHandDX - 170, 1090}, bend{kCX - kHandDX - 70, 990},
        wrist{kCX - kHandDX + 4, kWristY - 6};
    std::vector<Pt> all = SplinePoints({elbow, bend, wrist}, 12), out;
    for (size_t i = 0; i < all.size(); ++i) {
        double t = double(i) / double(all.size() - 1);
        if (t >= t0 - 1e-9 && t <= t1 + 1e-9) out.push_back(all[i]);
    }
    return out;
}

// The hand is drawn for the viewer's left side (its thumb toward the body)
// and mirrored for the right one.
void DrawHandShape(cairo_t* cr, const Look& k, int pose) {
    const Rgba base = k.skin, line = k.skinLine, shade = k.skinShade;
    double x = kCX - kHandDX, y = kHandY;
    auto finish = [&] { FillStroke(cr, base, line, 4.5); };
    // The forearm comes in from the elbow below the frame's outer edge, so the
    // hand is raised from the body rather than standing on the frame's foot.
    // A soft shadow where the hand is held in front of the chest.
    Ellipse(cr, x + 22, y + 74, 76, 42);
    Fill(cr, Hex(0x3A2030, 0.08));
    Ribbon(cr, ArmLine(0, 1), 104, 66);
    finish();
    // The hand turns a little toward the body around the wrist.
    Saved turn(cr);
    cairo_translate(cr, x, kWristY);
    cairo_rotate(cr, kHandTurn);
    cairo_translate(cr, -x, -kWristY);
    switch (pose % 8) {
        case 0:  // open palm, waving
            for (int i = 0; i < 4; ++i)
                Finger(cr, x - 30 + i * 20, y, x - 44 + i * 24, y - 74 + std::abs(i - 1.5) * 10,
                       20);
            finish();
            Finger(cr, x + 30, y + 20, x + 66, y - 10, 22);
            finish();
            break;
        case 1:  // peace sign
            Finger(cr, x - 16, y, x - 40, y - 92, 21);
            finish();
            Finger(cr, x + 8, y, x + 20, y - 92, 21);
            finish();
            break;
        case 3:  // pointing up
            Finger(cr, x - 4, y, x - 6, y - 96, 22);
            finish();
            break;
        case 4:  // half of a heart: curled fingers toward the middle
            cairo_new_sub_path(cr);
            cairo_move_to(cr, x - 30, y + 10);
            cairo_curve_to(cr, x - 50, y - 60, x + 20, y - 110, x + 60, y - 60);
            cairo_curve_to(cr, x + 70, y - 40, x + 50, y - 30, x + 30, y - 50);
            cairo_curve_to(cr, x + 10, y - 70, x - 10, y - 30, x + 10, y + 10);
            cairo_close_path(cr);
            finish();
            break;
        case 6:  // thumbs up
            Finger(cr, x + 22, y - 6, x + 30, y - 84, 24);
            finish();
            break;
        case 7:  // touching the cheek: tilted open hand
            for (int i = 0; i < 4; ++i)
                Finger(cr, x - 24 + i * 18, y - 10, x + 4 + i * 26, y - 84 + i * 4, 19);
            finish();
            break;
        default:
            break;
    }
    // Palm or fist.
    RoundRect(cr, x - 44, y - 30, 88, 84, 34);
    finish();
    if (pose % 8 == 1 || pose % 8 == 2 || pose % 8 == 3 || pose % 8 == 5 || pose % 8 == 6) {
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, x - 30 + i * 22, y - 8);
            cairo_curve_to(cr, x - 24 + i * 22, y + 2, x - 16 + i * 22, y + 2, x - 12 + i * 22,
                           y - 8);
        }
        Stroke(cr, WithAlpha(line, 0.7), 3);
        Finger(cr, x + 36, y + 26, x - 4, y + 18, 22);  // thumb folded across
        finish();
    }
    Ellipse(cr, x - 10, y + 30, 26, 12);
    Fill(cr, WithAlpha(shade, 0.5));
}

// A band around the wrist: a bangle, a scrunchie or a watch. The hand layers
// carry no sleeve: a sleeve in any one colour clashes with most of the
// outfits it can be worn with, and its layer takes no colour from the outfit.
void WristBand(cairo_t* cr, const Look& k, int pose) {
    const std::vector<Pt> wrist = ArmLine(0.84, 0.93);
    switch (pose % 4) {
        case 0:  // bangle
            Ribbon(cr, wrist, 84, 82);
            FillLinear(cr, kCX - kHandDX - 60, 0, kCX - kHandDX + 40, 0,
                       {{0, Darker(k.metal, 0.8)}, {0.5, Lighter(k.metal, 0.5)},
                        {1, Darker(k.metal, 0.75)}},
                       true);
            Stroke(cr, Darker(k.metal, 0.55), 3.5);
            break;
        case 1: {  // scrunchie
            const Rgba c = k.accent[(k.index + 1) % 4];
            Ribbon(cr, wrist, 94, 92);
            FillStroke(cr, c, Darker(c, 0.6), 3.5);
            for (size_t i = 1; i + 1 < wrist.size(); ++i) {
                Circle(cr, wrist[i].x - 30, wrist[i].y - 8, 4);
                Circle(cr, wrist[i].x + 30, wrist[i].y + 8, 4);
            }
            Fill(cr, WithAlpha(Darker(c, 0.7), 0.6));
            break;
        }
        default: {  // watch: a strap and a round face on the back of the wrist
            Ribbon(cr, wrist, 80, 78);
            FillStroke(cr, Hex(0x4A3A40), Hex(0x2A2024), 3);
            const Pt& m = wrist[wrist.size() / 2];
            Circle(cr, m.x, m.y, 24);
            FillStroke(cr, Hex(0xFFFDF6), k.metal, 5);
            cairo_move_to(cr, m.x, m.y);
            cairo_line_to(cr, m.x, m.y - 14);
            cairo_move_to(cr, m.x, m.y);
            cairo_line_to(cr, m.x + 10, m.y + 2);
            Stroke(cr, Hex(0x2A2024), 3);
            break;
        }
    }
}

void DrawHandOverlay(cairo_t* cr, const Look& k, int pose, int side) {
    double x = kCX - kHandDX, y = kHandY;
    // Hands that hold something hold it bare-wristed.
    if (pose % 8 != 5 && pose % 8 != 7) WristBand(cr, k, pose);
    // Held items turn with the hand.
    Saved turn(cr);
    cairo_translate(cr, x, kWristY);
    cairo_rotate(cr, kHandTurn);
    cairo_translate(cr, -x, -kWristY);
    switch (pose % 8) {
        case 5: {  // lollipop held in the fist
            cairo_move_to(cr, x - 4, y - 10);
            cairo_line_to(cr, x - 4, y - 120);
            Stroke(cr, Hex(0xFFFFFF), 9);
            Circle(cr, x - 4, y - 160, 50);
            FillStroke(cr, Hex(0xFF8AC0), Hex(0xC04A80), 4);
            for (int i = 0; i < 3; ++i) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x - 4, y - 160, 12 + i * 12, 0, M_PI * 1.6);
            }
            Stroke(cr, Hex(0xFFFFFF, 0.9), 6);
            break;
        }
        case 7: {  // a flower by the cheek
            double fx = x + 40 * side * 0 + 50, fy = y - 120;
            cairo_move_to(cr, x + 10, y);
            cairo_line_to(cr, fx, fy);
            Stroke(cr, Hex(0x5AA84A), 6);
            for (int p = 0; p < 6; ++p) {
                double a = p * M_PI / 3;
                Ellipse(cr, fx + std::cos(a) * 18, fy + std::sin(a) * 18, 14, 14);
            }
            FillStroke(cr, k.accent[0], Darker(k.accent[0], 0.6), 3);
            Circle(cr, fx, fy, 10);
            Fill(cr, Hex(0xFFE07A));
            break;
        }
        default:
            break;
    }
}

}  // namespace

void DrawHandPart(cairo_t* cr, const Look& k, int slot, int style, Variant v) {
    int side = slot == 25 ? -1 : 1;
    Saved keep(cr);
    if (side > 0) {
        cairo_translate(cr, 2 * kCX, 0);
        cairo_scale(cr, -1, 1);
    }
    if (v == Variant::Overlay)
        DrawHandOverlay(cr, k, style, side);
    else
        DrawHandShape(cr, k, style);
}

}  // namespace artgen
