/*
 * Stores whether the masking object's own graphic shows, and marks the layout dirty when that
 * changes or the mask is switched on or off.
 */
#include "platform/ui/Mask.h"

#include "platform/Dirty.h"
#include "platform/Layout.h"

namespace eng {

ENG_REGISTER_COMPONENT(Mask);

void Mask::SetShowMaskGraphic(bool on) {
    if (on == showMaskGraphic_) return;
    showMaskGraphic_ = on;
    MarkDirty();
}
void Mask::Serialize(Fields& f) {
    f("showMaskGraphic", showMaskGraphic_);
}
void Mask::OnEnable() {
    MarkDirty();
}
void Mask::OnDisable() {
    MarkDirty();
}

}  // namespace eng
