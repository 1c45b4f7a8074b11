/*
 * Gives the concrete layout groups their shared parts: padding, alignment, the list of children to
 * place and the arithmetic that places them. A group stores its needs per axis with
 * SetLayoutInputForAxis, then finds where its content starts with GetStartOffset and puts each
 * child there with SetChildAlongAxis.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/Dirty.h"
#include "platform/Layout.h"
#include "platform/ui/LayoutUtility.h"

namespace eng {

void LayoutGroup::SetPadding(RectOffset p) {
    if (p == padding_) return;
    padding_ = p;
    MarkDirty();
}
void LayoutGroup::SetChildAlignment(TextAnchor a) {
    if (a == childAlignment_) return;
    childAlignment_ = a;
    MarkDirty();
}

void LayoutGroup::Serialize(Fields& f) {
    Json p;
    f("padding", p);
    if (p.is_array() && p.size() == 4) {
        for (auto& v : p)
            if (!v.is_number()) p = nullptr;
        if (p.is_array())
            padding_ = {p[0].get<int>(), p[1].get<int>(), p[2].get<int>(), p[3].get<int>()};
    } else if (p.is_object()) {
        // Keys absent from the object keep the padding already set.
        padding_.left = p.value("left", padding_.left);
        padding_.right = p.value("right", padding_.right);
        padding_.top = p.value("top", padding_.top);
        padding_.bottom = p.value("bottom", padding_.bottom);
    }
    f("childAlignment", childAlignment_);
}

void LayoutGroup::OnEnable() {
    MarkDirty();
}
void LayoutGroup::OnDisable() {
    MarkDirty();
}

// Returns the children in hierarchy order, leaving out those inactive, being destroyed or ignoring
// layout. The pointers are not owned and last only as long as the children.
std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    for (auto& c : gameObject()->children())
        if (c->activeInHierarchy() && !c->destroyPending() &&
            !LayoutUtility::IgnoresLayout(c.get()))
            out.push_back(&c->transform());
    return out;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totals_[axis][0] = min;
    totals_[axis][1] = preferred;
    totals_[axis][2] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = int(childAlignment_);
    // The anchor counts row by row, three to a row: value 5 gives 5 % 3 = 2, so 1.0 (right), and 5
    // / 3 = 1, so 0.5 (middle).
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding +
                     float(axis == 0 ? padding_.horizontal() : padding_.vertical());
    Vec2 size = transform().rect().size();
    float available = axis == 0 ? size.x : size.y;
    // In a 200 wide rect with padding 10 on both sides and content of 100, the surplus is 80;
    // centred content starts at 10 + 40 = 50. Content that is too large gives a negative surplus,
    // so centring lets it overflow both sides.
    float surplus = available - required;
    return float(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

static void AnchorTopLeft(RectTransform& r) {
    if (r.anchorMin() != Vec2{0, 1} || r.anchorMax() != Vec2{0, 1}) r.SetAnchors({0, 1}, {0, 1});
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor) {
    AnchorTopLeft(child);
    float size = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    SetChildAlongAxis(child, axis, pos, size, scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                                    float scaleFactor) {
    AnchorTopLeft(child);
    Vec2 sd = child.sizeDelta();
    Vec2 ap = child.anchoredPosition();
    if (axis == 0) {
        sd.x = size;
        // The anchored position is that of the pivot: pos 10, size 100 and pivot 0.5 give 60. The
        // scale moves the pivot but does not alter the size written above.
        ap.x = pos + size * child.pivot().x * scaleFactor;
    } else {
        sd.y = size;
        // pos runs down while y runs up, hence the signs, and the pivot is measured from the
        // bottom, hence 1 - pivot: pos 10, size 40 and pivot 0.5 give -30.
        ap.y = -pos - size * (1 - child.pivot().y) * scaleFactor;
    }
    child.SetSizeDelta(sd);
    child.SetAnchoredPosition(ap);
}

}  // namespace eng
