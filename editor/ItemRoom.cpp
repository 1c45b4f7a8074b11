/*
 * Keeps a placed item within the visible part of its masked area. Of builds that room in world
 * space, Keep moves a wanted position into it, and KeepInside joins the two and sets the position.
 */
#include "editor/ItemRoom.h"

#include <algorithm>

#include "editor/IPanelUI.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask2D.h"

namespace ItemRoom {

namespace {

// Takes the extremes of all four corners, so a rotated item is covered by an upright box.
eng::Rect WorldBounds(const eng::RectTransform& t) {
    eng::Vec2 c[4];
    t.GetWorldCorners(c);
    eng::Vec2 mn = c[0], mx = c[0];
    for (const eng::Vec2& p : c) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

// Rectangles that do not meet give a size of 0, not a negative one.
eng::Rect Intersect(const eng::Rect& a, const eng::Rect& b) {
    const eng::Vec2 mn{std::max(a.x, b.x), std::max(a.y, b.y)};
    const eng::Vec2 mx{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
    return {mn.x, mn.y, std::max(0.f, mx.x - mn.x), std::max(0.f, mx.y - mn.y)};
}

float KeepOnAxis(float at, float low, float high, float roomLow, float roomHigh) {
    // low and high: the item's edges relative to its pivot.
    const float from = roomLow - low, to = roomHigh - high;
    // With edges -1 and 1 in a room from 0 to 10, the pivot may lie from 1 to 9, so 12 becomes 9.
    // An item too big for the room, with edges -6 and 6, gives 6 and 4, which std::clamp does not
    // allow; it is centred at 5.
    return from <= to ? std::clamp(at, from, to) : (from + to) / 2;
}

}  // namespace

std::optional<eng::Rect> Of(const eng::GameObject& parent) {
    const eng::GameObject* masked = &parent;
    while (masked && !masked->GetComponent<eng::RectMask2D>()) masked = masked->parent();
    if (!masked) return std::nullopt;
    eng::Rect room = WorldBounds(masked->transform());
    if (auto* canvas = parent.GetComponentInParent<eng::Canvas>())
        if (eng::Canvas* root = canvas->rootCanvas())
            room = Intersect(room, WorldBounds(root->transform()));
    if (BehaviourLink<IPanelUI> panel = IPanelUI::Instance())
        if (std::optional<eng::Rect> open = panel->OpenArea()) room = Intersect(room, *open);
    return room;
}

// The edges are measured at the item's current position and used as offsets from its pivot, so
// they hold for the new position too.
eng::Vec2 Keep(const eng::GameObject& item, eng::Vec2 at, const eng::Rect& room) {
    const eng::Vec2 pivot = item.transform().position();
    const eng::Rect r = WorldBounds(item.transform());
    return {KeepOnAxis(at.x, r.x - pivot.x, r.max().x - pivot.x, room.x, room.max().x),
            KeepOnAxis(at.y, r.y - pivot.y, r.max().y - pivot.y, room.y, room.max().y)};
}

// Without a parent or a mask above it there is no room to keep to, and the item goes exactly to
// at.
void KeepInside(eng::GameObject& item, eng::Vec2 at) {
    eng::GameObject* parent = item.parent();
    if (parent)
        if (std::optional<eng::Rect> room = Of(*parent)) at = Keep(item, at, *room);
    item.transform().SetPosition(at);
}

}  // namespace ItemRoom
