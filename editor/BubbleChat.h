#pragma once
// A speech bubble placed on an avatar: dragged with the finger, chosen as the
// flip button's target when pressed, and opened for typing a moment after a
// press that did not turn into a drag. Its text field is its first child. In
// the home scene it ignores the pointer.
#include <string>

#include "editor/IPanelUI.h"
#include "editor/Item.h"
#include "foundation/BehaviourLink.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

class BubbleChat : public eng::Behaviour,
                   public eng::IPointerDownHandler,
                   public eng::IDragHandler,
                   public eng::IEndDragHandler {
  public:
    static constexpr int kTextLimit = 20;  // code points
    static constexpr float kOpenDelay = 0.2f;

    eng::Ref<eng::Image> img;
    eng::Ref<eng::Canvas> canvas;
    BehaviourLink<IPanelUI> panelUI;
    int indexMe = 0;
    eng::Ref<Item> item;
    bool isScenceStart = false;
    eng::Ref<eng::InputField> inputField;
    bool dragging = false;

    void Awake() override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    void SetSprite(const eng::SpritePtr& sprite);
    void SetText(const std::string& text);
    std::string text() const;
    // Fills the item's flip, position and text (the canvas adds the sprite index).
    void GetValue();

  private:
    void FindInputField();
};
