#pragma once
// Rect transform of a screen object: anchors, pivot, size, anchored position,
// scale and rotation, relative to the parent's rect. World space is the
// screen in pixels with y pointing up.
#include "platform/Math.h"

namespace eng {

class GameObject;

class RectTransform {
public:
    explicit RectTransform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    RectTransform* parent() const;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 localScale() const { return localScale_; }
    float localRotation() const { return rotation_; }  // degrees about z

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetLocalScale(Vec2 v);
    void SetLocalRotation(float degrees);
    // Size along both axes with the anchors kept (sizeDelta adjusted).
    void SetSize(Vec2 size);

    // The rect in local space (origin at the pivot).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // Position of the pivot relative to the parent's pivot.
    Vec2 localPosition() const;
    void SetLocalPosition(Vec2 p);
    // Pivot position in world space (screen pixels, y up).
    Vec2 position() const;
    void SetPosition(Vec2 world);
    Vec2 lossyScale() const;

    Affine localToWorld() const;
    Affine worldToLocal() const { return localToWorld().Inverse(); }
    Vec2 TransformPoint(Vec2 local) const { return localToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return worldToLocal().Apply(world); }
    // The four corners of the rect in world space (bl, tl, tr, br).
    void GetWorldCorners(Vec2 out[4]) const;

    // Used by the canvas for its root rect, which has no parent rect.
    void SetRootRect(Vec2 size, Vec2 position, float scale);

private:
    Rect ParentRect() const;
    void Changed();

    GameObject* owner_;
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{}, sizeDelta_{100, 100}, localScale_{1, 1};
    float rotation_ = 0;
    bool isRoot_ = false;
    Vec2 rootPos_{};
};

}  // namespace eng
