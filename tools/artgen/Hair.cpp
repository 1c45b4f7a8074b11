// Hair: front (bangs), sideburns, back hair, braids/tails and top pieces.
// Plain sprites are drawn in the template's hair colour; tinted variants use
// the same shapes in neutral greys.
#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/artgen/Art.h"

namespace artgen {
using namespace geo;

namespace {

// Tinted variants keep the light colour HairRamp returns. Plain sprites replace it with the
// template's hair colour mixed 55% toward white, so the highlights that read r.light follow the
// hair's own hue.
Ramp RampFor(const Look& k, Variant v) {
    Ramp r = HairRamp(k, v);
    if (v == Variant::Plain) r.light = Lighter(GetPalettes().color[k.hairColor], 0.55);
    return r;
}

// Shared finish for every hair piece: gradient, strand lines, outline and,
// for the ember template's plain sprites, a glowing wash toward the ends.
void Shade(cairo_t* cr, const Look& k, Variant v, const Ramp& r, double y0, double y1,
           const std::function<void()>& path, const std::function<void()>& strands) {
    // The path is rebuilt for each use because FillLinear without keep, and later cairo_clip,
    // consume it. The callback therefore has to build the whole outline each time it is called,
    // with no side effects besides the path.
    path();
    FillLinear(cr, 0, y0, 0, y1, {{0, r.base}, {0.6, Mix(r.base, r.shade, 0.5)}, {1, r.shade}});
    {
        // The clip lives only in this scope. Strands may run past the outline and are cut there,
        // while the outline stroke below needs the clip gone or the outer half of its width would
        // be lost. The strands callback must paint or drop its own path, since cairo_restore does
        // not bring the old path back and leftovers would join the next path() call.
        Saved keep(cr);
        path();
        cairo_clip(cr);
        // An empty function or nullptr is allowed here and means a piece without strand lines.
        if (strands) strands();
        // The wash is laid over the strands, so it colours them too. It fades from a faint red at
        // y0 to nothing at 55% of the height, then to a strong yellow at y1. With y0 = 160 and y1
        // = 420 the clear point is y = 303. Tinted variants skip it, as a fixed hue would fight
        // the tint.
        if (k.index == 5 && v == Variant::Plain) {
            path();
            FillLinear(
                cr, 0, y0, 0, y1,
                {{0, Hex(0x9A1A20, 0.35)}, {0.55, Hex(0xFF7A2A, 0.0)}, {1, Hex(0xFFD84A, 0.7)}});
        }
    }
    // Drawn last and unclipped, so the outline covers the ends of strands that were cut at the
    // edge.
    path();
    Stroke(cr, r.line, 5);
}

// Each pair is a root and an end point. The curves are gathered in one path and stroked once, so
// the translucent colour does not get darker where strands cross.
void StrandLines(cairo_t* cr, const Ramp& r, const std::vector<std::pair<Pt, Pt>>& lines) {
    for (const auto& [a, b] : lines) {
        cairo_move_to(cr, a.x, a.y);
        // The first control point goes 60% of the way down but only 20% across, and the second
        // sits 20 above the end, so a strand falls first, drifts sideways and arrives vertical.
        // From (0, 0) to (100, 200) the controls are (20, 120) and (100, 180).
        cairo_curve_to(cr, a.x + (b.x - a.x) * 0.2, a.y + (b.y - a.y) * 0.6, b.x, b.y - 20, b.x,
                       b.y);
    }
    Stroke(cr, WithAlpha(r.deep, 0.45), 3);
}

// The shine band ("angel ring") across the crown: a smooth upper edge, a
// lower edge broken into strand tips of varied length, and two glints.
void HighlightRing(cairo_t* cr, const Ramp& r, double cy, double rad, double a0, double a1) {
    // Both edges are sampled at the same 19 angles, from a0 to a1. In cairo y grows downward, so
    // angles between pi and 2 pi lie above the centre.
    std::vector<Pt> top, bottom;
    const int n = 18;
    for (int i = 0; i <= n; ++i) {
        double a = a0 + (a1 - a0) * i / n;
        // The upper edge bulges: its radius is rad - 6 at both ends and rad in the middle.
        double rt = rad - 6 + 6 * std::sin(M_PI * i / n);
        top.push_back({kCX + std::cos(a) * rt, cy + std::sin(a) * rt});
        // Odd samples reach far toward the head's centre and even ones stay at 14, which makes the
        // jagged lower edge. The sine varies the long tips: i = 1 gives about 44 and i = 3 about
        // 25.
        double depth = (i % 2) ? 34 + 10 * std::sin(i * 1.7) : 14;
        // The ends narrow to 4 so the band tapers off instead of stopping with a blunt side.
        if (i == 0 || i == n) depth = 4;
        double rr = rt - depth;
        bottom.push_back({kCX + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, top[0].x, top[0].y);
    for (auto& p : top) cairo_line_to(cr, p.x, p.y);
    // The lower edge is walked backwards so the two edges form one loop; forward order would make
    // the band cross itself.
    for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) cairo_line_to(cr, it->x, it->y);
    cairo_close_path(cr);
    FillLinear(cr, 0, cy - rad, 0, cy - rad + 60,
               {{0, WithAlpha(r.light, 0.85)}, {1, WithAlpha(r.light, 0.55)}});
    // The glints sit at 30% and 62% of the arc, 18 inside the ring's radius, so they move with the
    // band when the angles change.
    for (double f : {0.3, 0.62}) {
        double a = a0 + (a1 - a0) * f;
        Ellipse(cr, kCX + std::cos(a) * (rad - 18), cy + std::sin(a) * (rad - 18), 13, 6);
        Fill(cr, Hex(0xFFFFFF, 0.75));
    }
}

// ---------------------------------------------------------- front hair ---
// What a front-hair design adds to its bangs: long locks by the cheeks, a
// tail or two tied high, or a bun on the crown.
enum class FrontExtra { None, Hime, Ponytail, TwinTails, Bun };

// The edge must run right to left because FrontPath arrives at the right temple when it starts on
// it. Its order also matters to DrawFrontHair, which ends strand lines on every second point. A
// part left at exactly kCX means no parting line is drawn.
struct Bangs {
    std::vector<Pt> edge;  // lower edge from the right temple to the left one
    double spikes = 0;     // bumps on the outline of the crown
    double part = kCX;     // where the strands part on the crown
    FrontExtra extra = FrontExtra::None;
};

// The current point must already be at a; the curve starts there and a only serves to place the
// controls. Height changes early and the sideways move comes late, which gives each lock a hanging
// curve.
void StrandTo(cairo_t* cr, const Pt& a, const Pt& b) {
    cairo_curve_to(cr, a.x + (b.x - a.x) * 0.15, a.y + (b.y - a.y) * 0.55, a.x + (b.x - a.x) * 0.55,
                   a.y + (b.y - a.y) * 0.95, b.x, b.y);
}

// Styles wrap at 12, so style 14 gives the same bangs as style 2. A design that leaves spikes,
// part or extra alone gets a smooth crown, a centred part and no added pieces.
Bangs BangsOf(int style) {
    Bangs b;
    // Builds n locks between x = 712 and x = 312, right to left. The function tipY gives the
    // height of a tip for u from 0 to 1, valley is how far the notches rise above that, and lean
    // shifts only the tips sideways. With n = 8 the first tip is at x = 687 before lean, the first
    // notch at x = 662, and the list holds 17 points.
    auto Gen = [&](int n, std::function<double(double)> tipY, double valley, double lean,
                   double rightTip, double leftTip) {
        std::vector<Pt> e;
        e.push_back({730, rightTip});
        for (int i = 0; i < n; ++i) {
            double u0 = double(i) / n, um = (i + 0.5) / n;
            double x0 = 712 - u0 * 400, xm = 712 - um * 400;
            // The first lock has no notch before it, as it hangs straight from the right temple
            // point. This keeps tips at odd indices and notches at even ones.
            if (i > 0) e.push_back({x0, tipY(u0) - valley});
            e.push_back({xm + lean, tipY(um)});
        }
        e.push_back({294, leftTip});
        return e;
    };
    switch (style % 12) {
        case 0:
            b.edge = Gen(
                8, [](double u) { return 374 + 6 * std::sin(u * 9); }, 44, 0, 470, 470);
            break;
        case 1:  // side part: a sheet swept from the part to the far temple
            // Hand-placed points. The strand roots and the parting line gather at x = 424, which
            // is also where the edge has its highest notch, (424, 290), so the two have to move
            // together.
            b.edge = {{730, 540}, {700, 500}, {684, 440}, {652, 470}, {628, 400}, {588, 430},
                      {562, 366}, {520, 392}, {494, 330}, {452, 350}, {424, 290}, {400, 344},
                      {378, 318}, {350, 392}, {326, 364}, {294, 470}};
            b.part = 424;
            break;
        case 2:
            // The fringe opens in the middle: the edge climbs to y = 214 at x = 512 and falls to
            // tips at y = 436 on either side.
            b.edge = {{728, 486}, {700, 362}, {648, 436}, {604, 290}, {566, 350}, {512, 214},
                      {458, 350}, {420, 290}, {376, 436}, {324, 362}, {296, 486}};
            break;
        case 3:  // twin tails tied high, under a choppy fringe
            // At the middle of lock i, u * 11 is i + 0.5, so the cast yields i. Even locks end at
            // y = 358 and odd ones at y = 380.
            b.edge = Gen(
                11, [](double u) { return 362 + ((int(u * 11) % 2) ? 18 : -4); }, 56, 0, 460, 460);
            b.extra = FrontExtra::TwinTails;
            break;
        case 4:
            b.edge = Gen(
                6, [](double u) { return 352 + 22 * std::sin(u * 13); }, 86, 14, 440, 440);
            b.spikes = 26;
            break;
        case 5:
            b.edge = Gen(
                9, [](double u) { return 360 + 26 * std::sin(u * 23 + 1); }, 48, 0, 476, 466);
            break;
        case 6:
            // The square makes the fringe drop ever faster toward the left: the first tip is at
            // about y = 320 and the last at about y = 488. The negative lean pushes the tips the
            // same way.
            b.edge = Gen(
                5, [](double u) { return 318 + 210 * u * u; }, 90, -40, 420, 560);
            break;
        case 7:
            b.edge = Gen(
                7, [](double u) { return 326 + 26 * u; }, 64, -22, 420, 432);
            b.spikes = 8;
            break;
        case 8:  // hime: blunt bangs and straight locks cut at the cheeks
            // Equal tips and notches only 10 deep give an almost straight edge at y = 392.
            b.edge = Gen(
                12, [](double) { return 392; }, 10, 0, 520, 520);
            b.extra = FrontExtra::Hime;
            break;
        case 9:  // a bun on the crown over soft waves
            b.edge = Gen(
                8, [](double u) { return 358 + 28 * std::sin(u * 17 + 2); }, 64, 8, 452, 468);
            b.extra = FrontExtra::Bun;
            break;
        case 10:  // a high ponytail behind an M fringe
            // The exponential is a narrow hump at u = 0.5. The middle tip hangs to y = 386, its
            // neighbours to about y = 355 and the outermost to about y = 330.
            b.edge = Gen(
                7, [](double u) { return 330 + 56 * std::exp(-40 * (u - 0.5) * (u - 0.5)); }, 52,
                0, 440, 440);
            b.extra = FrontExtra::Ponytail;
            break;
        default:  // pixie: short wisps high on the forehead, open temples
            b.edge = Gen(
                9, [](double u) { return 322 + 14 * std::sin(u * 19); }, 34, 12, 410, 404);
            b.spikes = 10;
            b.part = kCX + 60;
            break;
    }
    return b;
}

void FrontPath(cairo_t* cr, const Bangs& b) {
    const double R = kHeadR + 20, cy = kHeadCY;
    cairo_new_sub_path(cr);
    // Crown: from the left temple over the top to the right temple.
    int n = 40;
    // The angle runs from pi - 0.28 to 2 pi + 0.28, so the arc starts and ends a little below the
    // head's centre line, and the temples are covered.
    for (int i = 0; i <= n; ++i) {
        double a = M_PI - 0.28 + (M_PI + 0.56) * i / n;
        double r = R;
        // Every fourth sample is pushed outward, from i = 6 to i = 34, which makes eight bumps.
        // The samples near the temples are left alone so the sides stay smooth.
        if (b.spikes > 0 && i > 4 && i < n - 4) r += (i % 4 == 2) ? b.spikes : 0;
        double x = kCX + std::cos(a) * r, y = cy + std::sin(a) * r;
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    // Lower edge across the forehead.
    Pt prev{kCX + std::cos(0.28) * R, cy + std::sin(0.28) * R};
    // The starting prev is the arc's last point computed again, so the first strand is shaped from
    // where the path really stands.
    for (const Pt& p : b.edge) {
        StrandTo(cr, prev, p);
        prev = p;
    }
    // Closing joins the last edge point, at the left temple, to the start of the crown.
    cairo_close_path(cr);
}

// A lock of hair along points, tapering from w0 to w1, shaded like the rest.
void Lock(cairo_t* cr, const Look& k, Variant v, const Ramp& r, const std::vector<Pt>& c,
          double w0, double w1) {
    // The control points must give at least three samples, since the strands below index the third
    // from the end.
    std::vector<Pt> pts = SplinePoints(c);
    double y0 = pts.front().y, y1 = pts.front().y;
    // The gradient range comes from the sampled points, so a lock is shaded over its own height
    // whichever way it curves.
    for (const Pt& p : pts) y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    auto path = [&] { Ribbon(cr, pts, w0, w1); };
    auto strands = [&] {
        std::vector<std::pair<Pt, Pt>> lines;
        // Two strand lines run 20% of the local width to either side of the middle. They start an
        // eighth of the way along and stop just short of the tip, where the lock is thin.
        for (double f : {-0.2, 0.2}) {
            const Pt& a = pts[pts.size() / 8];
            const Pt& e = pts[pts.size() - 3];
            lines.push_back({{a.x + f * w0, a.y}, {e.x + f * w1, e.y}});
        }
        StrandLines(cr, r, lines);
    };
    Shade(cr, k, v, r, y0, y1, path, strands);
}

// A hair tie where a tail is gathered.
void Tie(cairo_t* cr, const Look& k, double x, double y, double ang) {
    // The move and turn are undone on return, so the caller's coordinates stay as they were. The
    // band is drawn around the origin, which puts its middle at (x, y).
    Saved keep(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, ang);
    RoundRect(cr, -26, -10, 52, 20, 9);
    // The colour comes from the accent list and not from the hair ramp, so a tie stands out from
    // the hair in both variants.
    const Rgba c = k.accent[0];
    FillStroke(cr, c, Darker(c, 0.6), 3.5);
}

// Pieces of a design that sit behind the bangs' crown (tails, a bun).
void FrontExtraBehind(cairo_t* cr, const Look& k, Variant v, const Ramp& r, FrontExtra e) {
    // This is called before the bangs are painted, so the roots may reach into the head area; the
    // crown then covers them.
    const double top = kHeadCY - kHeadR;
    switch (e) {
        case FrontExtra::Ponytail:
            Lock(cr, k, v, r, {{kCX + 120, top + 40}, {kCX + 230, top - 10}, {kCX + 300, top + 120},
                               {kCX + 290, top + 320}, {kCX + 320, top + 470}},
                 124, 18);
            break;
        case FrontExtra::TwinTails:
            // Multiplying offsets by side, -1 for left and 1 for right, mirrors one set of points
            // for both tails.
            for (int side : {-1, 1})
                Lock(cr, k, v, r,
                     {{kCX + side * 170, top + 70},
                      {kCX + side * 260, top + 80},
                      {kCX + side * 300, top + 260},
                      {kCX + side * 290, top + 430},
                      {kCX + side * 318, top + 560}},
                     112, 16);
            break;
        case FrontExtra::Bun: {
            // With radius 70 the bun reaches 18 below the top of the head, so its lower edge
            // disappears behind the crown.
            const double x = kCX + 30, y = top - 52;
            Shade(
                cr, k, v, r, y - 70, y + 70, [&] { Circle(cr, x, y, 70); },
                [&] {
                    // The arcs have radii 24, 40 and 56, each turned a little further to suggest
                    // coiled hair. Starting a new sub-path keeps cairo from joining one arc's end
                    // to the next one's start.
                    for (int i = 0; i < 3; ++i) {
                        cairo_new_sub_path(cr);
                        cairo_arc(cr, x, y, 24 + i * 16, M_PI * (1.0 + i * 0.2), M_PI * (1.8 + i * 0.2));
                    }
                    Stroke(cr, WithAlpha(r.deep, 0.45), 3);
                    Ellipse(cr, x - 22, y - 30, 22, 10);
                    Fill(cr, WithAlpha(r.light, 0.8));
                });
            break;
        }
        default:
            break;
    }
}

// Pieces in front of the bangs: the hime locks, the tails' ties.
void FrontExtraAbove(cairo_t* cr, const Look& k, Variant v, const Ramp& r, FrontExtra e) {
    const double top = kHeadCY - kHeadR;
    switch (e) {
        case FrontExtra::Hime:
            for (int side : {-1, 1}) {
                // Offsets with minus side point toward the face and those with plus side away from
                // it, so both locks mirror each other. The inner corner ends at y = 640 and the
                // outer at y = 632, a slight slant in the cut.
                const double x = kCX + side * (kHeadR - 22);
                auto path = [&] {
                    cairo_new_sub_path(cr);
                    cairo_move_to(cr, x - side * 30, 360);
                    cairo_curve_to(cr, x - side * 34, 460, x - side * 30, 560, x - side * 28, 640);
                    cairo_line_to(cr, x + side * 30, 632);
                    cairo_curve_to(cr, x + side * 32, 540, x + side * 36, 440, x + side * 40, 360);
                    cairo_close_path(cr);
                };
                auto strands = [&] {
                    StrandLines(cr, r, {{{x - side * 8, 380}, {x - side * 10, 630}},
                                        {{x + side * 14, 380}, {x + side * 14, 630}}});
                };
                Shade(cr, k, v, r, 360, 640, path, strands);
            }
            break;
        case FrontExtra::Ponytail:
            // Placed near the root that FrontExtraBehind gives the ponytail; moving one means
            // moving the other. The same holds for the twin tails and the bun below.
            Tie(cr, k, kCX + 150, top + 36, -0.5);
            break;
        case FrontExtra::TwinTails:
            for (int side : {-1, 1}) Tie(cr, k, kCX + side * 184, top + 70, side * 1.1);
            break;
        case FrontExtra::Bun:
            Tie(cr, k, kCX + 30, top + 6, 0);
            break;
        default:
            break;
    }
}

// The order of painting matters: tails or bun, shadow, bangs, then ties and cheek locks. Each step
// hides the rough edges of the one before.
void DrawFrontHair(cairo_t* cr, const Look& k, int style, Variant v) {
    Ramp r = RampFor(k, v);
    Bangs b = BangsOf(style);
    FrontExtraBehind(cr, k, v, r, b.extra);
    // A soft shadow the bangs cast on the forehead.
    {
        Saved keep(cr);
        // The shadow is the bangs' own outline moved down 14. The bangs then cover all but a thin
        // strip along their lower edge.
        cairo_translate(cr, 0, 14);
        FrontPath(cr, b);
        Fill(cr, WithAlpha(r.deep, 0.22));
    }
    auto path = [&] { FrontPath(cr, b); };
    auto strands = [&] {
        std::vector<std::pair<Pt, Pt>> lines;
        // Even indices are the notches in generated edges. The roots are drawn to within 30% of
        // their distance from the part: with part 424 and an end at x = 684 the root is at x =
        // 502. Adding 2 on the left avoids an unsigned wrap on short edges.
        for (size_t i = 2; i + 2 < b.edge.size(); i += 2)
            lines.push_back({{b.part + (b.edge[i].x - b.part) * 0.3, 190}, b.edge[i]});
        StrandLines(cr, r, lines);
        // An exact comparison works because part keeps the very value of kCX unless a design sets
        // it.
        if (b.part != kCX) {  // the parting line
            cairo_move_to(cr, b.part + 10, 180);
            cairo_curve_to(cr, b.part + 4, 230, b.part, 260, b.part - 2, 300);
            Stroke(cr, WithAlpha(r.deep, 0.6), 4);
        }
        // The ring is added last so it shines over the strands, and inside this callback so that
        // Shade clips it to the hair. The angles are even about 1.5 pi, straight up.
        HighlightRing(cr, r, kHeadCY, kHeadR - 4, M_PI * 1.18, M_PI * 1.82);
    };
    Shade(cr, k, v, r, 160, 420, path, strands);
    FrontExtraAbove(cr, k, v, r, b.extra);
}

// ------------------------------------------------------------ sideburns ---
void SideLockPath(cairo_t* cr, int side, int style) {
    // The lock's axis starts at y = 360, beside the face. Plus side moves a point outward and
    // minus side moves it toward the face, so one table serves both sides.
    double x = kCX + side * 204;
    std::vector<Pt> c;
    double w0 = 56, w1 = 8;
    switch (style % 12) {
        case 0:
            c = {{x, 360}, {x + side * 8, 450}, {x - side * 2, 560}};
            break;
        case 1:
            c = {{x, 360}, {x + side * 10, 480}, {x, 600}, {x - side * 12, 700}};
            break;
        case 2:
            // The last point rises from y = 640 to 616 while moving inward, so the tip hooks up.
            // The wider end keeps the hook visible.
            c = {{x, 360},
                 {x + side * 8, 480},
                 {x - side * 4, 600},
                 {x - side * 30, 640},
                 {x - side * 40, 616}};
            w1 = 14;
            break;
        case 3:
            c = {{x, 360},
                 {x + side * 16, 460},
                 {x - side * 10, 560},
                 {x + side * 14, 660},
                 {x - side * 6, 760}};
            break;
        case 4:
            c = {{x - side * 6, 360}, {x + side * 4, 470}, {x - side * 16, 600}};
            w0 = 36;
            break;
        case 5:
            c = {{x, 360}, {x + side * 8, 520}, {x + side * 4, 680}};
            w0 = 46;
            w1 = 22;
            break;
        case 6:
            c = {{x, 360}, {x + side * 20, 470}, {x + side * 46, 580}};
            w0 = 60;
            break;
        case 7:
            c = {{x, 360}, {x + side * 4, 430}, {x - side * 10, 500}};
            w0 = 50;
            w1 = 12;
            break;
        case 8:
            c = {{x, 360}, {x + side * 6, 460}, {x - side * 4, 540}};
            w0 = 62;
            w1 = 20;
            break;
        case 10:  // a ringlet curling at its end
            // The axis swings outward at y = 700 and climbs back to 660, which closes the curl.
            c = {{x, 360},
                 {x + side * 10, 480},
                 {x - side * 6, 600},
                 {x + side * 8, 690},
                 {x + side * 34, 700},
                 {x + side * 30, 660}};
            w0 = 48;
            w1 = 16;
            break;
        case 11:  // a short tuft swept forward onto the cheek
            c = {{x, 360}, {x - side * 6, 440}, {x - side * 30, 510}, {x - side * 52, 530}};
            w0 = 66;
            w1 = 8;
            break;
        default:
            c = {{x, 360}, {x + side * 12, 520}, {x + side * 4, 700}, {x + side * 18, 880}};
            w0 = 60;
            w1 = 10;
            break;
    }
    std::vector<Pt> pts = SplinePoints(c);
    Ribbon(cr, pts, w0, w1);
}

void DrawSideburn(cairo_t* cr, const Look& k, int side, int style, Variant v) {
    Ramp r = RampFor(k, v);
    auto path = [&] { SideLockPath(cr, side, style); };
    auto strands = [&] {
        double x = kCX + side * 204;
        // This line has fixed ends, down to y = 620. On shorter locks the clip in Shade cuts it
        // off.
        cairo_move_to(cr, x + side * 4, 380);
        cairo_curve_to(cr, x + side * 10, 470, x - side * 4, 540, x - side * 2, 620);
        Stroke(cr, WithAlpha(r.deep, 0.45), 3);
        if (style % 12 == 5) {  // a braided lock: cross marks
            // The marks are 44 apart, from y = 400 to y = 620. They are stroked apart from the
            // line above because they use a stronger colour.
            for (int i = 0; i < 6; ++i) {
                double y = 400 + i * 44;
                cairo_move_to(cr, x - 18, y);
                cairo_curve_to(cr, x, y + 16, x + 8, y + 16, x + 22, y + 4);
            }
            Stroke(cr, WithAlpha(r.deep, 0.6), 3);
        }
    };
    // The gradient range is the same for all styles, so short locks stay lighter: one ending at y
    // = 500 uses only the first 35% of it.
    Shade(cr, k, v, r, 360, 760, path, strands);
}

// ------------------------------------------------------------ back hair ---
struct BackStyle {
    // Here len is the y coordinate of the hem and not a length, hw is half the width at the hem,
    // wave is how far the sides ripple, and tipDepth is how high the notches cut into the hem.
    double len, hw, wave, tipDepth;
    int tips;
    double flare;  // extra width at mid height
    double asym;   // shortens the right side
    double flip;   // ends turn outward
};
// Rows follow the field order of BackStyle and are picked by style modulo 12, so style 14 reads
// row 2. Only row 7 has an uneven hem: its right side ends at y = 710 and its left at y = 960.
BackStyle BackOf(int style) {
    static const BackStyle s[12] = {
        {664, 232, 0, 10, 4, 12, 0, 0},  {990, 292, 0, 26, 7, 10, 0, 0},
        {950, 304, 18, 30, 6, 18, 0, 0}, {566, 238, 0, 18, 5, 6, 0, 0},
        {806, 276, 0, 46, 6, 14, 0, 0},  {1012, 276, 0, 8, 9, 4, 0, 0},
        {724, 318, 10, 30, 6, 46, 0, 0}, {960, 286, 8, 30, 5, 12, 250, 0},
        {830, 296, 24, 34, 5, 20, 0, 0}, {1024, 360, 14, 40, 8, 22, 0, 0},
        {606, 262, 0, 40, 7, 16, 0, 0},  {724, 284, 0, 16, 5, 10, 0, 46},
    };
    return s[style % 12];
}

// The outline is one continuous loop: over the head from left to right, down the right side, along
// the hem to the left, and up the left side. Each part begins where the previous one ended.
void BackPath(cairo_t* cr, const BackStyle& s) {
    const double R = kHeadR + 32, cy = kHeadCY - 4;
    cairo_new_sub_path(cr);
    double a0 = M_PI - 0.05, a1 = 2 * M_PI + 0.05;
    cairo_arc(cr, kCX, cy, R, a0, a1);
    auto sideEdge = [&](int side, double len) {
        std::vector<Pt> p;
        int n = 8;
        for (int i = 0; i <= n; ++i) {
            double t = double(i) / n;
            double y = cy + 20 + (len - cy - 20) * t;
            // The width goes evenly from the head's radius to hw, with flare added most at mid
            // height and not at the ends.
            double w = R + (s.hw - R) * t + s.flare * std::sin(t * M_PI);
            w += s.wave * std::sin(t * 9);
            // Only the lowest point is pushed out, so the ends kick outward. Row 11 goes from 284
            // to 330 there.
            if (i == n) w += s.flip;
            p.push_back({kCX + side * w, y});
        }
        return p;
    };
    double lenR = s.len - s.asym, lenL = s.len;
    std::vector<Pt> right = sideEdge(1, lenR);
    // Passing false for moveFirst continues the current path; a move here would split the outline
    // and spoil the fill.
    SmoothOpen(cr, right, 1.0, false);
    // Bottom edge with tips, right to left.
    Pt prev = right.back();
    // Dividing by tips + 1 leaves out both corners, which the side edges already provide.
    for (int i = 1; i <= s.tips; ++i) {
        double t = double(i) / (s.tips + 1);
        double x = kCX + s.hw - 2 * s.hw * t;
        // The hem slopes between the two side lengths. In row 7 the middle tip is halfway, at y =
        // 835, with its notch at y = 805.
        double base = lenR + (lenL - lenR) * t;
        // The notch lies a quarter of the tip spacing to the right of its tip, so going left it
        // comes first and the teeth are slanted.
        Pt valley{x + s.hw / (s.tips + 1) * 0.5, base - s.tipDepth};
        Pt tip{x, base};
        cairo_line_to(cr, valley.x, valley.y);
        cairo_line_to(cr, tip.x, tip.y);
        prev = tip;
    }
    std::vector<Pt> left = sideEdge(-1, lenL);
    // The left side is built top to bottom like the right one, then reversed because the outline
    // goes upward here.
    std::vector<Pt> up(left.rbegin(), left.rend());
    SmoothOpen(cr, up, 1.0, false);
    cairo_close_path(cr);
}

void DrawBackHair(cairo_t* cr, const Look& k, int style, Variant v) {
    Ramp r = RampFor(k, v);
    BackStyle s = BackOf(style);
    auto path = [&] { BackPath(cr, s); };
    auto strands = [&] {
        // The inside of the hair behind the neck is darker.
        RoundRect(cr, kCX - 196, 470, 392, s.len, 120);
        // The panel is taller than the hair and relies on the clip in Shade to end at the hem. It
        // has to come before the strand lines or it would cover them.
        FillLinear(cr, 0, 470, 0, s.len,
                   {{0, WithAlpha(r.deep, 0.9)}, {1, WithAlpha(r.shade, 0.6)}});
        std::vector<std::pair<Pt, Pt>> lines;
        for (int side : {-1, 1})
            for (int i = 0; i < 3; ++i)
                lines.push_back({{kCX + side * (150 + i * 30), 260},
                                 {kCX + side * (s.hw - 30 - i * 40), s.len - 30}});
        StrandLines(cr, r, lines);
    };
    Shade(cr, k, v, r, 200, s.len, path, strands);
}

// ---------------------------------------------------------- braids/tails ---
void ChainBraid(cairo_t* cr, const Look& k, Variant v, const Ramp& r, const std::vector<Pt>& axis,
                double w0, double w1) {
    // A braid is a chain of overlapping slanted lobes along an axis.
    int n = int(axis.size());
    // Later lobes overlap earlier ones, so the axis should run from the root to the end. An empty
    // axis draws nothing.
    for (int i = 0; i < n; ++i) {
        // The max avoids dividing by zero when the axis has a single point.
        double t = double(i) / std::max(1, n - 1);
        double w = w0 + (w1 - w0) * t;
        Pt p = axis[i];
        Pt q = axis[std::min(n - 1, i + 1)];
        // Taking off pi / 2 makes a braid that hangs straight down unrotated, so each lobe lies
        // with its long side across the axis.
        double ang = std::atan2(q.y - p.y, q.x - p.x) - M_PI / 2;
        Saved keep(cr);
        cairo_translate(cr, p.x, p.y);
        // The tilt alternates in sign from lobe to lobe, which gives the woven look.
        cairo_rotate(cr, ang + ((i % 2) ? 0.35 : -0.35));
        Ellipse(cr, 0, 0, w * 0.62, w * 0.42);
        FillLinear(cr, 0, -w * 0.4, 0, w * 0.4, {{0, r.base}, {1, r.shade}}, true);
        // Lobes do not go through Shade, so the ember wash is repeated here, once per lobe. The
        // kept path lets the fills and the outline share one ellipse.
        if (k.index == 5 && v == Variant::Plain)
            FillLinear(cr, 0, -w * 0.4, 0, w * 0.4,
                       {{0, Hex(0xFF7A2A, 0)}, {1, Hex(0xFFC84A, 0.45)}}, true);
        Stroke(cr, r.line, 4);
    }
}

void DrawBraid(cairo_t* cr, const Look& k, int side, int style, Variant v) {
    Ramp r = RampFor(k, v);
    double x = kCX + side * 200;
    // Unlike Lock, the caller gives the gradient range, which should match the heights of the
    // control points.
    auto lock = [&](std::vector<Pt> c, double w0, double w1, double y0, double y1) {
        std::vector<Pt> pts = SplinePoints(c);
        auto path = [&] { Ribbon(cr, pts, w0, w1); };
        auto strands = [&] {
            std::vector<std::pair<Pt, Pt>> lines;
            for (int i = 1; i < 3; ++i) {
                // The strands end four and seven samples from the tip, so the curve needs at least
                // seven samples.
                Pt a = pts[pts.size() / 6], b = pts[pts.size() - 1 - i * 3];
                lines.push_back({{a.x + side * (i * 10 - 15), a.y}, {b.x - side * i * 6, b.y}});
            }
            StrandLines(cr, r, lines);
        };
        Shade(cr, k, v, r, y0, y1, path, strands);
    };
    // These ties take their colours from the ramp, so they follow a tint along with the hair.
    auto tie = [&](double tx, double ty) {
        Ellipse(cr, tx, ty, 20, 14);
        FillStroke(cr, r.shade, r.line, 4);
    };
    switch (style % 12) {
        case 0: {
            std::vector<Pt> axis;
            // The last lobe is at y = 892. The loose tuft starts at y = 930, and the tie is
            // painted last to hide its blunt start.
            for (int i = 0; i < 9; ++i) axis.push_back({x + side * (8 + i * 5), 540.0 + i * 44});
            ChainBraid(cr, k, v, r, axis, 64, 44);
            lock({{x + side * 50, 930}, {x + side * 56, 980}, {x + side * 50, 1010}}, 40, 8, 920,
                 1010);
            tie(x + side * 50, 930);
            break;
        }
        case 1:
            lock({{x + side * 10, 250},
                  {x + side * 90, 330},
                  {x + side * 120, 500},
                  {x + side * 96, 680},
                  {x + side * 130, 860}},
                 96, 12, 250, 860);
            tie(x + side * 10, 256);
            break;
        case 2:
            lock({{x + side * 10, 560},
                  {x + side * 60, 620},
                  {x + side * 80, 700},
                  {x + side * 70, 770}},
                 86, 14, 560, 770);
            tie(x + side * 14, 566);
            break;
        case 3:
            // The beads are 80 apart and 88 tall, so each overlaps the one above by 8 while
            // getting narrower.
            for (int i = 0; i < 4; ++i) {
                double cy = 520 + i * 80;
                Ellipse(cr, x + side * (40 + i * 4), cy, 48 - i * 5, 44);
                FillLinear(cr, 0, cy - 40, 0, cy + 40, {{0, r.base}, {1, r.shade}}, true);
                Stroke(cr, r.line, 4);
                cairo_move_to(cr, x + side * (10 + i * 4), cy - 20);
                cairo_curve_to(cr, x + side * 60, cy - 10, x + side * 70, cy + 20, x + side * 30,
                               cy + 30);
                Stroke(cr, WithAlpha(r.deep, 0.5), 3);
            }
            break;
        case 4: {
            std::vector<Pt> axis;
            for (int i = 0; i < 12; ++i) axis.push_back({x + side * (20 + i * 3), 520.0 + i * 40});
            ChainBraid(cr, k, v, r, axis, 46, 30);
            break;
        }
        case 5:
            Circle(cr, x + side * 24, 470, 66);
            FillLinear(cr, 0, 410, 0, 540, {{0, r.base}, {1, r.shade}}, true);
            Stroke(cr, r.line, 5);
            // No new sub-path is needed, because the stroke above has emptied the path and no line
            // can lead into the arc.
            cairo_arc(cr, x + side * 24, 470, 40, M_PI * 1.1, M_PI * 1.7);
            Stroke(cr, WithAlpha(r.deep, 0.5), 3);
            break;
        case 6: {
            std::vector<Pt> axis;
            for (int i = 0; i < 8; ++i) axis.push_back({x + side * (10 + i * 8), 520.0 + i * 46});
            ChainBraid(cr, k, v, r, axis, 84, 50);
            tie(x + side * 70, 862);
            lock({{x + side * 70, 862}, {x + side * 80, 920}, {x + side * 70, 960}}, 56, 10, 860,
                 960);
            break;
        }
        case 7:
            lock({{x + side * 6, 270},
                  {x + side * 70, 360},
                  {x + side * 80, 600},
                  {x + side * 70, 820},
                  {x + side * 86, 1010}},
                 84, 20, 270, 1010);
            tie(x + side * 8, 276);
            break;
        case 8:
            // Radii of 40, 36 and 32 with centres 90 apart leave small gaps between the curls. The
            // inner three-quarter arc suggests the coil.
            for (int i = 0; i < 3; ++i) {
                double cy = 560 + i * 90;
                cairo_new_sub_path(cr);
                cairo_arc(cr, x + side * 56, cy, 40 - i * 4, 0, 2 * M_PI);
                FillLinear(cr, 0, cy - 40, 0, cy + 40, {{0, r.base}, {1, r.shade}}, true);
                Stroke(cr, r.line, 4);
                cairo_new_sub_path(cr);
                cairo_arc(cr, x + side * 56, cy, 18, 0, 1.5 * M_PI);
                Stroke(cr, WithAlpha(r.deep, 0.55), 3);
            }
            tie(x + side * 20, 520);
            break;
        case 10: {  // a long fishtail: small tight lobes down past the shoulder
            std::vector<Pt> axis;
            // Sixteen lobes 30 apart end at y = 930, just above the tie at y = 940.
            for (int i = 0; i < 16; ++i) axis.push_back({x + side * (30 + i * 3), 480.0 + i * 30});
            ChainBraid(cr, k, v, r, axis, 40, 28);
            tie(x + side * 76, 940);
            break;
        }
        case 11:  // a bubble tail: a lock gathered by ties into puffs
            for (int i = 0; i < 4; ++i) {
                // Centres are 96 apart and each puff is 96 tall, so they just touch. The tie goes
                // on the joint before the next puff is painted, which then covers the tie's lower
                // part.
                const double cy = 520 + i * 96, px = x + side * (52 + i * 6);
                Shade(
                    cr, k, v, r, cy - 46, cy + 46, [&] { Ellipse(cr, px, cy, 46 - i * 4, 48); },
                    [&] {
                        cairo_move_to(cr, px - side * 18, cy - 36);
                        cairo_curve_to(cr, px + side * 8, cy - 10, px + side * 6, cy + 20,
                                       px - side * 10, cy + 38);
                        Stroke(cr, WithAlpha(r.deep, 0.45), 3);
                    });
                tie(px, cy + 50);
            }
            break;
        default:
            lock({{x + side * 10, 420},
                  {x + side * 100, 460},
                  {x + side * 130, 560},
                  {x + side * 110, 650}},
                 110, 20, 420, 650);
            tie(x + side * 12, 426);
            break;
    }
}

// --------------------------------------------------------------- top hair ---
void DrawChop(cairo_t* cr, const Look& k, int style, Variant v) {
    Ramp r = RampFor(k, v);
    // The first point must be the root, because the gradient runs from 80 above it to 40 below it.
    auto strand = [&](std::vector<Pt> c, double w0, double w1) {
        std::vector<Pt> pts = SplinePoints(c);
        Shade(
            cr, k, v, r, c.front().y - 80, c.front().y + 40, [&] { Ribbon(cr, pts, w0, w1); },
            nullptr);
    };
    auto bun = [&](double x, double y, double rad) {
        Shade(
            cr, k, v, r, y - rad, y + rad, [&] { Circle(cr, x, y, rad); },
            [&] {
                // Coils and highlight are placed as fractions of rad, so buns of different sizes
                // keep the same look.
                for (int i = 0; i < 3; ++i) {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, y, rad * (0.35 + i * 0.2), M_PI * 1.1, M_PI * 1.9);
                }
                Stroke(cr, WithAlpha(r.deep, 0.45), 3);
                Ellipse(cr, x - rad * 0.3, y - rad * 0.4, rad * 0.3, rad * 0.15);
                Fill(cr, WithAlpha(r.light, 0.8));
            });
    };
    // This is 2 below the crown outline of the bangs, which has radius kHeadR + 20. Roots at top +
    // 30 therefore start inside the hair.
    double top = kHeadCY - kHeadR - 18;
    switch (style % 12) {
        case 0:
            strand({{508, top + 30}, {500, top - 30}, {540, top - 70}, {576, top - 60}}, 26, 4);
            break;
        case 1:
            strand({{500, top + 30}, {488, top - 30}, {520, top - 70}}, 22, 4);
            strand({{530, top + 30}, {548, top - 20}, {590, top - 40}}, 20, 4);
            break;
        case 2:
            bun(kCX - 150, top + 60, 70);
            bun(kCX + 150, top + 60, 70);
            break;
        case 3:
            bun(kCX, top - 10, 74);
            break;
        case 4:
            // The triangles lean outward, with the point 20 to the outer side of the middle,
            // mirrored by side.
            for (int side : {-1, 1}) {
                double x = kCX + side * 120;
                Shade(
                    cr, k, v, r, top - 40, top + 80,
                    [&] {
                        Polygon(cr, {{x - side * 70, top + 70},
                                     {x + side * 20, top - 50},
                                     {x + side * 70, top + 60}});
                    },
                    nullptr);
            }
            break;
        case 5: {
            std::vector<Pt> axis;
            // Eleven lobes follow an arc over the head, 10 inside its radius, from 1.12 pi to 1.88
            // pi. Equal start and end widths make an even band.
            for (int i = 0; i <= 10; ++i) {
                double a = M_PI * 1.12 + M_PI * 0.76 * i / 10;
                axis.push_back(
                    {kCX + std::cos(a) * (kHeadR - 10), kHeadCY + std::sin(a) * (kHeadR - 10)});
            }
            ChainBraid(cr, k, v, r, axis, 56, 56);
            break;
        }
        case 6:
            bun(kCX + 190, top + 110, 56);
            break;
        case 7:
            // Bases are 80 wide at steps of 60, so neighbours overlap by 20. The points alternate
            // between 50 and 70 above top.
            for (int i = 0; i < 5; ++i) {
                double x = kCX - 120 + i * 60;
                Shade(
                    cr, k, v, r, top - 60, top + 60,
                    [&] {
                        Polygon(cr, {{x - 40, top + 60},
                                     {x + 6, top - 50 - (i % 2) * 20},
                                     {x + 40, top + 60}});
                    },
                    nullptr);
            }
            break;
        case 8: {
            Shade(
                cr, k, v, r, top - 100, top + 20,
                [&] {
                    cairo_new_sub_path(cr);
                    cairo_move_to(cr, 512, top + 30);
                    // Two curves meet in a dip at (540, top - 70) and make a shape with two humps;
                    // closing the path bridges the narrow gap at its foot.
                    cairo_curve_to(cr, 470, top - 40, 520, top - 120, 540, top - 70);
                    cairo_curve_to(cr, 560, top - 120, 620, top - 60, 520, top + 30);
                    cairo_close_path(cr);
                },
                nullptr);
            break;
        }
        case 10:  // three spiky tufts standing up on the crown
            strand({{kCX - 40, top + 30}, {kCX - 60, top - 20}, {kCX - 90, top - 50}}, 26, 4);
            strand({{kCX, top + 30}, {kCX + 4, top - 30}, {kCX - 6, top - 76}}, 28, 4);
            strand({{kCX + 40, top + 30}, {kCX + 66, top - 16}, {kCX + 100, top - 44}}, 26, 4);
            break;
        case 11:  // a low side bun tucked behind the right ear
            bun(kCX + 214, kEarY - 20, 60);
            break;
        default:
            strand({{kCX - 170, top + 90},
                    {kCX - 250, top + 60},
                    {kCX - 300, top + 140},
                    {kCX - 290, top + 280}},
                   70, 10);
            // The bun is painted after the tail so that it hides the tail's root.
            bun(kCX - 180, top + 90, 30);
            break;
    }
}

}  // namespace

// The one entry point to the drawing code above. Slots 10 and 13 are the left pieces and 11 and 14
// their right mirrors, told apart only by the side argument. Other slots draw nothing. Each call
// paints a single slot, so stacking the layers is up to the caller.
void DrawHairPart(cairo_t* cr, const Look& k, int slot, int style, Variant v) {
    switch (slot) {
        case 9:
            DrawFrontHair(cr, k, style, v);
            break;
        case 10:
            DrawSideburn(cr, k, -1, style, v);
            break;
        case 11:
            DrawSideburn(cr, k, 1, style, v);
            break;
        case 12:
            DrawBackHair(cr, k, style, v);
            break;
        case 13:
            DrawBraid(cr, k, -1, style, v);
            break;
        case 14:
            DrawBraid(cr, k, 1, style, v);
            break;
        case 15:
            DrawChop(cr, k, style, v);
            break;
        default:
            break;
    }
}

}  // namespace artgen
