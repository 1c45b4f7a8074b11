/*
 * Works out rects, positions and matrices from anchors, pivot and offsets whenever they are asked
 * for; no derived value is stored. Queries climb through parent() to the root, so a change to a
 * parent shows in its children at the next call. Setters store the raw value and mark the change
 * through Changed. SetSize, SetLocalPosition and SetPosition work backwards, turning a wanted
 * result into sizeDelta or anchoredPosition.
 */
#include "platform/Transform.h"

#include "platform/GameObject.h"
#include "platform/Dirty.h"

namespace eng {

RectTransform* RectTransform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void RectTransform::Changed() { MarkDirty(); }

void RectTransform::SetAnchorMin(Vec2 v) { anchorMin_ = v; Changed(); }
void RectTransform::SetAnchorMax(Vec2 v) { anchorMax_ = v; Changed(); }
void RectTransform::SetAnchors(Vec2 mn, Vec2 mx) { anchorMin_ = mn; anchorMax_ = mx; Changed(); }
void RectTransform::SetPivot(Vec2 v) { pivot_ = v; Changed(); }
void RectTransform::SetAnchoredPosition(Vec2 v) {
    // An equal value returns early, so setting the same position every frame marks nothing dirty.
    if (anchoredPosition_ == v) return;
    anchoredPosition_ = v;
    Changed();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    if (sizeDelta_ == v) return;
    sizeDelta_ = v;
    Changed();
}
void RectTransform::SetLocalScale(Vec2 v) {
    if (localScale_ == v) return;
    localScale_ = v;
    Changed();
}
void RectTransform::SetLocalRotation(float d) {
    if (rotation_ == d) return;
    rotation_ = d;
    Changed();
}
void RectTransform::SetSize(Vec2 size) {
    Rect pr = ParentRect();
    Vec2 span = (anchorMax_ - anchorMin_).Scale(pr.size());
    // With anchors 0 to 1 in a parent 200 wide, a size of 150 stores a sizeDelta of -50.
    SetSizeDelta(size - span);
}

Rect RectTransform::ParentRect() const {
    RectTransform* p = parent();
    if (!p) return Rect{};
    return p->rect();
}

Rect RectTransform::rect() const {
    Rect pr = ParentRect();
    Vec2 size = (anchorMax_ - anchorMin_).Scale(pr.size()) + sizeDelta_;
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::localPosition() const {
    Rect pr = ParentRect();
    Vec2 anchorAtPivot = anchorMin_ + pivot_.Scale(anchorMax_ - anchorMin_);
    // In a parent spanning -100 to 100, both anchors at 1 and an offset of -10 give 90.
    return pr.min() + anchorAtPivot.Scale(pr.size()) + anchoredPosition_;
}

void RectTransform::SetLocalPosition(Vec2 p) {
    Vec2 current = localPosition();
    SetAnchoredPosition(anchoredPosition_ + (p - current));
}

Affine RectTransform::localToWorld() const {
    Affine local = Affine::TRS(localPosition(), rotation_, localScale_);
    RectTransform* p = parent();
    // The parent's matrix stands on the left, so the child's own transform is applied first.
    return p ? p->localToWorld() * local : local;
}

Vec2 RectTransform::position() const {
    RectTransform* p = parent();
    // The rect's own scale and rotation act about the pivot and cannot move it, so the parent's
    // matrix is enough.
    return p ? p->localToWorld().Apply(localPosition()) : localPosition();
}

void RectTransform::SetPosition(Vec2 world) {
    RectTransform* p = parent();
    SetLocalPosition(p ? p->worldToLocal().Apply(world) : world);
}

Vec2 RectTransform::lossyScale() const {
    Vec2 s = localScale_;
    for (RectTransform* p = parent(); p; p = p->parent()) s = s.Scale(p->localScale_);
    return s;
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    Rect r = rect();
    Affine m = localToWorld();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

void RectTransform::SetRootRect(Vec2 size, Vec2 position, float scale) {
    // Anchors that coincide make rect() take its size from sizeDelta alone.
    anchorMin_ = anchorMax_ = {0.5f, 0.5f};
    pivot_ = {0.5f, 0.5f};
    SetSizeDelta(size);
    SetAnchoredPosition(position);
    SetLocalScale({scale, scale});
}

}  // namespace eng
