/*
 * Holds the shared state changes of drawn elements: a real colour or tint change, enabling and
 * disabling all mark the object dirty.
 */
#include "platform/ui/Graphic.h"

#include "platform/Dirty.h"
#include "platform/Layout.h"

namespace eng {

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    MarkDirty();
}

void Graphic::SetTransitionTint(Color c) {
    if (c == tint_) return;
    tint_ = c;
    MarkDirty();
}

// Testing in local space makes the hit follow the object's rotation and scale.
bool Graphic::Raycast(Vec2 world) const {
    Vec2 local = transform().InverseTransformPoint(world);
    return transform().rect().Contains(local);
}

void Graphic::Serialize(Fields& f) {
    f("color", color_);
    f("raycastTarget", raycastTarget_);
}

void Graphic::OnEnable() {
    MarkDirty();
}
void Graphic::OnDisable() {
    MarkDirty();
}

}  // namespace eng
