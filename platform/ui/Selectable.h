#pragma once
// Base of the interactive controls: the interactable flag (also switched
// off by a canvas group above), selection on press, and the colour-tint
// transition of the target graphic (normal, highlighted, pressed, disabled).
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/EventHandlers.h"

namespace eng {

class Graphic;

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable and not switched off by a canvas group.
    bool IsInteractable() const;
    // Defaults to the graphic on the same object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    Transition transition() const { return transition_; }
    void SetTransition(Transition t);
    Color normalColor() const { return normalColor_; }
    Color highlightedColor() const { return highlightedColor_; }
    Color pressedColor() const { return pressedColor_; }
    Color disabledColor() const { return disabledColor_; }
    void SetColors(Color normal, Color highlighted, Color pressed, Color disabled);
    State currentState() const;
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override {}
    void OnDeselect() override {}

    void Serialize(Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  protected:
    void ApplyState();

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Ref<Graphic> targetGraphic_;
    Color normalColor_{1, 1, 1, 1};
    Color highlightedColor_{245 / 255.f, 245 / 255.f, 245 / 255.f, 1};
    Color pressedColor_{200 / 255.f, 200 / 255.f, 200 / 255.f, 1};
    Color disabledColor_{200 / 255.f, 200 / 255.f, 200 / 255.f, 128 / 255.f};
    float colorMultiplier_ = 1;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    uint64_t groupsSeen_ = 0;  // GroupsVersion() at the last ApplyState
};

}  // namespace eng
