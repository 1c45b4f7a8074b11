#pragma once
// A placed sticker or speech bubble. The kind comes from the object's layout;
// the other fields are filled only when a snapshot gathers the items.
#include <string>

#include "foundation/records/TypeItem.h"
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Math.h"

class Item : public eng::Component {
  public:
    TypeItem typeItem = TypeItem::sticker;
    int indexSprite = 0;
    bool isFlip = false;
    eng::Vec2 pos{};
    std::string text;

    void Serialize(eng::Fields& f) override { f("typeItem", typeItem); }
};
