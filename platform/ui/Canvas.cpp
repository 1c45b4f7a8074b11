/*
 * Keeps a canvas's sorting and render settings and finds the root of nested canvases. The setters
 * skip unchanged values and otherwise call MarkDirty, as enabling and disabling do.
 */
#include "platform/ui/Canvas.h"

#include "platform/Dirty.h"
#include "platform/Layout.h"
#include "platform/ui/LayoutRebuilder.h"

namespace eng {

ENG_REGISTER_COMPONENT(Canvas);

void Canvas::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    MarkDirty();
}
void Canvas::SetRenderMode(RenderMode mode) {
    if (mode == renderMode_) return;
    renderMode_ = mode;
    MarkDirty();
}
void Canvas::SetOverrideSorting(bool on) {
    if (on == overrideSorting_) return;
    overrideSorting_ = on;
    MarkDirty();
}

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

// Keeps climbing past each enabled canvas, so the topmost one wins; disabled ones are skipped.
// With none above, it returns this canvas, even if disabled.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    // The factor is read from the root's local scale, so pending layout has to be applied first.
    LayoutRebuilder::Update();
    auto* self = const_cast<Canvas*>(this);
    return self->rootCanvas()->transform().localScale().x;
}

void Canvas::ForceUpdateCanvases() {
    LayoutRebuilder::Update(true);
}

void Canvas::Serialize(Fields& f) {
    f("sortingOrder", sortingOrder_);
    f("renderMode", renderMode_);
    f("overrideSorting", overrideSorting_);
}

void Canvas::OnEnable() {
    MarkDirty();
}
void Canvas::OnDisable() {
    MarkDirty();
}

}  // namespace eng
