/*
 * Value types for points, boxes, colours and transforms, with most of their arithmetic inline.
 * Affine moves Vec2 points and combines with other transforms, while Color's hex and packed
 * conversions are defined in Math.cpp. Equality compares floats exactly, so results that differ by
 * rounding are unequal.
 */
#pragma once
// Small 2D math types used across the engine and the game.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <optional>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 Scale(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // t is not clamped: 1.5 lands beyond b by half the distance from a.
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x,y = min corner
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    Vec2 size() const { return {width, height}; }
    // All four edges count as inside, so rects that share a border both contain the points on it.
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Tints channel by channel, alpha included; white leaves the other colour unchanged.
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Black with zero alpha, so halfway in a Lerp to white lies a half-transparent grey.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view hex);
    std::string ToHex() const;
    uint32_t ToRGBA8() const;
};

// 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    // The defaults form the identity. (a, b) is where the x axis goes and (c, d) where the y axis
    // goes.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out tx and ty, as directions and offsets must not shift with the origin.
    Vec2 ApplyVector(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The right side applies first. If this moves by (10, 0) and o scales by 2, the point (1, 1)
    // goes to (12, 2); the other order gives (22, 2).
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine Inverse() const {
        float det = a * d - b * c;
        // A scale of 0 on one axis flattens the plane and cannot be undone; the identity is
        // returned instead of dividing by zero.
        if (det == 0) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The shift has to pass through the inverted axes too: with scale 2 and tx 10, ia is 0.5
        // and the new tx is -5, so 12 maps back to 1.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Scales first, then rotates, then moves. A positive angle turns the x axis towards the y
    // axis: 90 degrees takes (1, 0) to about (0, 1).
    static Affine TRS(Vec2 t, float degrees, Vec2 s) {
        float r = degrees * 3.14159265358979f / 180.f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
};

inline float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace eng
