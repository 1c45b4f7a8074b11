#pragma once
// An on/off selectable: a click flips isOn, shows or hides its graphic (the
// check mark) and calls onValueChanged.
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/ui/Selectable.h"

namespace eng {

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& e) override;

    void Serialize(Fields& f) override;
    void OnEnable() override;

  private:
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool isOn_ = true;
    Ref<Graphic> graphic_;
};

}  // namespace eng
