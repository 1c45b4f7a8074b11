#pragma once
// A sticker placed on an avatar: dragged with the finger, and chosen as the
// flip button's target when pressed. In the home scene (archive and popup
// copies) it ignores the pointer.
#include "editor/IPanelUI.h"
#include "editor/Item.h"
#include "foundation/BehaviourLink.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"

class Sticker : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IDragHandler {
  public:
    eng::Ref<eng::Image> img;
    eng::Ref<eng::Canvas> canvas;
    BehaviourLink<IPanelUI> panelUI;
    int indexMe = 0;
    eng::Ref<Item> item;
    bool isScenceStart = false;

    void Awake() override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;

    // Shows the sprite at its native size.
    void SetSprite(const eng::SpritePtr& sprite);
    // Fills the item's flip and position (the canvas adds the sprite index).
    void GetValue();
};
