/*
 * Draws canvases depth first, so a parent's graphics lie under its children and later siblings lie
 * over earlier ones. Clip and alpha travel down in a UiState that each node receives by value, so
 * what one branch changes does not reach its siblings. A subtree with an enabled cached layer is
 * recorded as a list of operations and drawn as one image. Both public entry points clear the
 * painter's clip when they finish.
 */
#include "platform/ui/UiDraw.h"

#include <exception>
#include <optional>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CachedLayer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiTree.h"

namespace eng {
namespace {

bool HidesOwnGraphic(const GameObject* g) {
    if (!(g->componentRoles() & Component::kRoleMask)) return false;
    // RectMask2D sets the same role bit, so the bit alone does not prove a Mask and the cast has
    // to be checked.
    for (auto& comp : g->components())
        if (auto* m = dynamic_cast<Mask*>(comp.get()); m && m->enabled() && !m->showMaskGraphic())
            return true;
    return false;
}

bool OverridesSorting(const GameObject* g) {
    return UiTree::StartsOwnCanvas(g);
}

// Screen frames and captures keep cached layers' images apart.
struct Walk {
    bool inlineCanvases = false;  // nested canvases drawn in place (captures)
    bool capture = false;
};

void DrawNode(Painter& p, GameObject* g, UiState st, bool isRoot, const Walk& walk);

// A node's own graphics, then its children.
void DrawContent(Painter& p, GameObject* g, const UiState& st, const Walk& walk) {
    if ((g->componentRoles() & Component::kRoleGraphic) && !HidesOwnGraphic(g)) {
        bool clipSet = false;
        for (auto& comp : g->components()) {
            if (!(comp->roles() & Component::kRoleGraphic)) continue;
            auto* gr = static_cast<Graphic*>(comp.get());
            if (!gr->enabled()) continue;
            if (!clipSet) {
                // Set once per node and only when something is drawn, as the nodes drawn before
                // may have left another clip.
                p.SetClip(st.clip);
                clipSet = true;
            }
            // A graphic that throws is logged and skipped; the rest of the tree still draws.
            try {
                gr->Render(p, st.alpha);
            } catch (const std::exception& e) {
                Log::Error("drawing '" + g->name() + "': " + e.what());
            }
        }
    }
    UiState child = st;
    // The node's own mask narrows the clip for its children only; its graphics above used the
    // inherited one.
    child.clip = UiTree::Intersect(st.clip, UiTree::MaskRect(g));
    for (size_t i = 0; i < g->childCount(); i++) DrawNode(p, g->GetChild(i), child, false, walk);
}

// A cached subtree: recorded without the clip around it, drawn as one image
// inside that clip.
void DrawCached(Painter& p, GameObject* g, const UiState& st, CachedLayer& cache,
                const Walk& walk) {
    std::vector<DrawOp> ops;
    UiState inner = st;
    inner.clip.reset();
    p.BeginLayer(&ops);
    DrawContent(p, g, inner, walk);
    p.EndLayer();
    // Masks inside the subtree may have changed the clip while recording, so the outer one is set
    // again before the image is drawn.
    p.SetClip(st.clip);
    if (walk.capture)
        p.DrawLayer(cache.capture, std::move(ops), &cache.screen);
    else
        p.DrawLayer(cache.screen, std::move(ops));
}

void DrawNode(Painter& p, GameObject* g, UiState st, bool isRoot, const Walk& walk) {
    if (!g->activeInHierarchy() || g->destroyPending()) return;
    // A nested canvas is left out here because DrawCanvases starts it as a root of its own. The
    // root is exempt, or it would reject itself.
    if (!isRoot && !walk.inlineCanvases && OverridesSorting(g)) return;
    UiTree::ApplyGroup(g, st);
    // Drops the whole subtree, children included, before any layer is recorded.
    if (st.alpha <= 0.001f) return;
    if (p.composes() && (g->componentRoles() & Component::kRoleCachedLayer))
        if (auto* cache = g->GetComponent<CachedLayer>(); cache && cache->enabled()) {
            DrawCached(p, g, st, *cache, walk);
            return;
        }
    DrawContent(p, g, st, walk);
}

// The renderer draws the UI from the start, as components register by name.
const bool g_source = [] {
    Renderer::Get().SetSource({[] { LayoutRebuilder::Update(); }, &UiDraw::DrawCanvases});
    return true;
}();

}  // namespace

void UiDraw::DrawCanvases(Painter& p) {
    for (auto& e : UiTree::Canvases()) DrawNode(p, e.object, e.inherited, true, Walk{});
    p.SetClip(std::nullopt);
}

void UiDraw::DrawSubtree(Painter& p, GameObject* root) {
    // Starts from a fresh state, so clips and canvas groups above root have no effect on the
    // picture. A null root only clears the clip.
    if (root) DrawNode(p, root, UiState{}, true, Walk{true, true});
    p.SetClip(std::nullopt);
}

}  // namespace eng
