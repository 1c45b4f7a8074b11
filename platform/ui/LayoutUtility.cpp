/*
 * Answers what size an object wants by asking its enabled layout elements and keeping the answer
 * of the highest priority.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "platform/Component.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutElement.h"

namespace eng {
namespace {

// A negative value is no answer and does not raise the priority to beat: if priority 1 says -1 and
// priority 0 says 40, the result is 40. Equal priorities give the larger value, and def is
// returned when nobody answers.
template <class F>
float Property(GameObject* g, int axis, F prop, float def) {
    float value = def;
    int best = INT_MIN;
    for (auto& comp : g->components()) {
        auto* e = dynamic_cast<ILayoutElement*>(comp.get());
        if (!e) continue;
        if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && !b->enabled()) continue;
        int priority = e->layoutPriority();
        if (priority < best) continue;
        // Elements such as layout groups report stored totals, so they must calculate before being
        // read.
        if (axis == 0)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
        float v = prop(e);
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(GameObject* g, int axis) {
    return Property(
        g, axis, [axis](ILayoutElement* e) { return axis == 0 ? e->minWidth() : e->minHeight(); },
        0);
}

float LayoutUtility::GetPreferredSize(GameObject* g, int axis) {
    float pref = Property(
        g, axis,
        [axis](ILayoutElement* e) {
            return axis == 0 ? e->preferredWidth() : e->preferredHeight();
        },
        0);
    // The preferred size is never below the minimum: preferred 50 with minimum 80 gives 80.
    return std::max(GetMinSize(g, axis), pref);
}

float LayoutUtility::GetFlexibleSize(GameObject* g, int axis) {
    return Property(
        g, axis,
        [axis](ILayoutElement* e) { return axis == 0 ? e->flexibleWidth() : e->flexibleHeight(); },
        0);
}

// True takes the object out of its parent's layout; one enabled LayoutElement asking for it is
// enough.
bool LayoutUtility::IgnoresLayout(GameObject* g) {
    for (auto* e : g->GetComponents<LayoutElement>())
        if (e->enabled() && e->ignoreLayout()) return true;
    return false;
}

}  // namespace eng
