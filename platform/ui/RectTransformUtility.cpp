/*
 * Takes screen points into a rect's local space through the inverse of its world matrix, and finds
 * where an object's centre shows on screen. The hit test builds on the conversion. The centre
 * lookup needs an enabled canvas at or above the object and brings the layout up to date before it
 * reads any position.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiTree.h"

namespace eng {

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2& local) {
    Affine m = rect.localToWorld();
    // A determinant near zero has no usable inverse; local is left untouched then.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    local = m.Inverse().Apply(ScreenToWorldPoint(screen));
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect.rect().Contains(local);
}

std::optional<Vec2> ScreenCenterOf(GameObject* g) {
    if (!g || !g->activeInHierarchy() || g->destroyPending()) return std::nullopt;
    bool inCanvas = false;
    for (GameObject* p = g; p && !inCanvas; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) inCanvas = true;
    if (!inCanvas) return std::nullopt;
    LayoutRebuilder::Update();
    Vec2 c = WorldToScreenPoint(g->transform().TransformPoint(g->transform().rect().center()));
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) return std::nullopt;
    // The far edges are exclusive: on a screen 1080 wide, x = 1079.5 passes and 1080 does not.
    if (c.x < 0 || c.y < 0 || c.x >= float(Screen::width()) || c.y >= float(Screen::height()))
        return std::nullopt;
    UiState st = UiTree::StateAbove(g);
    if (st.clip && !st.clip->Contains(c)) return std::nullopt;
    return c;
}

}  // namespace eng
