/*
 * Couples the pointer's drag events to a per-frame update through shared state. The handlers
 * record where a drag began and move the content, and LateUpdate reads the same fields to spring,
 * coast or sample velocity. Public setters only store their value, except the normalized position
 * ones, which move the content at once.
 */
#pragma once
// Scrolls its content inside the viewport (itself when none is set) by
// dragging, horizontally and/or vertically, with inertia after release and
// an elastic or clamped edge. normalizedPosition is 0..1 per axis: (0, 0)
// shows the content's bottom-left, (0, 1) its top-left.
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/ui/EventHandlers.h"

namespace eng {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    // Unrestricted gets no edge correction, Elastic may pass the edge and springs back, Clamped
    // stops at it.
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    // Raised from LateUpdate with the normalized position, not at the moment a setter or a drag
    // moves the content.
    Event<Vec2> onValueChanged;

    GameObject* content() const { return content_.get(); }
    void SetContent(GameObject* g) { content_ = g; }
    GameObject* viewport() const { return viewport_.get(); }
    void SetViewport(GameObject* g) { viewport_ = g; }
    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType m) { movementType_ = m; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float r) { decelerationRate_ = r; }
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }

    // Not const, since reading measures the bounds afresh.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    void Serialize(Fields& f) override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        Vec2 center() const { return (min + max) / 2; }
        bool operator==(const Bounds&) const = default;
    };
    RectTransform* ViewRect() const;
    void UpdateBounds();
    // Needs current bounds; delta is a move that has not been applied yet.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 p);
    float NormalizedOn(int axis);
    void SetNormalizedOn(float value, int axis);

    Ref<GameObject> content_, viewport_;
    bool horizontal_ = true, vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    // Smoothing time of the spring in seconds; smaller values pull back faster.
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    // Share of the velocity that is left after one second of coasting.
    float decelerationRate_ = 0.135f;

    // All in the view's local space. The prev pair holds what LateUpdate saw last and decides
    // whether onValueChanged is raised.
    Bounds viewBounds_{}, contentBounds_{}, prevViewBounds_{}, prevContentBounds_{};
    // prevPosition_ and contentStart_ are anchored positions of the content, while pointerStart_
    // is a point in the view's local space.
    Vec2 velocity_{}, prevPosition_{}, pointerStart_{}, contentStart_{};
    bool dragging_ = false;
};

}  // namespace eng
