// Skin (head, neck, body), eyes, pupils, nose, mouth, brows and face decor.
#include <algorithm>
#include <cmath>

#include "tools/artgen/Art.h"

namespace artgen {
using namespace geo;

// Cubic Bezier point by the Bernstein weights, which sum to 1 for any t: t = 0 gives a, t = 1
// gives d, and t = 0.5 mixes the four points as 1/8, 3/8, 3/8, 1/8. The lid curves, lash roots and
// lid crease are all read off through it, so points taken at the same t by different callers
// coincide.
Pt Bez(const Pt& a, const Pt& b, const Pt& c, const Pt& d, double t) {
    double u = 1 - t;
    double k0 = u * u * u, k1 = 3 * u * u * t, k2 = 3 * u * t * t, k3 = t * t * t;
    return {k0 * a.x + k1 * b.x + k2 * c.x + k3 * d.x, k0 * a.y + k1 * b.y + k2 * c.y + k3 * d.y};
}
// Returns n + 1 points with both ends included, so n = 20 gives indices 0 to 20. The steps are
// even in t, not in length along the curve. n must be above zero, since the parameter is i / n.
std::vector<Pt> BezPoints(const Pt& a, const Pt& b, const Pt& c, const Pt& d, int n) {
    std::vector<Pt> v;
    for (int i = 0; i <= n; ++i) v.push_back(Bez(a, b, c, d, double(i) / n));
    return v;
}
// Reflects across the vertical line x = kCX: a point 30 to the right of it lands 30 to the left,
// and a second call brings it back.
Pt MirrorX(const Pt& p) {
    return {2 * kCX - p.x, p.y};
}

Ramp NeutralHair() {
    return {Hex(0xEEEEEE), Hex(0xCDCDCD), Hex(0xA4A4A4), Hex(0xFFFFFF), Hex(0x767676)};
}
Ramp NeutralIris() {
    return {Hex(0xC4C4C4), Hex(0x8C8C8C), Hex(0x4E4E4E), Hex(0xFFFFFF), Hex(0x383838)};
}
Ramp HairRamp(const Look& k, Variant v) {
    if (v == Variant::Tint) return NeutralHair();
    return TintRamp(NeutralHair(), GetPalettes().color[k.hairColor]);
}
// Follows the same rule as HairRamp, with k.eyeColor as the palette index. DrawIris passes its
// variant straight through to here.
Ramp IrisRamp(const Look& k, Variant v) {
    if (v == Variant::Tint) return NeutralIris();
    return TintRamp(NeutralIris(), GetPalettes().color[k.eyeColor]);
}

namespace {

// ---------------------------------------------------------------- skin ---
// Shoulders are the template's own (ShoulderExtra), not the skin item's.
struct SkinStyle {
    int ear;   // 0 human, 1 elf, 2 small
    int chin;  // 0 soft, 1 round, 2 sharp
    bool cheeks;
};
// Styles wrap after eight entries, so style 9 uses entry 1: human ears and a round chin. The style
// must not be negative, because % keeps the sign and the result is used as an index.
SkinStyle SkinOf(int style) {
    static const SkinStyle s[8] = {{0, 0, false}, {0, 1, false}, {1, 0, false}, {0, 2, false},
                                   {2, 1, false}, {0, 0, false}, {1, 2, false}, {0, 1, true}};
    return s[style % 8];
}

// Leaves a closed head outline as the current path and paints nothing. The left half repeats the
// right half's offsets in reverse order with the signs turned, so a changed number has to be
// changed on both sides to keep the face symmetric.
void FacePath(cairo_t* cr, int chin, bool cheeks, const FaceForm& f) {
    // Cheek width moves the cheek handle by the full w and the joint at y = 600 by half of it, so
    // the extra width fades out toward the chin.
    double w = (cheeks ? 8 : 0) + f.cheek;
    double cy = (chin == 1 ? 640 : (chin == 2 ? 656 : kChinY)) + f.chin;
    // jaw is multiplied by 60 below, so f.jaw acts in canvas units: with the soft chin the handle
    // sits 60 * 0.4 + 12 = 36 from the centre, and f.jaw = 6 pulls it in to 30. A smaller distance
    // makes a more pointed chin.
    double jaw = (chin == 1 ? 0.55 : (chin == 2 ? 0.25 : 0.4)) - f.jaw / 60;
    cairo_new_sub_path(cr);
    // With y pointing down, the arc from pi to 2 pi runs over the top of the head from left to
    // right, so it ends where the right cheek curve begins.
    cairo_arc(cr, kCX, kHeadCY, kHeadR, M_PI, 2 * M_PI);
    // Right side down to the chin, then back up the left side.
    double rx = kCX + kHeadR;
    cairo_curve_to(cr, rx, 470, rx - 8 + w, 548, rx - 74 + w * 0.5, 600);
    // The handle before the chin has the same y as the chin point, as does the first handle on the
    // left side. That keeps the tangent level there, so the two halves meet without a corner. The
    // upper handle follows only half of any chin shift.
    cairo_curve_to(cr, rx - 120, 632 + (cy - kChinY) * 0.5, kCX + 60 * jaw + 12, cy, kCX, cy);
    double lx = kCX - kHeadR;
    cairo_curve_to(cr, kCX - 60 * jaw - 12, cy, lx + 120, 632 + (cy - kChinY) * 0.5,
                   lx + 74 - w * 0.5, 600);
    cairo_curve_to(cr, lx + 8 - w, 548, lx, 470, lx, kHeadCY);
    cairo_close_path(cr);
}

// Every horizontal offset is multiplied by side (-1 or 1), so one set of numbers gives both ears.
// The root reaches a little inward of the anchor, where the face, painted later by DrawSkin, can
// cover it.
void EarPath(cairo_t* cr, int side, int ear) {
    double x = kCX + side * kEarDX, y = kEarY;
    cairo_new_sub_path(cr);
    if (ear == 1) {  // elf: a long point toward the top and outside
        cairo_move_to(cr, x - side * 10, y - 38);
        cairo_curve_to(cr, x + side * 30, y - 60, x + side * 70, y - 100, x + side * 96, y - 118);
        cairo_curve_to(cr, x + side * 70, y - 50, x + side * 44, y + 20, x + side * 10, y + 44);
        cairo_curve_to(cr, x - side * 6, y + 48, x - side * 14, y + 30, x - side * 12, y);
    } else {
        // The small ear shrinks to 80 percent, but the inward offsets of 6, 8 and 12 stay
        // unscaled, so its root reaches as far under the face as that of the human ear.
        double s = ear == 2 ? 0.8 : 1.0;
        cairo_move_to(cr, x - side * 8, y - 40 * s);
        cairo_curve_to(cr, x + side * 34 * s, y - 56 * s, x + side * 44 * s, y + 6 * s,
                       x + side * 22 * s, y + 34 * s);
        cairo_curve_to(cr, x + side * 12 * s, y + 50 * s, x - side * 6, y + 46 * s, x - side * 12,
                       y + 30 * s);
    }
    cairo_close_path(cr);
}

// sw moves each shoulder outward by the same amount, while the neck points leave it out. Wider
// shoulders therefore change the slope from neck to shoulder, not the neck width.
void BodyPath(cairo_t* cr, double sw) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kCX - kNeckHalf - 4, 680);
    cairo_curve_to(cr, kCX - 70, 722, kCX - 160 - sw, 724, kCX - 214 - sw, 752);
    cairo_curve_to(cr, kCX - 262 - sw, 776, kCX - 280 - sw, 830, kCX - 286 - sw, 900);
    cairo_line_to(cr, kCX - 296 - sw, 1024);
    cairo_line_to(cr, kCX + 296 + sw, 1024);
    cairo_line_to(cr, kCX + 286 + sw, 900);
    cairo_curve_to(cr, kCX + 280 + sw, 830, kCX + 262 + sw, 776, kCX + 214 + sw, 752);
    cairo_curve_to(cr, kCX + 160 + sw, 724, kCX + 70, 722, kCX + kNeckHalf + 4, 680);
    cairo_close_path(cr);
}

// Paints from back to front: body, neck, jaw shadow, collarbones, ears, face. The neck covers the
// body outline where they join, and the face hides the inner edges of the ears and whatever part
// of the neck and shadow lies beneath it.
void DrawSkin(cairo_t* cr, const Look& k, int style) {
    SkinStyle s = SkinOf(style);
    const Rgba base = k.skin, shade = k.skinShade, line = k.skinLine;
    // Body and neck.
    BodyPath(cr, ShoulderExtra(k));
    FillKeep(cr, base);
    {
        Saved keep(cr);
        // The clip ends with this scope, but cairo does not save the current path with the
        // graphics state, so the body path is still there for the outline. Stroking inside the
        // clip would cut off the outer half of the line.
        cairo_clip_preserve(cr);
        SetLinear(cr, kCX - 300, 0, kCX + 300, 0,
                  {{0, WithAlpha(shade, 0.9)},
                   {0.25, WithAlpha(shade, 0)},
                   {0.75, WithAlpha(shade, 0)},
                   {1, WithAlpha(shade, 0.9)}});
        cairo_fill_preserve(cr);
    }
    Stroke(cr, line, 5);
    RoundRect(cr, kCX - kNeckHalf, kNeckTop - 40, kNeckHalf * 2, 150, 30);
    FillKeep(cr, base);
    Stroke(cr, line, 4);
    // Shadow under the jaw on the neck.
    Ellipse(cr, kCX, 640, 70, 44);
    Fill(cr, WithAlpha(shade, 0.95));
    // Collarbones.
    cairo_move_to(cr, kCX - 100, 742);
    cairo_curve_to(cr, kCX - 70, 734, kCX - 40, 740, kCX - 24, 752);
    cairo_move_to(cr, kCX + 100, 742);
    cairo_curve_to(cr, kCX + 70, 734, kCX + 40, 740, kCX + 24, 752);
    Stroke(cr, WithAlpha(line, 0.5), 3);
    // Ears and face take the template's head width.
    Saved head(cr);
    // Applied after the body and neck are finished, so the head transform leaves them alone. It
    // lasts until the function returns, so anything added below is drawn in head space too.
    HeadSpace(cr, k);
    // Ears behind the face.
    for (int side : {-1, 1}) {
        EarPath(cr, side, s.ear);
        FillStroke(cr, base, line, 4);
        double x = kCX + side * (kEarDX + 12), y = kEarY;
        cairo_move_to(cr, x - side * 2, y - 22);
        cairo_curve_to(cr, x + side * 14, y - 18, x + side * 14, y + 10, x + side * 2, y + 20);
        Stroke(cr, WithAlpha(line, 0.6), 3);
    }
    // Face.
    FacePath(cr, s.chin, s.cheeks, k.face);
    FillKeep(cr, base);
    {
        Saved keep(cr);
        cairo_clip_preserve(cr);
        // Soft warmth on the cheeks and a shade along the jaw.
        FillRadial(cr, kCX, 430, 150, 300, {{0, WithAlpha(shade, 0)}, {1, WithAlpha(shade, 0.7)}},
                   true);
    }
    Stroke(cr, line, 5);
}

// ---------------------------------------------------------------- eyes ---
struct EyeShape {
    // Distances in canvas units. top and bottom set how far the curve handles reach, not the
    // opening itself: the round eye's top of 66 gives a lid about 59 above the eye centre at its
    // middle. A positive tilt raises the outer corner.
    double w, top, bottom, tilt;
    double lid;  // lash line thickness
    int spikes;  // lashes at the outer corner
    bool lowerLash;
    double lowerIris;  // how much the lower lid covers the iris
};
// Takes the design's row and applies the template's eye form to it: sizes are scaled, while tilt
// and lash count are added. The iris, the overlay and the pupil fit all get their shape here, so
// they agree on where the lids are. The style must not be negative.
EyeShape EyeOf(int style, const Look& k) {
    static const EyeShape s[10] = {
        {126, 66, 48, 4, 9, 2, false, 0},    // round
        {134, 54, 40, 12, 10, 3, false, 0},  // almond
        {128, 60, 46, -8, 9, 2, true, 0},    // droopy
        {136, 48, 38, 18, 11, 3, false, 0},  // sharp
        {130, 42, 42, 2, 12, 1, false, 0},   // sleepy
        {128, 66, 50, 6, 10, 4, true, 0},    // sparkly
        {126, 52, 42, 10, 8, 0, false, 0},   // plain, boyish
        {132, 72, 54, 2, 8, 2, true, 0},     // wide
        {138, 50, 40, 24, 11, 3, false, 0},  // cat
        {130, 58, 46, -3, 9, 2, true, 0},    // soft
    };
    EyeShape e = s[style % 10];
    const EyeForm& f = k.eyes;
    e.w *= f.width;
    e.top *= f.open;
    e.bottom *= f.open;
    e.tilt += f.tilt;
    e.lid *= f.lid;
    e.spikes += f.lashes;
    if (k.boy) {
        // The cap comes after the template's lashes are added, so they cannot lift the count past
        // one. The sparkly design's four become one here, and its lid of 10 becomes 8.5 when f.lid
        // is 1.
        e.spikes = std::min(e.spikes, 1);
        e.lid *= 0.85;
    }
    return e;
}

struct EyeGeom {
    Pt inner, outer, c1, c2, c3,
        c4;  // upper lid inner->outer via c1,c2; lower outer->inner via c3,c4
    // Depends only on the eye centre and kIrisDY, so changing the lid design never moves the iris.
    Pt iris;
};
// Places the corners and handles relative to the eye centre. P counts u outward from the face for
// both sides, which makes the right and left eyes mirror images. At a width of 126 the inner
// corner is about 58 from the centre and the outer one 63.
EyeGeom EyeGeomOf(int side, const EyeShape& e) {
    double cx = EyeX(side), cy = kEyeY;
    auto P = [&](double u, double y) { return Pt{cx + side * u, cy + y}; };
    EyeGeom g;
    g.inner = P(-0.46 * e.w, 12);
    g.outer = P(0.5 * e.w, -e.tilt);
    g.c1 = P(-0.46 * e.w, -e.top * 1.15);
    g.c2 = P(0.40 * e.w, -e.top * 1.25 - e.tilt * 0.5);
    g.c3 = P(0.52 * e.w, e.bottom * 1.0);
    g.c4 = P(-0.30 * e.w, e.bottom * 1.3);
    g.iris = {cx, cy + kIrisDY};
    return g;
}
// Runs along the upper lid outward and back along the lower lid, leaving a closed path that the
// callers use as a clip or a fill.
void EyePath(cairo_t* cr, const EyeGeom& g) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, g.inner.x, g.inner.y);
    cairo_curve_to(cr, g.c1.x, g.c1.y, g.c2.x, g.c2.y, g.outer.x, g.outer.y);
    cairo_curve_to(cr, g.c3.x, g.c3.y, g.c4.x, g.c4.y, g.inner.x, g.inner.y);
    cairo_close_path(cr);
}

// Paints the coloured part only, cut to the eye opening. The white, lid shadow and highlights come
// from DrawEyeOverlay, which shares the same geometry.
void DrawIris(cairo_t* cr, const Look& k, int side, int style, Variant v) {
    EyeShape e = EyeOf(style, k);
    EyeGeom g = EyeGeomOf(side, e);
    Ramp r = IrisRamp(k, v);
    Saved keep(cr);
    EyePath(cr, g);
    // This clip stays on until the function returns, so the ring, glow and rays below are cut by
    // the lids as well.
    cairo_clip(cr);
    double x = g.iris.x, y = g.iris.y;
    Ellipse(cr, x, y, kIrisRX, kIrisRY);
    FillLinear(cr, 0, y - kIrisRY, 0, y + kIrisRY,
               {{0, r.deep}, {0.35, r.shade}, {0.7, r.base}, {1, r.light}}, true);
    Stroke(cr, r.line, 4);
    // A lighter crescent at the bottom and fine rays give the iris depth.
    Ellipse(cr, x, y + 22, 28, 20);
    FillRadial(cr, x, y + 26, 4, 30, {{0, WithAlpha(r.light, 0.85)}, {1, WithAlpha(r.light, 0)}});
    // Styles 1, 4, 7 and so on get an extra ring inside the iris.
    if (style % 3 == 1) {
        Ellipse(cr, x, y, kIrisRX - 10, kIrisRY - 12);
        Stroke(cr, WithAlpha(r.deep, 0.45), 3);
    }
    for (int i = 0; i < 10; ++i) {
        // The ten rays run from 27 degrees in steps of 12.6 to about 140 degrees. As y points
        // down, they fan over the lower part of the iris. One stroke covers them all, so crossing
        // ends do not build up alpha.
        double a = M_PI * 0.15 + i * M_PI * 0.07;
        cairo_move_to(cr, x + std::cos(a) * 16, y + std::sin(a) * 20);
        cairo_line_to(cr, x + std::cos(a) * 34, y + std::sin(a) * 44);
    }
    Stroke(cr, WithAlpha(r.light, 0.35), 2);
}

// Paints everything of the eye that lies over the iris, leaving a hole so that the iris layer
// shows through. The parts inside the opening are clipped, while lashes and crease are drawn after
// the clip ends because they reach beyond it.
void DrawEyeOverlay(cairo_t* cr, const Look& k, int side, int style) {
    EyeShape e = EyeOf(style, k);
    EyeGeom g = EyeGeomOf(side, e);
    const Rgba lash = k.lash;
    {
        Saved keep(cr);
        EyePath(cr, g);
        cairo_clip(cr);
        // The white of the eye around the iris.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        // Under the even-odd rule the area inside both the eye and the iris ellipse stays empty,
        // which makes the hole. Iris areas outside the lids would count as filled, and only the
        // clip keeps white from spilling there.
        EyePath(cr, g);
        Ellipse(cr, g.iris.x, g.iris.y, kIrisRX, kIrisRY);
        FillLinear(cr, 0, kEyeY - e.top, 0, kEyeY + e.bottom,
                   {{0, Hex(0xD8D0E8)}, {0.45, Hex(0xFBFAFF)}, {1, Hex(0xFFFFFF)}});
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // Shadow of the upper lid over iris and white.
        EyePath(cr, g);
        // The shadow fades out before the eye centre: for a top of 60 it goes from half alpha 54
        // units above the centre to nothing 6 units above it.
        FillLinear(cr, 0, kEyeY - e.top * 0.9, 0, kEyeY - e.top * 0.1,
                   {{0, Hex(0x3A2040, 0.5)}, {1, Hex(0x3A2040, 0)}});
        // Highlights: the same light for both eyes, from the upper left.
        double hx = g.iris.x, hy = g.iris.y;
        Ellipse(cr, hx - 14, hy - 20, 13, 16);
        Fill(cr, Hex(0xFFFFFF, 0.95));
        Circle(cr, hx + 14, hy + 18, 6);
        Fill(cr, Hex(0xFFFFFF, 0.9));
        if (style == 5) {
            Sparkle(cr, hx + 18, hy - 14, 10);
            Fill(cr, Hex(0xFFFFFF, 0.95));
            Circle(cr, hx - 20, hy + 12, 3.5);
            Fill(cr, Hex(0xFFFFFF, 0.85));
        }
    }
    // Upper lash line: thicker toward the outer corner.
    std::vector<Pt> up = BezPoints(g.inner, g.c1, g.c2, g.outer, 24);
    // Points run from the inner to the outer corner, so the ribbon grows from 0.45 to 1.5 times
    // the lid value: a lid of 10 gives 4.5 at the nose side and 15 at the outer end.
    Ribbon(cr, up, e.lid * 0.45, e.lid * 1.5);
    Fill(cr, lash);
    // Lash spikes at the outer corner.
    for (int i = 0; i < e.spikes; ++i) {
        // Roots sit at t = 0.78, 0.85, 0.92 and 0.99, and any further lash shares the last root.
        // Each lash is 6 longer, yet its tip drops relative to its root: about 13 above it for the
        // first and 7 below it for the fourth, which spreads them into a fan.
        double t = 0.78 + i * 0.07;
        Pt p = Bez(g.inner, g.c1, g.c2, g.outer, std::min(t, 0.99));
        double len = 24 + i * 6;
        Pt tip{p.x + side * len * 0.9, p.y - len * 0.55 + i * 10};
        cairo_move_to(cr, p.x - side * 4, p.y - 2);
        QuadTo(cr, p.x + side * len * 0.4, p.y - len * 0.2, tip.x, tip.y);
        QuadTo(cr, p.x + side * len * 0.35, p.y + 2, p.x + side * 2, p.y + 6);
        cairo_close_path(cr);
        Fill(cr, lash);
    }
    // Lower lid: a short soft line near the outer corner.
    std::vector<Pt> low = BezPoints(g.outer, g.c3, g.c4, g.inner, 20);
    // low starts at the outer corner, so the slice takes t = 0.1 to 0.75 with lower lashes and 0.1
    // to 0.5 without. The indices rely on the 21 points made above; fewer steps there could put 16
    // past the end.
    std::vector<Pt> part(low.begin() + 2, low.begin() + (e.lowerLash ? 16 : 11));
    Ribbon(cr, part, e.lowerLash ? 4.5 : 3.5, 1.5);
    Fill(cr, WithAlpha(lash, 0.75));
    if (e.lowerLash) {
        for (int i = 0; i < 2; ++i) {
            // Uses points 4 and 8, both within the part of the lid line just drawn, so the two
            // small lashes grow out of it.
            Pt p = low[4 + i * 4];
            cairo_move_to(cr, p.x, p.y);
            cairo_line_to(cr, p.x + side * 6, p.y + 12);
        }
        Stroke(cr, WithAlpha(lash, 0.7), 2.5);
    }
    // Crease above the lid.
    Pt a = Bez(g.inner, g.c1, g.c2, g.outer, 0.3), b = Bez(g.inner, g.c1, g.c2, g.outer, 0.85);
    cairo_move_to(cr, a.x, a.y - 16);
    cairo_curve_to(cr, a.x + side * 20, a.y - 26, b.x - side * 16, b.y - 26, b.x, b.y - 14);
    Stroke(cr, WithAlpha(k.skinLine, 0.55), 3);
}

// The opening of an eye at x: the upper and lower lid's y there.
void OpeningAt(const EyeGeom& g, double x, double& top, double& bottom) {
    auto yAt = [x](const std::vector<Pt>& c) {
        for (size_t i = 0; i + 1 < c.size(); ++i) {
            const Pt &a = c[i], &b = c[i + 1];
            // A product of zero or less means x lies between the two points, and the second test
            // avoids dividing by zero on a vertical piece. From (0, 10) to (4, 14), x = 1 gives
            // 11. If no piece spans x, the curve's first point supplies the y.
            if ((a.x - x) * (b.x - x) <= 0 && a.x != b.x)
                return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        }
        return c.front().y;
    };
    top = yAt(BezPoints(g.inner, g.c1, g.c2, g.outer, 48));
    bottom = yAt(BezPoints(g.outer, g.c3, g.c4, g.inner, 48));
}

// Half width and half height of each pupil design around its centre.
Pt PupilHalf(int style) {
    // Must be kept in step with the shapes in DrawPupil, outlines included. Design 1, for example,
    // has radii 22 and 29 with a stroke of 2, which reaches 23 and 30.
    static const Pt half[10] = {{15, 21}, {23, 30}, {20, 21}, {22, 22}, {6, 27},
                                {28, 34}, {17, 22}, {28, 33}, {21, 21}, {29, 35}};
    return half[style % 10];
}

// A pupil sits on the iris centre, but inside the opening of every eye design
// of the template (it is a layer of its own, so no eye clips it): in the
// narrower eyes it moves into the open band and shrinks to fit between the lids.
struct PupilFit {
    // y is a canvas position, the same for both eyes. scale shrinks the design about its own
    // centre and is never above 1.
    double y, scale;
};
// Intersects the openings of all the template's eye designs over the pupil's width, keeping the
// lowest upper lid and the highest lower lid. Only side -1 is measured, as the other eye has the
// same heights mirrored. With no designs the band stays practically unlimited, so the pupil keeps
// its wanted y and full size.
PupilFit FitPupil(const Look& k, int style) {
    const Pt half = PupilHalf(style);
    const double x0 = EyeX(-1), want = kEyeY + kIrisDY + 2;
    double top = -1e9, bottom = 1e9;
    // The list comes from slot 1 for both pupils, with the extras added so that those eyes fit
    // too.
    std::vector<int> designs = k.styles[1];
    designs.insert(designs.end(), k.extras[1].begin(), k.extras[1].end());
    for (int d : designs) {
        EyeGeom g = EyeGeomOf(-1, EyeOf(d, k));
        // Takes nine samples from -half.x to half.x. The small tolerance keeps rounding from
        // dropping the last one at the right edge.
        for (double dx = -half.x; dx <= half.x + 1e-9; dx += half.x / 4) {
            double t, b;
            OpeningAt(g, x0 + dx, t, b);
            top = std::max(top, t);
            bottom = std::min(bottom, b);
        }
    }
    // Clear of the lash line above and the lower lid's line below.
    top += 4;
    bottom -= 6;
    const double room = bottom - top;
    // The test also guarantees that clamp's lower bound does not exceed its upper one, which
    // std::clamp requires.
    if (room >= 2 * half.y) return {std::clamp(want, top + half.y, bottom - half.y), 1};
    // Too narrow a band puts the pupil in its middle at reduced size: a room of 48 for a half
    // height of 30 gives 48 / 60 = 0.8. The floor of 0.4 keeps it visible, so in a very thin band
    // it may reach past the limits.
    return {(top + bottom) / 2, std::max(0.4, room / (2 * half.y))};
}

void DrawPupil(cairo_t* cr, const Look& k, int side, int style) {
    const PupilFit fit = FitPupil(k, style);
    double x = EyeX(side), y = fit.y;
    Saved keep(cr);
    // Moving to the pupil centre, scaling and moving back keeps (x, y) fixed, so the designs below
    // can use full-size coordinates.
    cairo_translate(cr, x, y);
    cairo_scale(cr, fit.scale, fit.scale);
    cairo_translate(cr, -x, -y);
    const Rgba dark = Hex(0x1C1024, 0.82);
    switch (style % 10) {
        case 0:
            Ellipse(cr, x, y, 15, 21);
            Fill(cr, dark);
            break;
        case 1:
            Ellipse(cr, x, y, 22, 29);
            Fill(cr, dark);
            Ellipse(cr, x, y, 22, 29);
            Stroke(cr, Hex(0xFFFFFF, 0.25), 2);
            break;
        case 2:
            Heart(cr, x, y - 2, 38);
            FillStroke(cr, Hex(0xFF4F9A, 0.92), Hex(0x8A1848, 0.8), 2.5);
            break;
        case 3:
            Star(cr, x, y, 22, 10, 5);
            FillStroke(cr, Hex(0xFFF1A0, 0.95), Hex(0x6A4A20, 0.8), 2.5);
            break;
        case 4:
            Ellipse(cr, x, y, 6, 27);
            Fill(cr, dark);
            break;
        case 5:
            Ellipse(cr, x, y, 25, 31);
            Stroke(cr, dark, 5);
            Ellipse(cr, x, y, 10, 14);
            Fill(cr, dark);
            break;
        case 6:
            Ellipse(cr, x, y, 17, 22);
            Fill(cr, dark);
            Sparkle(cr, x, y, 13);
            Fill(cr, Hex(0xFFFFFF, 0.85));
            break;
        case 7: {
            // A spiral of about two and a half turns whose radius grows from 2 to about 27, with
            // the height stretched by 1.2. The first pass has a exactly 0 and starts the line, and
            // later passes extend it.
            for (double a = 0; a < 5 * M_PI; a += 0.2) {
                double r = 2 + a * 1.6;
                double px = x + std::cos(a) * r, py = y + std::sin(a) * r * 1.2;
                a == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
            }
            Stroke(cr, dark, 3.5);
            break;
        }
        case 8:
            for (int i = 0; i < 5; ++i) {
                // Five petals 72 degrees apart, the first pointing up. They are filled together,
                // so their overlaps do not turn denser at 0.9 alpha, and the centre goes on top
                // afterwards.
                double a = -M_PI / 2 + i * 2 * M_PI / 5;
                Ellipse(cr, x + std::cos(a) * 11, y + std::sin(a) * 12, 9, 9);
            }
            Fill(cr, Hex(0xFFE0F0, 0.9));
            Circle(cr, x, y, 7);
            Fill(cr, Hex(0xF2B23A));
            break;
        default:
            Ellipse(cr, x, y, 14, 19);
            Fill(cr, dark);
            Ellipse(cr, x, y, 27, 33);
            Stroke(cr, Hex(0xFFFFFF, 0.4), 2.5);
            Circle(cr, x + 8, y - 10, 4);
            Fill(cr, Hex(0xFFFFFF, 0.9));
            break;
    }
}

// ---------------------------------------------------------------- nose ---
void DrawNose(cairo_t* cr, const Look& k, int style) {
    double x = kCX, y = kNoseY;
    const Rgba line = k.skinLine, shade = k.skinShade;
    switch (style % 10) {
        case 0:
            cairo_move_to(cr, x - 3, y - 10);
            cairo_line_to(cr, x + 5, y + 6);
            Stroke(cr, line, 4);
            break;
        case 1:
            Ellipse(cr, x, y + 2, 7, 5);
            Fill(cr, WithAlpha(line, 0.6));
            break;
        case 2:
            Polygon(cr, {{x, y - 18}, {x + 10, y + 6}, {x - 6, y + 6}});
            Fill(cr, WithAlpha(shade, 0.95));
            Circle(cr, x - 4, y - 4, 3);
            Fill(cr, Hex(0xFFFFFF, 0.8));
            break;
        case 3:
            cairo_move_to(cr, x - 10, y + 2);
            cairo_curve_to(cr, x - 6, y + 10, x + 6, y + 10, x + 10, y + 2);
            Stroke(cr, line, 3.5);
            Circle(cr, x - 6, y - 2, 2.2);
            Circle(cr, x + 6, y - 2, 2.2);
            Fill(cr, WithAlpha(line, 0.6));
            break;
        case 4:
            cairo_move_to(cr, x + 2, y - 8);
            cairo_line_to(cr, x + 6, y + 4);
            Stroke(cr, WithAlpha(line, 0.8), 3);
            Circle(cr, x - 3, y - 8, 3);
            Fill(cr, Hex(0xFFFFFF, 0.9));
            break;
        case 5:
            cairo_move_to(cr, x + 2, y - 16);
            cairo_line_to(cr, x + 6, y + 4);
            cairo_line_to(cr, x - 4, y + 6);
            Stroke(cr, line, 3.5);
            break;
        case 6:
            Ellipse(cr, x, y, 16, 10);
            Fill(cr, Hex(0xFF8FA0, 0.35));
            cairo_move_to(cr, x - 2, y - 6);
            cairo_line_to(cr, x + 3, y + 4);
            Stroke(cr, line, 3.5);
            break;
        case 8:  // button nose: a soft tip and two nostril dots
            Ellipse(cr, x, y, 12, 8);
            Fill(cr, WithAlpha(shade, 0.9));
            Circle(cr, x - 5, y + 3, 2.4);
            Circle(cr, x + 5, y + 3, 2.4);
            Fill(cr, WithAlpha(line, 0.8));
            Circle(cr, x - 3, y - 3, 2.5);
            Fill(cr, Hex(0xFFFFFF, 0.85));
            break;
        case 9:  // a bridge shaded on one side down to the tip
            cairo_move_to(cr, x + 2, y - 30);
            cairo_curve_to(cr, x + 8, y - 14, x + 10, y - 2, x + 4, y + 6);
            cairo_line_to(cr, x - 6, y + 6);
            cairo_close_path(cr);
            Fill(cr, WithAlpha(shade, 0.95));
            cairo_move_to(cr, x - 6, y + 6);
            cairo_line_to(cr, x + 4, y + 6);
            Stroke(cr, line, 3.5);
            break;
        // Reached by style 7 alone, since the other nine remainders have their own cases.
        default:
            cairo_move_to(cr, x - 4, y - 14);
            cairo_curve_to(cr, x + 4, y - 4, x + 10, y + 4, x, y + 6);
            Stroke(cr, line, 3.5);
            break;
    }
}

// --------------------------------------------------------------- mouth ---
// Fills what shape() draws inside the current path (a tongue, teeth) and
// leaves the path for its outline.
template <class Shape>
void FillInside(cairo_t* cr, Shape shape, const Rgba& c) {
    // The copy is needed because cairo_clip consumes the current path and the fill uses up the
    // shape's path. The caller must therefore arrive with the outline still current, which is why
    // the mouths use FillKeep first.
    cairo_path_t* outline = cairo_copy_path(cr);
    {
        Saved keep(cr);
        cairo_clip(cr);
        shape();
        Fill(cr, c);
    }
    // Appended after the clip is gone, so the caller's stroke gets its full width. cairo_copy_path
    // allocates, so the copy has to be destroyed here.
    cairo_append_path(cr, outline);
    cairo_path_destroy(outline);
}

// Open mouths are built as cavity, then tongue or teeth, then outline, so the line covers the edge
// where the inner shape was cut. Only the line and the pout's lower lip follow k.lip; cavity and
// tongue colours are fixed.
void DrawMouth(cairo_t* cr, const Look& k, int style) {
    double x = kCX, y = kMouthY;
    const Rgba line = Darker(k.lip, 0.7), inner = Hex(0xB8404E), tongue = Hex(0xF58C9C);
    switch (style % 10) {
        case 0:  // gentle smile
            cairo_move_to(cr, x - 22, y - 4);
            cairo_curve_to(cr, x - 10, y + 10, x + 10, y + 10, x + 22, y - 4);
            Stroke(cr, line, 4.5);
            break;
        case 1:  // open smile
            cairo_move_to(cr, x - 28, y - 8);
            cairo_curve_to(cr, x - 20, y + 30, x + 20, y + 30, x + 28, y - 8);
            cairo_close_path(cr);
            FillKeep(cr, inner);
            // The tongue spans y + 10 to y + 34, but the mouth ends near y + 20.5, so the clip
            // leaves just its rounded top showing.
            FillInside(cr, [&] { Ellipse(cr, x, y + 22, 20, 12); }, tongue);
            Stroke(cr, line, 4);
            break;
        case 2:  // cat mouth
            cairo_move_to(cr, x - 26, y - 6);
            cairo_curve_to(cr, x - 22, y + 8, x - 6, y + 8, x, y - 4);
            cairo_curve_to(cr, x + 6, y + 8, x + 22, y + 8, x + 26, y - 6);
            Stroke(cr, line, 4.5);
            break;
        case 3:  // small o
            Ellipse(cr, x, y + 2, 9, 11);
            FillStroke(cr, inner, line, 3.5);
            break;
        case 4:  // pout
            cairo_move_to(cr, x - 14, y + 2);
            cairo_curve_to(cr, x - 8, y - 6, x - 2, y + 2, x, y);
            cairo_curve_to(cr, x + 2, y + 2, x + 8, y - 6, x + 14, y + 2);
            Stroke(cr, line, 4);
            Ellipse(cr, x, y + 8, 8, 3);
            Fill(cr, WithAlpha(k.lip, 0.5));
            break;
        case 5:  // grin with a fang
            cairo_move_to(cr, x - 30, y - 6);
            cairo_curve_to(cr, x - 18, y + 18, x + 18, y + 18, x + 30, y - 6);
            cairo_close_path(cr);
            FillKeep(cr, inner);
            Stroke(cr, line, 4);
            Polygon(cr, {{x + 10, y - 3}, {x + 20, y - 4}, {x + 15, y + 8}});
            Fill(cr, Hex(0xFFFFFF));
            break;
        case 6:  // tongue out
            cairo_move_to(cr, x - 22, y - 4);
            cairo_curve_to(cr, x - 10, y + 8, x + 10, y + 8, x + 22, y - 4);
            Stroke(cr, line, 4.5);
            cairo_move_to(cr, x - 4, y + 4);
            // The path stays open at the top: a fill closes it by itself but a stroke does not, so
            // the tongue hangs from the lip without a line across it.
            cairo_curve_to(cr, x - 6, y + 24, x + 18, y + 24, x + 14, y + 2);
            FillStroke(cr, tongue, line, 3);
            break;
        case 7:  // smirk
            cairo_move_to(cr, x - 18, y + 2);
            cairo_curve_to(cr, x - 4, y + 8, x + 12, y + 4, x + 22, y - 8);
            Stroke(cr, line, 4.5);
            break;
        case 8:  // surprised
            Ellipse(cr, x, y + 6, 16, 20);
            FillKeep(cr, inner);
            Stroke(cr, line, 4);
            break;
        default:  // happy with teeth
            cairo_move_to(cr, x - 26, y - 6);
            cairo_line_to(cr, x + 26, y - 6);
            cairo_curve_to(cr, x + 20, y + 22, x - 20, y + 22, x - 26, y - 6);
            cairo_close_path(cr);
            FillKeep(cr, inner);
            // The rectangle is larger than the mouth at the top and sides, and the clip trims it
            // to a band from y - 6 to y + 1 that follows the corners.
            FillInside(cr, [&] { cairo_rectangle(cr, x - 30, y - 8, 60, 9); }, Hex(0xFFFFFF));
            Stroke(cr, line, 4);
            break;
    }
}

// --------------------------------------------------------------- brows ---
void DrawBrows(cairo_t* cr, const Look& k, int style) {
    const Rgba c = k.brow;
    const BrowForm& f = k.brows;
    for (int side : {-1, 1}) {
        double cx = EyeX(side), y = kBrowY + f.lift;
        // u counts outward on both sides, so slant acts symmetrically: at u = 48 a slant of 6
        // raises the outer end by 6, and at u = -48 it lowers the inner end by 6.
        auto P = [&](double u, double dy) { return Pt{cx + side * u, y + dy - f.slant * u / 48}; };
        std::vector<Pt> pts;
        // Ribbon widths at the inner and outer ends, as the points run outward. Cases that do not
        // set them keep this taper, and f.weight scales both at the end.
        double w0 = 9, w1 = 4;
        switch (style % 10) {
            case 0:
                pts = {P(-44, 8), P(-10, -6), P(26, -8), P(50, 2)};
                break;
            case 1:
                pts = {P(-46, 2), P(0, -4), P(48, -2)}, w0 = 15, w1 = 9;
                break;
            case 2:
                pts = {P(-46, 12), P(0, 2), P(48, -12)}, w0 = 13, w1 = 6;
                break;
            case 3:
                pts = {P(-46, -10), P(0, -4), P(46, 6)}, w0 = 10, w1 = 4;
                break;
            case 4:
                Ellipse(cr, cx - side * 12, y - 4, 14 * f.weight, 8 * f.weight);
                Fill(cr, c);
                // Skips the ribbon code, as this brow is a single dot with no points. It follows
                // lift and weight, but not slant.
                continue;
            case 5:
                pts = {P(-42, 4), P(-6, -16), P(30, -16), P(52, -2)}, w0 = 6, w1 = 3;
                break;
            case 6:
                pts = {P(-50, 6), P(-6, -6), P(48, -8)}, w0 = 16, w1 = 8;
                break;
            case 7:
                pts = {P(-44, 4), P(-16, -6), P(10, 0), P(36, -8), P(52, 0)};
                break;
            case 8:
                // The one design that differs by side: the brow on side -1 arches up to 18 above
                // the base line while the other stays low, giving a single raised brow.
                if (side < 0)
                    pts = {P(-44, 0), P(0, -18), P(48, -14)};
                else
                    pts = {P(-44, 8), P(0, 0), P(48, 4)};
                break;
            default:
                pts = {P(-44, 6), P(0, -8), P(48, -4)}, w0 = 11, w1 = 3;
                break;
        }
        std::vector<Pt> smooth = SplinePoints(pts, 8);
        Ribbon(cr, smooth, w0 * f.weight, w1 * f.weight);
        Fill(cr, c);
    }
}

// ---------------------------------------------------------- face decor ---
void DrawFaceDecor(cairo_t* cr, const Look& k, int style) {
    double ly = 548;
    switch (style % 10) {
        case 0:
            for (int side : {-1, 1}) {
                Ellipse(cr, kCX + side * 120, ly, 44, 24);
                // The gradient is a circle of radius 46 inside a flatter ellipse, so the blush
                // fades almost fully toward its sides while the ellipse bounds it above and below.
                FillRadial(cr, kCX + side * 120, ly, 0, 46,
                           {{0, k.blush}, {1, WithAlpha(k.blush, 0)}});
            }
            break;
        case 1:
            for (int side : {-1, 1}) {
                Ellipse(cr, kCX + side * 120, ly, 40, 22);
                FillRadial(cr, kCX + side * 120, ly, 0, 42,
                           {{0, WithAlpha(k.blush, 0.6)}, {1, WithAlpha(k.blush, 0)}});
                for (int i = 0; i < 3; ++i) {
                    // The offsets -16, -2 and 12 are not multiplied by side, so the strokes lean
                    // the same way on both cheeks.
                    double x = kCX + side * 120 - 16 + i * 14;
                    cairo_move_to(cr, x + 6, ly - 10);
                    cairo_line_to(cr, x - 4, ly + 10);
                }
                Stroke(cr, Hex(0xE0607A, 0.8), 3);
            }
            break;
        case 2: {
            // Seeded from a fixed name, so the pattern does not depend on what was drawn before.
            // Both cheeks draw from the same generator in turn, so their freckles are not mirror
            // images.
            Rng r("freckles");
            for (int side : {-1, 1})
                for (int i = 0; i < 7; ++i) {
                    Circle(cr, kCX + side * (96 + r.Uniform(0, 50)), ly - 16 + r.Uniform(0, 30),
                           r.Uniform(2.5, 4.5));
                }
            Fill(cr, Hex(0xC07A5A, 0.7));
            break;
        }
        case 3:
            Star(cr, kCX + 128, 540, 20, 9, 5, 0.2);
            FillStroke(cr, Hex(0xFFD54A), Hex(0xE08A2A), 3);
            Star(cr, kCX + 158, 516, 9, 4, 5, 0.1);
            Fill(cr, Hex(0x7EC8F0));
            break;
        case 4:
            Heart(cr, kCX - 126, 548, 34);
            FillStroke(cr, Hex(0xFF6FA6), Hex(0xFFFFFF), 3);
            break;
        case 5: {
            Saved keep(cr);
            // Moves the origin to the cheek before rotating, so the plaster turns about its own
            // centre and its shapes can be given around zero. The scope undoes both steps.
            cairo_translate(cr, kCX + 124, 552);
            cairo_rotate(cr, -0.5);
            RoundRect(cr, -30, -11, 60, 22, 10);
            FillStroke(cr, Hex(0xF6D8B8), Hex(0xC8A080), 2.5);
            cairo_rectangle(cr, -10, -10, 20, 20);
            Fill(cr, Hex(0xEAC4A0));
            break;
        }
        case 6:
            Circle(cr, kCX + 118, 528, 4);
            Fill(cr, Hex(0x5A3A3A));
            break;
        case 7:
            for (int side : {-1, 1})
                for (int i = 0; i < 3; ++i) {
                    // The rows start 14 apart and spread further on the way out: the starts at
                    // 538, 552 and 566 end at 528, 552 and 576.
                    double x0 = kCX + side * 110, y0 = 552 + (i - 1) * 14;
                    cairo_move_to(cr, x0, y0);
                    cairo_line_to(cr, x0 + side * 60, y0 + (i - 1) * 10);
                }
            Stroke(cr, WithAlpha(k.skinLine, 0.8), 3);
            break;
        case 8:
            cairo_move_to(cr, kCX + 190, 380);
            cairo_curve_to(cr, kCX + 176, 410, kCX + 170, 424, kCX + 182, 432);
            cairo_curve_to(cr, kCX + 196, 440, kCX + 206, 420, kCX + 190, 380);
            FillStroke(cr, Hex(0xBFE8FF, 0.9), Hex(0x5AA8E0), 3);
            break;
        default:
            for (int i = 0; i < 5; ++i) {
                // Even sparkles go to the left and odd ones to the right, stepping down from y =
                // 510 to 566. The sine varies their distance from the centre between 90 and 130 at
                // most, and the sizes repeat as 11, 15, 19.
                double a = i * 1.3;
                Sparkle(cr, kCX + (i % 2 ? 1 : -1) * (110 + 20 * std::sin(a)), 510 + i * 14,
                        11 + (i % 3) * 4);
            }
            FillStroke(cr, Hex(0xFFE066), Hex(0xE09A2A), 2.5);
            break;
    }
}

}  // namespace

// Entry point for one layer of the face: the slot picks the part and, for eyes and pupils, the
// side. Only the eye slots look at v; every other part is drawn the same for each variant. An
// unknown slot paints nothing and reports no error.
void DrawFacePart(cairo_t* cr, const Look& k, int slot, int style, Variant v) {
    switch (slot) {
        case 0:
            DrawSkin(cr, k, style);
            break;
        case 1:
        case 2: {
            int side = slot == 1 ? -1 : 1;
            // Overlay gives the parts above the iris. Every other variant draws the iris alone,
            // with v deciding between the grey and the coloured ramp, so a complete eye needs both
            // calls with the same style.
            if (v == Variant::Overlay)
                DrawEyeOverlay(cr, k, side, style);
            else
                DrawIris(cr, k, side, style, v);
            break;
        }
        case 3:
            DrawPupil(cr, k, -1, style);
            break;
        case 4:
            DrawPupil(cr, k, 1, style);
            break;
        case 5:
            DrawNose(cr, k, style);
            break;
        case 6:
            DrawMouth(cr, k, style);
            break;
        case 7:
            DrawBrows(cr, k, style);
            break;
        case 8:
            DrawFaceDecor(cr, k, style);
            break;
        default:
            break;
    }
}

}  // namespace artgen
