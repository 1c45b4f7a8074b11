#include "platform/render/Damage.h"

#include "platform/render/LayerImage.h"

namespace eng {
namespace {

using Area = PixelArea;

// Adds a changed area, merging it with the ones it touches; past a few
// areas, or where merging costs little, they become one.
void AddDamage(std::vector<Area>& out, Area a) {
    constexpr size_t kMaxAreas = 6;
    if (Empty(a)) return;
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < out.size(); i++) {
            Area u = Union(out[i], a);
            if (Overlap(out[i], a) || AreaOf(u) <= AreaOf(out[i]) + AreaOf(a) + 4096) {
                a = u;
                out.erase(out.begin() + long(i));
                merged = true;
                break;
            }
        }
    }
    out.push_back(a);
    if (out.size() > kMaxAreas) {
        Area all = out[0];
        for (const Area& o : out) all = Union(all, o);
        out.assign(1, all);
    }
}

// A layer's image drawn at the same place before and now, only newer: the
// parts of it that changed in between, on the target. False when its record
// of changes does not reach back that far.
bool LayerChanges(const DrawOp& before, const DrawOp& now, std::vector<Area>& out) {
    if (!now.layer || before.layer != now.layer || before.texId >= now.texId) return false;
    DrawOp older = now;
    older.texId = before.texId;
    if (!(older == before)) return false;
    std::vector<Area> found;
    bool complete = false;
    const int ox = int(now.dst[0]), oy = int(now.dst[1]);
    for (auto it = now.layer->changes.rbegin(); it != now.layer->changes.rend(); ++it) {
        if (it->to > now.texId) continue;
        if (it->to <= before.texId) break;
        found.push_back(Intersection(
            {it->area[0] + ox, it->area[1] + oy, it->area[2] + ox, it->area[3] + oy}, Bounds(now)));
        if (it->from == before.texId) complete = true;
    }
    if (!complete) return false;
    for (const Area& a : found) AddDamage(out, a);
    return true;
}

}  // namespace

bool EqualMoved(const DrawOp& a, const DrawOp& b, int dx, int dy) {
    if (dx == 0 && dy == 0) return a == b;
    if (!MovesExactly(b)) return false;
    DrawOp m = a;
    m.dst[0] += float(dx);
    m.dst[1] += float(dy);
    m.clip[0] += dx;
    m.clip[1] += dy;
    m.clip[2] += dx;
    m.clip[3] += dy;
    return m == b;
}

std::vector<PixelArea> DamageBetween(const std::vector<DrawOp>& before,
                                     const std::vector<DrawOp>& now) {
    // Lists of the same length compare op by op; otherwise everything between
    // the common start and the common end changed.
    std::vector<Area> out;
    if (before.size() == now.size()) {
        // A change under an unchanged opaque call that covers both its places
        // shows nowhere.
        std::vector<size_t> changed, covers;
        for (size_t i = 0; i < now.size(); i++) {
            if (!(before[i] == now[i]))
                changed.push_back(i);
            else if (Covers(now[i]))
                covers.push_back(i);
        }
        for (size_t i : changed) {
            const Area both = Union(Bounds(before[i]), Bounds(now[i]));
            bool hidden = false;
            for (auto c = covers.rbegin(); c != covers.rend() && *c > i && !hidden; ++c)
                hidden = Contains(Bounds(now[*c]), both);
            if (hidden || LayerChanges(before[i], now[i], out)) continue;
            AddDamage(out, Bounds(before[i]));
            AddDamage(out, Bounds(now[i]));
        }
        return out;
    }
    size_t head = 0, tail = 0;
    while (head < before.size() && head < now.size() && before[head] == now[head]) head++;
    while (tail < before.size() - head && tail < now.size() - head &&
           before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
        tail++;
    for (size_t i = head; i < before.size() - tail; i++) AddDamage(out, Bounds(before[i]));
    for (size_t i = head; i < now.size() - tail; i++) AddDamage(out, Bounds(now[i]));
    return out;
}

}  // namespace eng
