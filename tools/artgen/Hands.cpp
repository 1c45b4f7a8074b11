// Hands (tinted by the skin colour, so drawn in the light base skin) and their
// overlays: wrist bands and held items, which keep their own colours.
#include <algorithm>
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

// The forearm rises from the elbow below the frame inside the body's outline,
// over the outfit's sleeve band (between the body's edge and the sleeve seam,
// Art.h). Its inside is left clear: the sleeve shows the outfit's own cloth
// beneath, so it always wears the outfit's colour (and skin with no outfit).
// Only its contour, a fold and the cuff are drawn.
double ArmShift(const Look& k) {
    return ShoulderExtra(k) * 0.5;
}

std::vector<Pt> ArmLine(const Look& k, double t0, double t1) {
    const double s = ArmShift(k);
    const Pt elbow{kCX - kHandDX - 30 - s, 1070}, mid{kCX - kHandDX - 16 - s, 980},
        wrist{kCX - kHandDX - 6, kWristY + 14};
    std::vector<Pt> all = SplinePoints({elbow, mid, wrist}, 12), out;
    for (size_t i = 0; i < all.size(); ++i) {
        double t = double(i) / double(all.size() - 1);
        if (t >= t0 - 1e-9 && t <= t1 + 1e-9) out.push_back(all[i]);
    }
    return out;
}
constexpr double kArmW0 = 68, kArmW1 = 54;

// One edge of the forearm (side -1 outer, +1 toward the body), or a line
// inside it at that fraction of the half width.
std::vector<Pt> ArmEdge(const std::vector<Pt>& arm, double side) {
    std::vector<Pt> out;
    const size_t n = arm.size();
    for (size_t i = 0; i < n; ++i) {
        const Pt& a = arm[i > 0 ? i - 1 : i];
        const Pt& b = arm[i + 1 < n ? i + 1 : i];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-9, std::hypot(dx, dy));
        double half = (kArmW0 + (kArmW1 - kArmW0) * double(i) / double(n - 1)) / 2;
        out.push_back({arm[i].x - dy / len * half * side, arm[i].y + dx / len * half * side});
    }
    return out;
}

// The cuff's edge across the sleeve's end at p.
void CuffLine(cairo_t* cr, const Pt& p) {
    cairo_move_to(cr, p.x - kArmW1 / 2 - 2, p.y - 2);
    cairo_curve_to(cr, p.x - 12, p.y + 8, p.x + 12, p.y + 6, p.x + kArmW1 / 2 + 2, p.y - 6);
}

const Rgba kSleeveInk = Hex(0x2A1830, 0.55);

void DrawSleeve(cairo_t* cr, const Look& k) {
    const Rgba shade = Hex(0x2A1830);
    const std::vector<Pt> arm = ArmLine(k, 0, 1);
    const size_t n = arm.size();
    // Roundness: the cloth darkens toward the body, away from the light.
    {
        Saved keep(cr);
        Ribbon(cr, arm, kArmW0, kArmW1);
        cairo_clip(cr);
        Ribbon(cr, ArmEdge(arm, 0.62), kArmW0 * 0.42, kArmW1 * 0.42);
        Fill(cr, WithAlpha(shade, 0.16));
        // A fold across the middle of the forearm.
        const Pt& f = arm[n / 2];
        cairo_move_to(cr, f.x - 30, f.y - 4);
        cairo_curve_to(cr, f.x - 10, f.y + 8, f.x + 10, f.y + 2, f.x + 22, f.y - 12);
        Stroke(cr, WithAlpha(shade, 0.22), 3);
    }
    // The contour lifts the forearm off the sleeve and body behind it.
    SmoothOpen(cr, ArmEdge(arm, -1));
    Stroke(cr, kSleeveInk, 4.5);
    SmoothOpen(cr, ArmEdge(arm, 1));
    Stroke(cr, kSleeveInk, 4.5);
    // The cuff's lower seam.
    CuffLine(cr, arm[n - 3]);
    Stroke(cr, kSleeveInk, 3.5);
}

// Poses whose fingers fold into a fist (the others spread or curl them), and
// those that hold something (drawn on the overlay, with no band at the wrist).
bool Fist(int pose) {
    switch (pose % 12) {
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
        case 8:
        case 10:
            return true;
        default:
            return false;
    }
}
bool Holds(int pose) {
    const int p = pose % 12;
    return p == 5 || p == 7 || p == 8 || p == 10;
}

// The hand is drawn for the viewer's left side (its thumb toward the body)
// and mirrored for the right one.
void DrawHandShape(cairo_t* cr, const Look& k, int pose) {
    const Rgba base = k.skin, line = k.skinLine, shade = k.skinShade;
    double x = kCX - kHandDX, y = kHandY;
    auto finish = [&] { FillStroke(cr, base, line, 4.5); };
    DrawSleeve(cr, k);
    // The wrist comes out of the cuff: skin only above the cuff's edge.
    const Pt end = ArmLine(k, 1, 1).back();
    {
        Saved keep(cr);
        cairo_move_to(cr, end.x - 60, 700);
        cairo_line_to(cr, end.x - kArmW1 / 2 - 2, end.y - 2);
        cairo_curve_to(cr, end.x - 12, end.y + 8, end.x + 12, end.y + 6, end.x + kArmW1 / 2 + 2,
                       end.y - 6);
        cairo_line_to(cr, end.x + 60, 700);
        cairo_close_path(cr);
        cairo_clip(cr);
        RoundRect(cr, end.x - 22, y + 10, 44, end.y - y + 10, 14);
        finish();
    }
    CuffLine(cr, end);
    Stroke(cr, kSleeveInk, 4.5);
    // The hand turns a little toward the body around the wrist.
    Saved turn(cr);
    cairo_translate(cr, x, kWristY);
    cairo_rotate(cr, kHandTurn);
    cairo_translate(cr, -x, -kWristY);
    switch (pose % 12) {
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
        case 9:  // OK sign: three fingers up, thumb and index in a ring
            for (int i = 0; i < 3; ++i)
                Finger(cr, x - 34 + i * 20, y - 4, x - 46 + i * 20, y - 84 + i * 8, 19);
            finish();
            break;
        case 11:  // cat paw: fingers curled over the palm's top
            for (int i = 0; i < 4; ++i) Circle(cr, x - 30 + i * 20, y - 30, 14);
            finish();
            break;
        default:
            break;
    }
    // Palm or fist.
    RoundRect(cr, x - 44, y - 30, 88, 84, 34);
    finish();
    if (pose % 12 == 9) {  // the index and thumb meeting in a ring beside the fingers
        Circle(cr, x + 30, y - 14, 22);
        FillStroke(cr, base, line, 4.5);
        Circle(cr, x + 30, y - 14, 9);
        Fill(cr, WithAlpha(line, 0.35));
    }
    if (Fist(pose)) {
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

// A band around the cuff: a bangle, a scrunchie or a watch.
void WristBand(cairo_t* cr, const Look& k, int pose) {
    const std::vector<Pt> wrist = ArmLine(k, 0.8, 0.94);
    switch (pose % 4) {
        case 0:  // bangle
            Ribbon(cr, wrist, 68, 66);
            FillLinear(cr, kCX - kHandDX - 60, 0, kCX - kHandDX + 40, 0,
                       {{0, Darker(k.metal, 0.8)}, {0.5, Lighter(k.metal, 0.5)},
                        {1, Darker(k.metal, 0.75)}},
                       true);
            Stroke(cr, Darker(k.metal, 0.55), 3.5);
            break;
        case 1: {  // scrunchie
            const Rgba c = k.accent[(k.index + 1) % 4];
            Ribbon(cr, wrist, 76, 74);
            FillStroke(cr, c, Darker(c, 0.6), 3.5);
            for (size_t i = 1; i + 1 < wrist.size(); ++i) {
                Circle(cr, wrist[i].x - 24, wrist[i].y - 6, 4);
                Circle(cr, wrist[i].x + 24, wrist[i].y + 6, 4);
            }
            Fill(cr, WithAlpha(Darker(c, 0.7), 0.6));
            break;
        }
        default: {  // watch: a strap and a round face on the back of the wrist
            Ribbon(cr, wrist, 64, 62);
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
    if (!Holds(pose)) WristBand(cr, k, pose);
    // Held items turn with the hand.
    Saved turn(cr);
    cairo_translate(cr, x, kWristY);
    cairo_rotate(cr, kHandTurn);
    cairo_translate(cr, -x, -kWristY);
    switch (pose % 12) {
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
        case 8:  // a little heart held up in the fist
            Heart(cr, x - 2, y - 46, 64);
            FillStroke(cr, k.accent[0], Darker(k.accent[0], 0.6), 4);
            Ellipse(cr, x - 14, y - 58, 8, 5);
            Fill(cr, Hex(0xFFFFFF, 0.8));
            break;
        case 10:  // a star wand
            cairo_move_to(cr, x - 4, y - 10);
            cairo_line_to(cr, x - 12, y - 130);
            Stroke(cr, Hex(0xB07AE0), 9);
            Star(cr, x - 14, y - 160, 42, 18, 5);
            FillStroke(cr, Hex(0xFFE45A), Hex(0xC89020), 4);
            Sparkle(cr, x + 30, y - 190, 12);
            Fill(cr, Hex(0xFFFFFF));
            break;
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
