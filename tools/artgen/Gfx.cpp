/*
 * Colour arithmetic, seeded random numbers and cairo drawing helpers for painting sprites. Shape
 * helpers such as RoundRect and Star only append to the current path; a fill or stroke helper then
 * sets the source and paints it. Painting clears the path unless the keep form is used, so a shape
 * that needs both fill and outline must keep it after the first step. The source and line width
 * set this way stay on the context for later calls.
 */
#include "tools/artgen/Gfx.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace artgen {

// Takes 0xRRGGBB and ignores any higher bits; 0xFFD76A becomes about 1.0, 0.843, 0.416.
Rgba Hex(uint32_t rgb, double a) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}
Rgba Mul(const Rgba& x, const Rgba& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
Rgba Mix(const Rgba& x, const Rgba& y, double t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}
// The factor is the share of brightness kept, so 0.72 is a mild darkening and 1 changes nothing.
// Lighter works the other way round: its t is the distance moved towards white. Both leave alpha
// alone.
Rgba Darker(const Rgba& c, double f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}
Rgba Lighter(const Rgba& c, double t) {
    return Mix(c, {1, 1, 1, c.a}, t);
}
Rgba WithAlpha(const Rgba& c, double a) {
    return {c.r, c.g, c.b, a};
}

std::string HexText(const Rgba& c) {
    // Clamping first keeps each channel within 0 to 255, so it prints as exactly two digits and
    // the text fits the buffer.
    auto b = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", b(c.r), b(c.g), b(c.b), b(c.a));
    return buf;
}

// The tint's alpha is replaced by 1, so tinting recolours the ramp without fading it.
Ramp TintRamp(const Ramp& r, const Rgba& c) {
    Rgba t{c.r, c.g, c.b, 1};
    return {Mul(r.base, t), Mul(r.shade, t), Mul(r.deep, t), Mul(r.light, t), Mul(r.line, t)};
}

namespace {
// Advances the caller's state by a fixed odd step and scrambles a copy for the result. The
// scrambled value is not fed back, so the state passes through all 2^64 values before repeating.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

Rng::Rng(uint64_t seed) : s_(seed) {}
Rng::Rng(const std::string& seed) : s_(1469598103934665603ull) {
    // The xor and multiply make the result depend on character order, and equal strings give equal
    // sequences. Reading bytes as unsigned keeps non-ASCII text independent of the platform's char
    // sign.
    for (unsigned char ch : seed) s_ = (s_ ^ ch) * 1099511628211ull;
}
uint64_t Rng::Next() {
    return SplitMix(s_);
}
double Rng::Uniform(double a, double b) {
    // The top 53 bits, as many as a double holds exactly, are scaled to a fraction from 0 up to
    // but not including 1.
    return a + (b - a) * ((Next() >> 11) * (1.0 / 9007199254740992.0));
}
// The upper bound is excluded: Int(0, 3) gives 0, 1 or 2. An empty range returns a without drawing
// a number, which avoids a modulo by zero and leaves the sequence where it was.
int Rng::Int(int a, int b) {
    return b <= a ? a : a + int(Next() % uint64_t(b - a));
}

Canvas::Canvas(int w, int h) : w_(w), h_(h) {
    surf_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr_ = cairo_create(surf_);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}
Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surf_);
}

void SetColor(cairo_t* cr, const Rgba& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}
void Fill(cairo_t* cr, const Rgba& c) {
    SetColor(cr, c);
    cairo_fill(cr);
}
void FillKeep(cairo_t* cr, const Rgba& c) {
    SetColor(cr, c);
    cairo_fill_preserve(cr);
}
void Stroke(cairo_t* cr, const Rgba& c, double w) {
    SetColor(cr, c);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}
void StrokeKeep(cairo_t* cr, const Rgba& c, double w) {
    SetColor(cr, c);
    cairo_set_line_width(cr, w);
    cairo_stroke_preserve(cr);
}
// The stroke is centred on the edge and painted last, so it covers w / 2 of the fill and extends w
// / 2 outside.
void FillStroke(cairo_t* cr, const Rgba& fill, const Rgba& line, double w) {
    FillKeep(cr, fill);
    Stroke(cr, line, w);
}

namespace {
void AddStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.at, s.c.r, s.c.g, s.c.b, s.c.a);
}
}  // namespace

// The end points are in user space, not relative to the shape being filled. Beyond them the
// nearest end stop's colour continues.
void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
               std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    AddStops(p, stops);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so dropping this one leaves the source
    // usable.
    cairo_pattern_destroy(p);
}
void SetRadial(cairo_t* cr, double cx, double cy, double r0, double r1,
               std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    AddStops(p, stops);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}
void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
                std::initializer_list<Stop> stops, bool keep) {
    SetLinear(cr, x0, y0, x1, y1, stops);
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
}
void FillRadial(cairo_t* cr, double cx, double cy, double r0, double r1,
                std::initializer_list<Stop> stops, bool keep) {
    SetRadial(cr, cx, cy, r0, r1, stops);
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
}

// A unit circle is drawn under a scaled matrix, which is restored before any painting so that a
// later stroke keeps an even width. Neither radius may be zero, since cairo rejects such a scale
// and puts the context in an error state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
}
void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so opposite corners cannot overlap; a height of
    // 42 with radius 30 uses 21.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // cairo_arc first draws a line from the current point to its start, which supplies the
    // straight sides between corners.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}
void Heart(cairo_t* cr, double cx, double cy, double s) {
    // s is the full width; the point sits at cy + 0.5 s.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + 0.5 * s);
    // Two curves climb the left side to the notch at cy - 0.24 s, and two mirrored ones return to
    // the point. With cy 41 and s 30 the notch is at 33.8 and the point at 56.
    cairo_curve_to(cr, cx - 0.2 * s, cy + 0.3 * s, cx - 0.52 * s, cy + 0.08 * s, cx - 0.5 * s,
                   cy - 0.18 * s);
    cairo_curve_to(cr, cx - 0.48 * s, cy - 0.46 * s, cx - 0.1 * s, cy - 0.52 * s, cx,
                   cy - 0.24 * s);
    cairo_curve_to(cr, cx + 0.1 * s, cy - 0.52 * s, cx + 0.48 * s, cy - 0.46 * s, cx + 0.5 * s,
                   cy - 0.18 * s);
    cairo_curve_to(cr, cx + 0.52 * s, cy + 0.08 * s, cx + 0.2 * s, cy + 0.3 * s, cx, cy + 0.5 * s);
    cairo_close_path(cr);
}
void Star(cairo_t* cr, double cx, double cy, double ro, double ri, int n, double rot) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * n; ++i) {
        // Vertices alternate between outer and inner radius at steps of pi / n, 36 degrees for n =
        // 5. Subtracting a quarter turn puts the first tip straight up when rot is 0, as y grows
        // downwards.
        double a = rot - M_PI / 2 + i * M_PI / n;
        double r = (i % 2 == 0) ? ro : ri;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}
void Sparkle(cairo_t* cr, double cx, double cy, double r, double waist) {
    // Four-point twinkle with concave sides.
    double w = r * waist;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + w * 0.4, cy - w, cx + w, cy - w * 0.4, cx + r, cy);
    cairo_curve_to(cr, cx + w, cy + w * 0.4, cx + w * 0.4, cy + w, cx, cy + r);
    cairo_curve_to(cr, cx - w * 0.4, cy + w, cx - w, cy + w * 0.4, cx - r, cy);
    cairo_curve_to(cr, cx - w, cy - w * 0.4, cx - w * 0.4, cy - w, cx, cy - r);
    cairo_close_path(cr);
}
void Polygon(cairo_t* cr, const std::vector<Pt>& pts) {
    if (pts.empty()) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

// Raises a quadratic curve to the cubic form cairo accepts, with each control two thirds of the
// way from an end to the given one. From (0, 0) via (3, 3) to (6, 0) they are (2, 2) and (4, 2).
// The path needs a current point beforehand.
void QuadTo(cairo_t* cr, double cx, double cy, double x, double y) {
    double x0, y0;
    cairo_get_current_point(cr, &x0, &y0);
    cairo_curve_to(cr, x0 + 2.0 / 3 * (cx - x0), y0 + 2.0 / 3 * (cy - y0), x + 2.0 / 3 * (cx - x),
                   y + 2.0 / 3 * (cy - y), x, y);
}

namespace {
// Draws from p1 to p2 and expects the current point to be at p1; p0 and p3 only shape the
// tangents. A t of 1 gives the usual Catmull-Rom curve, and 0 puts the controls on the ends,
// giving a straight line.
void CatmullSegment(cairo_t* cr, const Pt& p0, const Pt& p1, const Pt& p2, const Pt& p3, double t) {
    double k = t / 6.0;
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                   p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
}
}  // namespace

void SmoothClosed(cairo_t* cr, const std::vector<Pt>& p, double t) {
    size_t n = p.size();
    if (n < 3) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    // Neighbours wrap around: with four points the first segment uses points 3, 0, 1 and 2. Adding
    // n before subtracting 1 keeps the unsigned index from wrapping below zero.
    for (size_t i = 0; i < n; ++i)
        CatmullSegment(cr, p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n], t);
    cairo_close_path(cr);
}
// With moveFirst false the curve is joined by a line to the path already begun, which Ribbon
// relies on for its second edge. Each end point stands in for its own missing neighbour.
void SmoothOpen(cairo_t* cr, const std::vector<Pt>& p, double t, bool moveFirst) {
    size_t n = p.size();
    if (n < 2) return;
    if (moveFirst)
        cairo_move_to(cr, p[0].x, p[0].y);
    else
        cairo_line_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i + 1 < n; ++i) {
        const Pt& a = p[i == 0 ? 0 : i - 1];
        const Pt& d = p[i + 2 < n ? i + 2 : n - 1];
        CatmullSegment(cr, a, p[i], p[i + 1], d, t);
    }
}

// Samples a curve that passes through the control points, giving (n - 1) * per + 1 points for a
// positive per: four controls at 8 per span yield 25. Fewer than two controls come back unchanged.
std::vector<Pt> SplinePoints(const std::vector<Pt>& c, int per) {
    std::vector<Pt> out;
    size_t n = c.size();
    if (n < 2) return c;
    for (size_t i = 0; i + 1 < n; ++i) {
        const Pt& p0 = c[i == 0 ? 0 : i - 1];
        const Pt& p1 = c[i];
        const Pt& p2 = c[i + 1];
        const Pt& p3 = c[i + 2 < n ? i + 2 : n - 1];
        for (int j = 0; j < per; ++j) {
            double t = double(j) / per, t2 = t * t, t3 = t2 * t;
            auto f = [&](double a, double b, double cc, double d) {
                return 0.5 * (2 * b + (-a + cc) * t + (2 * a - 5 * b + 4 * cc - d) * t2 +
                              (-a + 3 * b - 3 * cc + d) * t3);
            };
            out.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    // Each span stops short of t = 1 so that joints are not doubled, which leaves the final
    // control point to be added here.
    out.push_back(c.back());
    return out;
}

// Offsets each point to both sides along the normal of the line between its neighbours. Widths are
// full widths: going from 10 to 4 over three points gives offsets of 5, 3.5 and 2.
void Ribbon(cairo_t* cr, const std::vector<Pt>& p, double w0, double w1) {
    size_t n = p.size();
    if (n < 2) return;
    std::vector<Pt> left, right;
    for (size_t i = 0; i < n; ++i) {
        Pt a = p[i == 0 ? 0 : i - 1], b = p[i + 1 < n ? i + 1 : n - 1];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // When the neighbours coincide there is no direction; a length of 1 avoids dividing by
        // zero and lets the ribbon pinch to the point.
        if (len < 1e-9) len = 1;
        double t = double(i) / double(n - 1);
        double w = (w0 + (w1 - w0) * t) / 2;
        double nx = -dy / len * w, ny = dx / len * w;
        left.push_back({p[i].x + nx, p[i].y + ny});
        right.push_back({p[i].x - nx, p[i].y - ny});
    }
    cairo_new_sub_path(cr);
    SmoothOpen(cr, left, 1.0, true);
    // The right edge runs backwards so the outline goes out along one side and returns along the
    // other without crossing itself.
    std::vector<Pt> back(right.rbegin(), right.rend());
    SmoothOpen(cr, back, 1.0, false);
    cairo_close_path(cr);
}

void GlowStroke(cairo_t* cr, const Rgba& c, double w) {
    static const double widths[] = {5.0, 3.4, 2.2, 1.4};
    static const double alphas[] = {0.08, 0.14, 0.25, 0.5};
    // Wide faint strokes go down first and build up towards the line, so w = 10 starts with a
    // width of 50. The path is kept until the final pale core uses it up.
    for (int i = 0; i < 4; ++i) StrokeKeep(cr, WithAlpha(c, c.a * alphas[i]), w * widths[i]);
    StrokeKeep(cr, c, w);
    Stroke(cr, Lighter(c, 0.75), w * 0.45);
}

void Text(cairo_t* cr, const std::string& s, double cx, double cy, double size, const Rgba& c,
          bool bold, const Rgba* outline, double outlineW) {
    Saved keep(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Centres the visible ink rather than the advance box. With cx 390, width 100 and bearing 4, x
    // is 336 and the ink spans 340 to 440.
    double x = cx - (e.width / 2 + e.x_bearing), y = cy - (e.height / 2 + e.y_bearing);
    // Discards any path still pending on the context, which would otherwise be painted along with
    // the letters.
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, s.c_str());
    // Stroked before the fill, which then covers the inner half when opaque: an outline of 8 shows
    // 4 units outside the letters.
    if (outline && outlineW > 0) StrokeKeep(cr, *outline, outlineW);
    Fill(cr, c);
}

void TintSurface(cairo_surface_t* s, const Rgba& c) {
    // Cairo must finish pending drawing before the pixels are accessed directly, and be told
    // afterwards that they changed. The surface must be an image with 32-bit ARGB pixels.
    cairo_surface_flush(s);
    unsigned char* d = cairo_image_surface_get_data(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    // Premultiplied pixels: colour channels take rgb * alpha of the tint, alpha takes alpha.
    int kr = int(std::lround(c.r * c.a * 256)), kg = int(std::lround(c.g * c.a * 256));
    int kb = int(std::lround(c.b * c.a * 256)), ka = int(std::lround(c.a * 256));
    for (int y = 0; y < h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(d + y * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            uint32_t a = (p >> 24) & 0xff, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            a = (a * ka) >> 8;
            r = (r * kr) >> 8;
            g = (g * kg) >> 8;
            b = (b * kb) >> 8;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(s);
}

}  // namespace artgen
