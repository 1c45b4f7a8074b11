#pragma once
// What a placed sticker and a placed bubble share: their image, their record
// entry, the panel and the canvas taken when they wake, the pointer following
// while dragged, native-size sprites and the snapshot of flip and position.
// In the home scene (archive and popup copies) they ignore the pointer. The
// free battle's items derive from them and answer to its own panel.
#include "editor/IPanelUI.h"
#include "editor/Item.h"
#include "foundation/BehaviourLink.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

class PlacedItem : public eng::Behaviour {
  public:
    eng::Ref<eng::Image> img;
    eng::Ref<eng::Canvas> canvas;
    BehaviourLink<IPanelUI> panelUI;
    int indexMe = 0;
    eng::Ref<Item> item;
    bool isScenceStart = false;

    void Awake() override;
    // Shows the sprite at its native size.
    void SetSprite(const eng::SpritePtr& sprite);
    // Fills the item's flip and position (the canvas adds the sprite index).
    virtual void GetValue();

  protected:
    // Puts the item under the finger: the screen point in the canvas plane,
    // back in world space, so the pivot follows the finger, as far as the
    // item stays whole inside its room (ItemRoom), where it can be grabbed.
    void FollowPointer(eng::Vec2 screen);
    // Items that ignore the pointer: the home scene's copies.
    virtual bool IgnoresPointer() const { return isScenceStart; }
    // A press chose the item as the flip button's target.
    virtual void ChooseForFlip(TypeItem type);
};
