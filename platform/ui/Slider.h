#pragma once
// A value between minValue and maxValue set by pressing or dragging along
// the slider. The fill rect stretches from the start to the value (or the
// fill image's fillAmount follows it when the image is filled) and the
// handle rect sits at the value.
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/ui/Selectable.h"

namespace eng {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    GameObject* fillRect() const { return fillRect_.get(); }
    GameObject* handleRect() const { return handleRect_.get(); }
    void SetFillRect(GameObject* g);
    void SetHandleRect(GameObject* g);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

    void Serialize(Fields& f) override;
    void OnEnable() override;

  private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void UpdateDrag(Vec2 screen);
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool reverse() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    float minValue_ = 0, maxValue_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<GameObject> fillRect_, handleRect_;
    Vec2 offset_{};
};

}  // namespace eng
