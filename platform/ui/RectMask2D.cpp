/*
 * Reports the mask being switched on or off through MarkDirty, nothing more.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/Dirty.h"
#include "platform/Layout.h"

namespace eng {

ENG_REGISTER_COMPONENT(RectMask2D);

void RectMask2D::OnEnable() {
    MarkDirty();
}
void RectMask2D::OnDisable() {
    MarkDirty();
}

}  // namespace eng
