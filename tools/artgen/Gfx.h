#pragma once
// Small drawing vocabulary over cairo shared by every art module.
#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace artgen {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

Rgba Hex(uint32_t rgb, double a = 1.0);
Rgba Mul(const Rgba& x, const Rgba& y);
Rgba Mix(const Rgba& x, const Rgba& y, double t);
Rgba Darker(const Rgba& c, double f);   // scales rgb by f
Rgba Lighter(const Rgba& c, double t);  // mixes toward white by t
Rgba WithAlpha(const Rgba& c, double a);
std::string HexText(const Rgba& c);  // "#RRGGBBAA"

// Colour set for one material: the neutral form is near white so that a
// multiplying tint gives the material its colour.
struct Ramp {
    Rgba base, shade, deep, light, line;
};
Ramp TintRamp(const Ramp& r, const Rgba& c);

struct Pt {
    double x = 0, y = 0;
};

// Deterministic generator; seeded from text so every sprite has its own stream.
class Rng {
  public:
    explicit Rng(uint64_t seed);
    explicit Rng(const std::string& seed);
    uint64_t Next();
    double Uniform(double a, double b);
    int Int(int a, int b);  // [a, b)

  private:
    uint64_t s_;
};

// RAII owner of an ARGB32 surface and its context.
class Canvas {
  public:
    Canvas(int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surf_; }
    int width() const { return w_; }
    int height() const { return h_; }

  private:
    int w_, h_;
    cairo_surface_t* surf_;
    cairo_t* cr_;
};

// Saves and restores cairo state for a scope.
class Saved {
  public:
    explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

  private:
    cairo_t* cr_;
};

void SetColor(cairo_t* cr, const Rgba& c);
void Fill(cairo_t* cr, const Rgba& c);      // fills and clears the path
void FillKeep(cairo_t* cr, const Rgba& c);  // fills and keeps the path
void Stroke(cairo_t* cr, const Rgba& c, double w);
void StrokeKeep(cairo_t* cr, const Rgba& c, double w);
void FillStroke(cairo_t* cr, const Rgba& fill, const Rgba& line, double w);

struct Stop {
    double at;
    Rgba c;
};
// Sets a gradient source; the caller fills.
void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
               std::initializer_list<Stop> stops);
void SetRadial(cairo_t* cr, double cx, double cy, double r0, double r1,
               std::initializer_list<Stop> stops);
void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
                std::initializer_list<Stop> stops, bool keep = false);
void FillRadial(cairo_t* cr, double cx, double cy, double r0, double r1,
                std::initializer_list<Stop> stops, bool keep = false);

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Circle(cairo_t* cr, double cx, double cy, double r);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Heart(cairo_t* cr, double cx, double cy, double size);
void Star(cairo_t* cr, double cx, double cy, double ro, double ri, int points, double rot = 0);
void Sparkle(cairo_t* cr, double cx, double cy, double r, double waist = 0.22);
void Polygon(cairo_t* cr, const std::vector<Pt>& pts);
// Quadratic curve from the current point (cairo only has cubics).
void QuadTo(cairo_t* cr, double cx, double cy, double x, double y);
// Smooth curves through points (Catmull-Rom turned into Bezier segments).
void SmoothClosed(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0);
void SmoothOpen(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0,
                bool moveFirst = true);
// Points sampled along a Catmull-Rom spline through control points.
std::vector<Pt> SplinePoints(const std::vector<Pt>& c, int perSegment = 10);
// A tapered stroke along points: width w0 at the start, w1 at the end.
void Ribbon(cairo_t* cr, const std::vector<Pt>& pts, double w0, double w1);
// Soft glow: the current path stroked wide and faint, then narrow and bright.
void GlowStroke(cairo_t* cr, const Rgba& c, double w);
// Text centred on a point with the UI font.
void Text(cairo_t* cr, const std::string& s, double cx, double cy, double size, const Rgba& c,
          bool bold = true, const Rgba* outline = nullptr, double outlineW = 0);

// Multiplies every pixel of a premultiplied surface by a colour (a tint).
void TintSurface(cairo_surface_t* s, const Rgba& c);

}  // namespace artgen
