/*
 * Tests whether controls can really be clicked where they are drawn. Controls gathers the
 * clickable objects under a root, and Check scrolls one into view, raycasts at its centre and
 * compares the click handler found there with the control. CheckAll joins the two and returns only
 * the failures. Scroll views are left where the checks moved them.
 */
#include "platform/ui/Reachability.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTree.h"

namespace eng {

namespace {

float At(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// One component must be both a Selectable and a click handler; two components sharing those roles
// do not count.
bool HandlesClicks(const GameObject* g) {
    for (auto& c : g->components()) {
        auto* s = dynamic_cast<Selectable*>(c.get());
        if (s && dynamic_cast<IPointerClickHandler*>(c.get()) && s->isActiveAndEnabled() &&
            s->IsInteractable())
            return true;
    }
    return false;
}

void Collect(GameObject* g, std::vector<GameObject*>& out) {
    if (!g->activeInHierarchy() || g->destroyPending()) return;
    // A fresh state holds only this object's own group, as the groups above were checked before
    // the walk got here. A group that blocks input drops its whole subtree.
    UiState st;
    UiTree::ApplyGroup(g, st);
    if (!st.blocksRaycasts || !st.interactable) return;
    if (HandlesClicks(g)) out.push_back(g);
    for (auto& c : g->children()) Collect(c.get(), out);
}

// Bounds of the object's world corners in the view's local space.
void BoundsIn(const RectTransform& view, const GameObject* g, Vec2& mn, Vec2& mx) {
    Vec2 corners[4];
    g->transform().GetWorldCorners(corners);
    const Affine toView = view.worldToLocal();
    // Starts from a real corner, because starting from zero would stretch the bounds to the
    // origin.
    mn = mx = toView.Apply(corners[0]);
    for (const Vec2& w : corners) {
        const Vec2 p = toView.Apply(w);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
}

}  // namespace

void Reachability::ScrollIntoView(GameObject* control) {
    // Innermost scroll view first: an outer one then moves it whole.
    for (GameObject* p = control->parent(); p; p = p->parent()) {
        auto* scroll = p->GetComponent<ScrollRect>();
        if (!scroll || !scroll->isActiveAndEnabled() || !scroll->content()) continue;
        // Brings the layout up to date before measuring, including what scrolling an inner view
        // has just moved.
        Canvas::ForceUpdateCanvases();
        const RectTransform& view =
            scroll->viewport() ? scroll->viewport()->transform() : p->transform();
        const Rect vr = view.rect();
        Vec2 cMin, cMax, iMin, iMax;
        BoundsIn(view, scroll->content(), cMin, cMax);
        BoundsIn(view, control, iMin, iMax);
        for (int axis = 0; axis < 2; axis++) {
            if (axis == 0 ? !scroll->horizontal() : !scroll->vertical()) continue;
            const float viewSize = At(vr.max(), axis) - At(vr.min(), axis);
            const float hidden = At(cMax, axis) - At(cMin, axis) - viewSize;
            // Content that fits has nothing to scroll, and this also keeps the division below away
            // from zero.
            if (hidden <= 0.001f) continue;
            // The view centred on the item, as far as the content goes.
            const float centre = (At(iMin, axis) + At(iMax, axis)) / 2 - At(cMin, axis);
            // With content 1000 long, a view of 200 and an item centred at 500, n is (500 - 100) /
            // 800 = 0.5. An item centred at 950 would give 1.06 and is held at 1, the far end.
            const float n = std::clamp((centre - viewSize / 2) / hidden, 0.f, 1.f);
            if (axis == 0)
                scroll->SetHorizontalNormalizedPosition(n);
            else
                scroll->SetVerticalNormalizedPosition(n);
        }
        // Leftover scroll speed would carry the control away again.
        scroll->StopMovement();
    }
    Canvas::ForceUpdateCanvases();
}

bool Reachability::Check(GameObject* control, Unreachable* problem) {
    // Fills in the report only if the caller asked for one, and returns false so that each failure
    // is a single return.
    auto fail = [&](std::string hit, std::string why) {
        if (problem) *problem = {control ? control->Path() : "", std::move(hit), std::move(why)};
        return false;
    };
    if (!control || !control->activeInHierarchy() || control->destroyPending())
        return fail("", "not active");
    ScrollIntoView(control);
    const auto at = ScreenCenterOf(control);
    if (!at) return fail("", "its centre is off screen or clipped away");
    GameObject* hit = EventSystem::Raycast(*at);
    if (!hit) return fail("", "no raycast target at its centre");
    // The ray may hit a child such as a label, so it is the click handler of the hit that is
    // compared, not the hit itself.
    if (EventSystem::ClickHandlerOf(hit) != control) return fail(hit->Path(), "covered");
    return true;
}

std::vector<GameObject*> Reachability::Controls(GameObject* root) {
    std::vector<GameObject*> out;
    if (!root) return out;
    // The groups above the root count too.
    const UiState above = UiTree::StateAbove(root);
    // Collect looks only from the root down, so a blocking group above it has to be ruled out
    // here.
    if (!above.blocksRaycasts || !above.interactable) return out;
    Collect(root, out);
    return out;
}

std::vector<Unreachable> Reachability::CheckAll(GameObject* root) {
    std::vector<Unreachable> problems;
    for (GameObject* g : Controls(root)) {
        Unreachable u;
        // Each control is scrolled to just before its own test, so one check moving a view does
        // not spoil the next.
        if (!Check(g, &u)) problems.push_back(std::move(u));
    }
    return problems;
}

}  // namespace eng
