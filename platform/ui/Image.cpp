/*
 * Draws a sprite, or a plain colour when there is no surface, within the object's rect. Render
 * works out where the sprite's trimmed pixels belong, then takes one of three paths: nine patches
 * for bordered images, a triangle mesh for radial fills, or a single rect for the rest. Local
 * coordinates grow upwards while sprite pixels are counted from the top, so each path flips y when
 * it computes a source position. The setters mark the object dirty only on a real change, and the
 * preferred sizes report the sprite's needs to layout.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Dirty.h"
#include "platform/Layout.h"
#include "platform/render/Painter.h"

namespace eng {

ENG_REGISTER_COMPONENT(Image);

namespace {

constexpr float kPi = 3.14159265358979f;

// Point where a ray from c at angle a (degrees) leaves the unit square.
Vec2 Boundary(Vec2 c, float a) {
    // The nearest side in the ray's direction decides the distance. Directions almost parallel to
    // a side skip it, which avoids dividing by nearly zero. From the centre at 0 degrees, t is 0.5
    // and the result is (1, 0.5).
    float dx = std::cos(a * kPi / 180.f), dy = std::sin(a * kPi / 180.f);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    if (t > 1e8f) t = 0;
    // Removes rounding error that would put the point slightly outside the square.
    return {std::clamp(c.x + dx * t, 0.f, 1.f), std::clamp(c.y + dy * t, 0.f, 1.f)};
}

// The filled part of a radial fill, as triangles in the unit square.
std::vector<Vec2> RadialTriangles(Image::FillMethod m, int origin, float amount, bool clockwise) {
    // The origin indexes the four-entry tables below, so an out-of-range value must be limited
    // first.
    origin = std::clamp(origin, 0, 3);
    Vec2 c;
    float start, range;
    // Angles grow counterclockwise, so a clockwise sweep runs in the negative direction.
    const float dir = clockwise ? -1.f : 1.f;
    if (m == Image::FillMethod::Radial90) {
        static const Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float open[4] = {45, 315, 225, 135};
        c = corners[origin];
        // The table holds the direction into the square; stepping back half the range gives the
        // edge where filling begins. Origin 0 clockwise starts at 45 + 45 = 90 degrees and sweeps
        // down to 0.
        start = open[origin] - dir * 45;
        range = 90;
    } else if (m == Image::FillMethod::Radial180) {
        static const Vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float open[4] = {90, 0, 270, 180};
        c = edges[origin];
        start = open[origin] - dir * 90;
        range = 180;
    } else {
        static const float starts[4] = {270, 0, 90, 180};
        c = {0.5f, 0.5f};
        start = starts[origin];
        range = 360;
    }
    float sweep = range * Clamp01(amount);
    std::vector<std::pair<float, Vec2>> pts;  // (distance along the sweep, boundary point)
    pts.push_back({0, Boundary(c, start)});
    static const Vec2 sq[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The outline bends at the square's corners, so those strictly inside the sweep become extra
    // points. Without them a triangle would cut straight across a corner.
    for (auto& q : sq) {
        Vec2 d = q - c;
        // A corner that is itself the centre of the sweep has no direction.
        if (d.Length() < 1e-6f) continue;
        float a = std::atan2(d.y, d.x) * 180.f / kPi;
        // Adding 720 keeps the value positive, since fmod keeps the sign of its input; u is then
        // the distance from the start in the sweep's own direction.
        float u = std::fmod((a - start) * dir + 720.f, 360.f);
        if (u > 1e-4f && u < sweep - 1e-4f) pts.push_back({u, q});
    }
    pts.push_back({sweep, Boundary(c, start + dir * sweep)});
    // Corners were visited in a fixed order, but the triangles need neighbours along the sweep.
    std::sort(pts.begin(), pts.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Vec2> tris;
    for (size_t i = 0; i + 1 < pts.size(); i++) {
        // Coinciding neighbours would make a triangle without area.
        if ((pts[i + 1].second - pts[i].second).Length() < 1e-6f) continue;
        tris.push_back(c);
        tris.push_back(pts[i].second);
        tris.push_back(pts[i + 1].second);
    }
    return tris;
}

// Clips a convex polygon to an axis-aligned rect.
std::vector<Vec2> ClipToRect(std::vector<Vec2> poly, const Rect& r) {
    // Keeps the part of the polygon on one side of a line: inside points stay, and each edge that
    // crosses the line adds its crossing point. Running it for all four sides leaves the overlap
    // with the rect.
    auto clip = [&](auto inside, auto cut) {
        std::vector<Vec2> out;
        for (size_t i = 0; i < poly.size(); i++) {
            Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
            bool ia = inside(a), ib = inside(b);
            if (ia) out.push_back(a);
            if (ia != ib) out.push_back(cut(a, b));
        }
        poly.swap(out);
    };
    float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height;
    // Called only for edges whose ends lie on opposite sides of the line, so the divisor is not
    // zero.
    auto atX = [](Vec2 a, Vec2 b, float x) {
        return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
    };
    auto atY = [](Vec2 a, Vec2 b, float y) {
        return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
    };
    clip([&](Vec2 p) { return p.x >= x0; }, [&](Vec2 a, Vec2 b) { return atX(a, b, x0); });
    if (!poly.empty())
        clip([&](Vec2 p) { return p.x <= x1; }, [&](Vec2 a, Vec2 b) { return atX(a, b, x1); });
    if (!poly.empty())
        clip([&](Vec2 p) { return p.y >= y0; }, [&](Vec2 a, Vec2 b) { return atY(a, b, y0); });
    if (!poly.empty())
        clip([&](Vec2 p) { return p.y <= y1; }, [&](Vec2 a, Vec2 b) { return atY(a, b, y1); });
    return poly;
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width),
          y1 = std::min(a.y + a.height, b.y + b.height);
    // Rects that do not overlap give a size of zero, never a negative one.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace

void Image::SetSprite(SpritePtr sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    MarkDirty();
}
void Image::SetType(Type t) {
    if (t == type_) return;
    type_ = t;
    MarkDirty();
}
void Image::SetFillMethod(FillMethod m) {
    if (m == fillMethod_) return;
    fillMethod_ = m;
    MarkDirty();
}
void Image::SetFillOrigin(int origin) {
    if (origin == fillOrigin_) return;
    fillOrigin_ = origin;
    MarkDirty();
}
void Image::SetFillAmount(float amount) {
    // Clamping before the comparison means that setting 1.5 on a full image changes nothing.
    amount = Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    MarkDirty();
}
void Image::SetFillClockwise(bool cw) {
    if (cw == fillClockwise_) return;
    fillClockwise_ = cw;
    MarkDirty();
}
void Image::SetPreserveAspect(bool on) {
    if (on == preserveAspect_) return;
    preserveAspect_ = on;
    MarkDirty();
}
void Image::SetFitContent(bool on) {
    if (on == fitContent_) return;
    fitContent_ = on;
    MarkDirty();
}

void Image::SetNativeSize() {
    if (sprite_) transform().SetSizeDelta(sprite_->size());
}

float Image::preferredWidth() {
    if (!sprite_) return 0;
    // The middle of a bordered image can stretch, so only the left and right borders are
    // requested.
    if (type_ == Type::Sliced || type_ == Type::Tiled)
        return sprite_->border()[0] + sprite_->border()[2];
    return sprite_->size().x;
}
float Image::preferredHeight() {
    if (!sprite_) return 0;
    if (type_ == Type::Sliced || type_ == Type::Tiled)
        return sprite_->border()[1] + sprite_->border()[3];
    return sprite_->size().y;
}

Rect Image::DrawnRect(const Rect& r) const {
    if (!sprite_ || !preserveAspect_ || sprite_->size().x <= 0 || sprite_->size().y <= 0 ||
        r.height <= 0)
        return r;
    // Unity keeps the sprite against the pivot side of the rect.
    Rect d = r;
    Vec2 pivot = transform().pivot();
    // Compares shapes to find the limiting side. A 200 by 100 sprite in a 100 by 100 rect has
    // ratio 2 against 1, so the height becomes 50 and a pivot of 0.5 moves it up by 25.
    float spriteRatio = sprite_->size().x / sprite_->size().y, rectRatio = r.width / r.height;
    if (spriteRatio > rectRatio) {
        d.height = r.width / spriteRatio;
        d.y += (r.height - d.height) * pivot.y;
    } else {
        d.width = r.height * spriteRatio;
        d.x += (r.width - d.width) * pivot.x;
    }
    return d;
}

void Image::Render(Painter& p, float alpha) {
    Rect r = transform().rect();
    if (r.width <= 0 || r.height <= 0) return;
    Affine m = transform().localToWorld();
    Color c = drawColor();
    c.a *= alpha;
    if (c.a <= 0) return;
    const bool filled = type_ == Type::Filled;
    const bool radial =
        filled && fillMethod_ != FillMethod::Horizontal && fillMethod_ != FillMethod::Vertical;
    // An empty fill draws nothing, so the paths below can rely on a positive amount.
    if (filled && fillAmount_ <= 0) return;

    auto* surface = sprite_ ? sprite_->surface() : nullptr;
    Rect d = DrawnRect(r);
    Rect content = d;  // where the sprite's pixels go
    float pw = float(sprite_ ? sprite_->pixelWidth() : 0),
          ph = float(sprite_ ? sprite_->pixelHeight() : 0);
    if (surface) {
        Vec2 size = sprite_->size();
        Rect trim = sprite_->trim();
        if (size.x <= 0 || size.y <= 0 || trim.width <= 0 || trim.height <= 0) return;
        // Scales the trimmed pixels as large as fits and centres them, replacing the
        // aspect-preserving rect. A 50 by 25 trim in a 100 by 100 rect gets k = 2 and covers 100
        // by 50. Fills are then measured on that area, since d follows it.
        if (fitContent_) {
            float k = std::min(r.width / trim.width, r.height / trim.height);
            content = {r.x + (r.width - trim.width * k) / 2, r.y + (r.height - trim.height * k) / 2,
                       trim.width * k, trim.height * k};
            d = content;
        } else {
            // The trim offset is counted from the sprite's top. For a 100 by 100 sprite drawn at
            // 200 by 200 with trim.y 20 and trim height 60, top is 160, the height is 120 and y is
            // 40.
            float top = d.y + d.height - trim.y / size.y * d.height;
            content.width = trim.width / size.x * d.width;
            content.height = trim.height / size.y * d.height;
            content.x = d.x + trim.x / size.x * d.width;
            content.y = top - content.height;
        }
    }

    if ((type_ == Type::Sliced || type_ == Type::Tiled) && surface && sprite_->hasBorder() &&
        !fitContent_) {
        // 9-slice over the whole rect; borders shrink when the rect is smaller than them.
        const auto& b = sprite_->border();
        Vec2 size = sprite_->size();
        // Converts border lengths from sprite size units into pixels of the surface.
        float kx = pw / size.x, ky = ph / size.y;
        float L = b[0], B = b[1], R = b[2], T = b[3];
        // Opposite borders shrink by one factor so that they just meet: 30 and 30 in a width of 40
        // become 20 each. The source borders below keep their full size, so the corners are
        // squeezed rather than cropped.
        if (L + R > r.width && L + R > 0) {
            float k = r.width / (L + R);
            L *= k;
            R *= k;
        }
        if (B + T > r.height && B + T > 0) {
            float k = r.height / (B + T);
            B *= k;
            T *= k;
        }
        float xs[4] = {r.x, r.x + L, r.x + r.width - R, r.x + r.width};
        float ys[4] = {r.y, r.y + B, r.y + r.height - T, r.y + r.height};
        float sx[4] = {0, b[0] * kx, pw - b[2] * kx, pw};
        float sy[4] = {0, b[3] * ky, ph - b[1] * ky, ph};  // from the top
        for (int j = 0; j < 3; j++)
            for (int i = 0; i < 3; i++) {
                Rect local{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
                // Rows go from the bottom in ys but from the top in sy, so row 0 takes the last
                // source band.
                Rect src{sx[i], sy[2 - j], sx[i + 1] - sx[i], sy[3 - j] - sy[2 - j]};
                // Patches with no visible area are skipped, such as the middle column once the
                // borders meet.
                if (local.width <= 0.01f || local.height <= 0.01f || src.width <= 0 ||
                    src.height <= 0)
                    continue;
                p.DrawSprite(sprite_, src, local, m, c);
            }
        return;
    }

    if (radial) {
        // The fill is computed in the unit square and then stretched to the drawn rect, so its
        // angles follow the rect's proportions.
        std::vector<Vec2> unit =
            RadialTriangles(fillMethod_, fillOrigin_, fillAmount_, fillClockwise_);
        std::vector<MeshVertex> mesh;
        std::vector<Vec2> solid;
        for (size_t t = 0; t + 2 < unit.size(); t += 3) {
            std::vector<Vec2> tri;
            for (size_t k = 0; k < 3; k++)
                tri.push_back({d.x + unit[t + k].x * d.width, d.y + unit[t + k].y * d.height});
            // The sweep covers the whole drawn rect, but pixels exist only in the trimmed content,
            // so each triangle is cut to it.
            std::vector<Vec2> poly = surface ? ClipToRect(tri, content) : tri;
            // A clipped convex polygon is split into a fan around its first point; fewer than
            // three points yield nothing.
            for (size_t k = 1; k + 1 < poly.size(); k++)
                for (Vec2 q : {poly[0], poly[k], poly[k + 1]}) {
                    if (surface)
                        mesh.push_back(
                            {q,
                             {(q.x - content.x) / content.width * pw,
                              (content.y + content.height - q.y) / content.height * ph}});
                    else
                        solid.push_back(q);
                }
        }
        if (surface)
            p.DrawSpriteMesh(sprite_, mesh, m, c);
        else
            p.FillMesh(solid, m, c);
        return;
    }

    Rect region = d;  // the visible part of the drawn rect
    if (filled) {
        float a = fillAmount_;
        if (fillMethod_ == FillMethod::Horizontal) {
            // The filled strip starts at the left or bottom, and origin 1 moves it to the opposite
            // side. Width 200 at amount 0.25 with origin 1 gives x + 150 and width 50.
            region.width = d.width * a;
            if (fillOrigin_ == 1) region.x = d.x + d.width * (1 - a);
        } else {
            region.height = d.height * a;
            if (fillOrigin_ == 1) region.y = d.y + d.height * (1 - a);
        }
    }
    if (!surface) {
        p.FillRect(region, m, c);
        return;
    }
    // A fill may cover only the transparent margin that was trimmed away, in which case nothing is
    // drawn.
    Rect part = Intersect(content, region);
    if (part.width <= 0 || part.height <= 0) return;
    // Takes the same fraction of the source as of the content, so a partial fill reveals the
    // sprite instead of squeezing it. Half of the content's width reads half of pw.
    Rect src{(part.x - content.x) / content.width * pw,
             (content.y + content.height - (part.y + part.height)) / content.height * ph,
             part.width / content.width * pw, part.height / content.height * ph};
    p.DrawSprite(sprite_, src, part, m, c);
}

void Image::Serialize(Fields& f) {
    Graphic::Serialize(f);
    f("sprite", sprite_);
    f("imageType", type_);  // "type" names the component in layouts
    f("fillMethod", fillMethod_);
    f("fillOrigin", fillOrigin_);
    f("fillAmount", fillAmount_);
    f("fillClockwise", fillClockwise_);
    f("preserveAspect", preserveAspect_);
    f("fitContent", fitContent_);
    // Loaded values do not go through SetFillAmount, so the range of 0 to 1 is restored here.
    fillAmount_ = Clamp01(fillAmount_);
}

}  // namespace eng
