/*
 * Holds the size overrides that LayoutUtility reads through ILayoutElement, and marks the layout
 * dirty whenever a setter is called, even with the value already held. The priority has no setter
 * and comes only from the serialized fields.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/Dirty.h"
#include "platform/Layout.h"

namespace eng {

ENG_REGISTER_COMPONENT(LayoutElement);

void LayoutElement::SetIgnoreLayout(bool on) {
    ignoreLayout_ = on, MarkDirty();
}
void LayoutElement::SetMinWidth(float v) {
    minWidth_ = v, MarkDirty();
}
void LayoutElement::SetMinHeight(float v) {
    minHeight_ = v, MarkDirty();
}
void LayoutElement::SetPreferredWidth(float v) {
    preferredWidth_ = v, MarkDirty();
}
void LayoutElement::SetPreferredHeight(float v) {
    preferredHeight_ = v, MarkDirty();
}
void LayoutElement::SetFlexibleWidth(float v) {
    flexibleWidth_ = v, MarkDirty();
}
void LayoutElement::SetFlexibleHeight(float v) {
    flexibleHeight_ = v, MarkDirty();
}

void LayoutElement::Serialize(Fields& f) {
    f("ignoreLayout", ignoreLayout_);
    f("minWidth", minWidth_);
    f("minHeight", minHeight_);
    f("preferredWidth", preferredWidth_);
    f("preferredHeight", preferredHeight_);
    f("flexibleWidth", flexibleWidth_);
    f("flexibleHeight", flexibleHeight_);
    f("layoutPriority", layoutPriority_);
}

// LayoutUtility skips disabled elements, so enabling or disabling one changes the sizes found for
// the object and needs a new pass.
void LayoutElement::OnEnable() {
    MarkDirty();
}
void LayoutElement::OnDisable() {
    MarkDirty();
}

}  // namespace eng
