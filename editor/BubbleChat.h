#pragma once
// A speech bubble placed on an avatar: dragged with the finger, chosen as the
// flip button's target when pressed, and opened for typing a moment after a
// press that did not turn into a drag. Its text field is its first child.
#include <string>

#include "editor/PlacedItem.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/InputField.h"

class BubbleChat : public PlacedItem,
                   public eng::IPointerDownHandler,
                   public eng::IDragHandler,
                   public eng::IEndDragHandler {
  public:
    static constexpr int kTextLimit = 20;  // code points
    static constexpr float kOpenDelay = 0.2f;

    eng::Ref<eng::InputField> inputField;
    bool dragging = false;

    // openCall: the name of the delayed call that opens the text field.
    explicit BubbleChat(const char* openCall = "ActiveInputField") : openCall_(openCall) {}

    void Awake() override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    void SetText(const std::string& text);
    std::string text() const;
    // Fills the item's flip, position and text (the canvas adds the sprite index).
    void GetValue() override;

  private:
    void FindInputField();
    const char* openCall_;
};
