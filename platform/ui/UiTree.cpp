/*
 * Flattens the loaded scenes into an ordered list of canvases and works out what an object takes
 * over from its ancestors. Canvases walks each scene root depth-first and passes the group state
 * down by value, so one branch cannot change its siblings. StateAbove builds the state for a
 * single object by climbing its parents, and folds in mask clips as well. An empty clip means
 * unclipped, which differs from a clip of zero size.
 */
#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"

namespace eng {
namespace {

// Walked every drawn frame: the components are read in place, not gathered,
// and only those of the role looked for.
Canvas* EnabledCanvas(const GameObject* g) {
    // The role bit stands in for a type test and is what the static_cast below relies on. A
    // disabled canvas is passed over, so callers treat it as if it were absent.
    if (!(g->componentRoles() & Component::kRoleCanvas)) return nullptr;
    for (auto& comp : g->components())
        if (comp->roles() & Component::kRoleCanvas)
            if (auto* c = static_cast<Canvas*>(comp.get()); c->enabled()) return c;
    return nullptr;
}

void Walk(GameObject* g, UiState st, bool inCanvas, std::vector<CanvasEntry>& out) {
    if (!g->activeInHierarchy() || g->destroyPending()) return;
    Canvas* c = EnabledCanvas(g);
    if (c && (!inCanvas || c->overrideSorting())) {
        CanvasEntry e;
        e.canvas = c;
        e.object = g;
        e.sortingOrder = c->sortingOrder();
        e.order = out.size();
        // Copied before ApplyGroup runs on this object, so the entry holds only the groups above
        // the canvas, not a group on the canvas object itself.
        e.inherited = st;
        e.inherited.clip.reset();
        out.push_back(e);
    }
    UiTree::ApplyGroup(g, st);
    for (auto& child : g->children()) Walk(child.get(), st, inCanvas || c, out);
}

}  // namespace

std::vector<CanvasEntry> UiTree::Canvases() {
    std::vector<CanvasEntry> out;
    for (Scene* s : SceneManager::LoadedScenes())
        for (auto& r : s->roots()) Walk(r.get(), UiState{}, false, out);
    // The list is already in scene-walk order, and the stable sort keeps that order among canvases
    // with equal sortingOrder.
    std::stable_sort(out.begin(), out.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        return a.sortingOrder < b.sortingOrder;
    });
    return out;
}

void UiTree::ApplyGroup(const GameObject* g, UiState& st) {
    if (!(g->componentRoles() & Component::kRoleGroup)) return;
    for (auto& comp : g->components()) {
        if (!(comp->roles() & Component::kRoleGroup)) continue;
        auto* grp = static_cast<CanvasGroup*>(comp.get());
        if (!grp->enabled()) continue;
        // A group that ignores its parents replaces the state instead of combining with it. With
        // 0.5 coming in and a group alpha of 0.8, the result is 0.8 here and 0.4 in the other
        // branch.
        if (grp->ignoreParentGroups()) {
            st.alpha = grp->alpha();
            st.interactable = grp->interactable();
            st.blocksRaycasts = grp->blocksRaycasts();
        } else {
            st.alpha *= grp->alpha();
            st.interactable = st.interactable && grp->interactable();
            st.blocksRaycasts = st.blocksRaycasts && grp->blocksRaycasts();
        }
    }
}

Rect UiTree::WorldBounds(const GameObject* g) {
    Vec2 c[4];
    g->transform().GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// A rotated mask clips to its axis-aligned bounding box, since the clip is a plain Rect.
std::optional<Rect> UiTree::MaskRect(const GameObject* g) {
    if (!(g->componentRoles() & Component::kRoleMask)) return std::nullopt;
    bool masks = false;
    for (auto& comp : g->components())
        if (comp->roles() & Component::kRoleMask)
            masks = masks || static_cast<const Behaviour*>(comp.get())->enabled();
    if (!masks) return std::nullopt;
    return WorldBounds(g);
}

std::optional<Rect> UiTree::Intersect(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a) return b;
    if (!b) return a;
    float x0 = std::max(a->x, b->x), y0 = std::max(a->y, b->y);
    float x1 = std::min(a->x + a->width, b->x + b->width),
          y1 = std::min(a->y + a->height, b->y + b->height);
    // Rects that do not overlap give zero size, not a negative one: spans 0 to 100 and 150 to 200
    // give x 150, width 0.
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool UiTree::StartsOwnCanvas(const GameObject* g) {
    Canvas* c = EnabledCanvas(g);
    if (!c) return false;
    if (c->overrideSorting()) return true;
    for (GameObject* p = g->parent(); p; p = p->parent())
        if (EnabledCanvas(p)) return false;
    return true;
}

UiState UiTree::StateAbove(const GameObject* g) {
    std::vector<const GameObject*> chain;
    for (const GameObject* p = g->parent(); p; p = p->parent()) chain.push_back(p);
    UiState st;
    // Applied from the root down, because a group that ignores its parents must discard what was
    // gathered above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        ApplyGroup(*it, st);
        st.clip = Intersect(st.clip, MaskRect(*it));
    }
    return st;
}

}  // namespace eng
