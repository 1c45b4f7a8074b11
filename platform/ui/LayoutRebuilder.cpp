/*
 * Walks the loaded scenes from parent to child, sizing root canvases to the screen and letting
 * fitters and layout groups work on the way down. A node is settled before its children are
 * visited, so they start from the rect their parent gave them. The full pass is skipped while the
 * dirty counter equals the number stored after the last one; rebuilding a single subtree neither
 * checks nor updates that number.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/Dirty.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"

namespace eng {
namespace {

uint64_t g_version = 0;

void ApplyRootCanvas(GameObject* g, Canvas* canvas, float scale) {
    if (!canvas || canvas->renderMode() == RenderMode::WorldSpace || !canvas->isRootCanvas())
        return;
    Vec2 screen{float(Screen::width()), float(Screen::height())};
    RectTransform& t = g->transform();
    if (!g->parent()) {
        // The size is in layout units: a screen 1920 pixels wide at scale 2 gives a root 960 units
        // wide.
        t.SetRootRect(screen / scale, screen / 2, scale);
    } else {
        t.SetRootRect(screen / scale, t.anchoredPosition(), scale);
        // Under a parent the anchored position is kept in the call above, so centring on the
        // screen takes this separate step.
        t.SetPosition(screen / 2);
    }
}

void LayoutNode(GameObject* g) {
    if (!g->activeInHierarchy() || g->destroyPending()) return;
    // The last enabled one of each kind counts. One pass over the components
    // in place: this walks the whole tree whenever anything moved.
    Canvas* canvas = nullptr;
    float scale = 1;
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* group = nullptr;
    constexpr uint8_t kLayoutRoles = Component::kRoleCanvas | Component::kRoleScaler |
                                     Component::kRoleFitter | Component::kRoleLayoutGroup;
    // The role bits spare most of the work: objects with none of these roles skip the loop, and
    // the static_casts below rely on each bit being set only by its own kind.
    if (g->componentRoles() & kLayoutRoles)
        for (auto& comp : g->components()) {
            Component* c = comp.get();
            const uint8_t role = c->roles();
            if (role & Component::kRoleCanvas) {
                if (auto* x = static_cast<Canvas*>(c); x->enabled()) canvas = x;
            } else if (role & Component::kRoleScaler) {
                if (auto* x = static_cast<CanvasScaler*>(c); x->enabled()) scale = x->scaleFactor();
            } else if (role & Component::kRoleFitter) {
                if (auto* x = static_cast<ContentSizeFitter*>(c); x->enabled()) fitter = x;
            } else if (role & Component::kRoleLayoutGroup) {
                if (auto* x = static_cast<LayoutGroup*>(c); x->enabled()) group = x;
            }
        }
    ApplyRootCanvas(g, canvas, scale);
    // Widths first, so heights (wrapped text) can depend on them.
    if (fitter) fitter->SetLayout(0);
    if (group) {
        group->CalculateLayoutInputHorizontal();
        group->SetLayoutHorizontal();
    }
    if (fitter) fitter->SetLayout(1);
    if (group) {
        group->CalculateLayoutInputVertical();
        group->SetLayoutVertical();
    }
    for (size_t i = 0; i < g->childCount(); i++) LayoutNode(g->GetChild(i));
}

}  // namespace

void LayoutRebuilder::Update(bool force) {
    if (!force && DirtyVersion() == g_version) return;
    for (Scene* s : SceneManager::LoadedScenes())
        for (size_t i = 0; i < s->roots().size(); i++) LayoutNode(s->roots()[i].get());
    // Read after the walk, not before, so that changes made by the layout itself do not cause
    // another pass.
    g_version = DirtyVersion();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    if (GameObject* g = rect.gameObject()) LayoutNode(g);
}

}  // namespace eng
