/*
 * Stores the group settings of a subtree and signals changes to them. A new alpha needs only
 * MarkDirty; setting interactable or ignoreParentGroups, enabling and disabling also call
 * MarkGroupsChanged.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/Dirty.h"
#include "platform/Layout.h"

namespace eng {

ENG_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::SetAlpha(float a) {
    a = Clamp01(a);
    if (a == alpha_) return;
    alpha_ = a;
    MarkDirty();
}
void CanvasGroup::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    MarkDirty();
    MarkGroupsChanged();
}
void CanvasGroup::SetBlocksRaycasts(bool on) {
    blocksRaycasts_ = on;
}
void CanvasGroup::SetIgnoreParentGroups(bool on) {
    ignoreParentGroups_ = on;
    MarkDirty();
    MarkGroupsChanged();
}

void CanvasGroup::Serialize(Fields& f) {
    f("alpha", alpha_);
    f("interactable", interactable_);
    f("blocksRaycasts", blocksRaycasts_);
    f("ignoreParentGroups", ignoreParentGroups_);
    // Serialize hands out the field directly, past SetAlpha, so a loaded value has to be brought
    // into 0 to 1 here.
    alpha_ = Clamp01(alpha_);
}

void CanvasGroup::OnEnable() {
    MarkDirty();
    MarkGroupsChanged();
}
void CanvasGroup::OnDisable() {
    MarkDirty();
    MarkGroupsChanged();
}

}  // namespace eng
