#include "platform/ui/LayoutRebuilder.h"

#include "platform/Dirty.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Screen.h"

namespace eng {
namespace {

uint64_t g_version = 0;

void ApplyRootCanvas(GameObject* g) {
    Canvas* canvas = nullptr;
    for (auto* c : g->GetComponents<Canvas>())
        if (c->enabled()) canvas = c;
    if (!canvas || canvas->renderMode() == RenderMode::WorldSpace || !canvas->isRootCanvas())
        return;
    float scale = 1;
    for (auto* s : g->GetComponents<CanvasScaler>())
        if (s->enabled()) scale = s->scaleFactor();
    Vec2 screen{float(Screen::width()), float(Screen::height())};
    RectTransform& t = g->transform();
    if (!g->parent()) {
        t.SetRootRect(screen / scale, screen / 2, scale);
    } else {
        t.SetRootRect(screen / scale, t.anchoredPosition(), scale);
        t.SetPosition(screen / 2);
    }
}

void LayoutNode(GameObject* g) {
    if (!g->activeInHierarchy() || g->destroyPending()) return;
    ApplyRootCanvas(g);
    ContentSizeFitter* fitter = nullptr;
    for (auto* f : g->GetComponents<ContentSizeFitter>())
        if (f->enabled()) fitter = f;
    LayoutGroup* group = nullptr;
    for (auto* l : g->GetComponents<LayoutGroup>())
        if (l->enabled()) group = l;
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
    g_version = DirtyVersion();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    if (GameObject* g = rect.gameObject()) LayoutNode(g);
}

}  // namespace eng
