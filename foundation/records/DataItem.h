/*
 * A plain value record kept in DataCharacter::listItem, with one layout serving both kinds and
 * typeItem telling them apart.
 */
#pragma once
// One sticker or speech bubble placed on an avatar.
#include <cstdint>
#include <string>

#include "foundation/records/TypeItem.h"
#include "platform/Math.h"

struct DataItem {
    int32_t ID = 0;
    TypeItem typeItem = TypeItem::sticker;
    int32_t indexSprite = 0;
    bool isFlip = false;
    eng::Vec2 position{};
    std::string text;

    // A new field must be added here too, or equality will see it while visitors do not.
    template <class V>
    void Visit(V& v) {
        v("ID", ID);
        v("typeItem", typeItem);
        v("indexSprite", indexSprite);
        v("isFlip", isFlip);
        v("position", position);
        v("text", text);
    }

    bool operator==(const DataItem&) const = default;
};
