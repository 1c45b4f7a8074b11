#pragma once
// The mystery box's table: per boxed avatar its template and its prizes in
// order. Entry i belongs to roulette cell i and to avatar i of "dataAvatarMB".
#include <optional>
#include <string>
#include <vector>

#include "platform/Layout.h"
#include "platform/Resources.h"

struct ItemOfCharInBox {
    eng::SpritePtr icon;  // shown when the item is won
    int indexPart = 0;    // part slot, 0 to 33
    int indexItem = 0;    // sprite index in that slot
};

struct CharInBox {
    int indexChar = 0;  // template, 0 to 5
    std::vector<ItemOfCharInBox> items;
};

struct ConfigMysteryBox {
    std::vector<CharInBox> charBox;

    // Reads {"charBox": [{"indexChar": t, "items": [{"icon": path, "indexPart": s,
    // "indexItem": i}]}]}. Entries of the wrong shape are logged and read as
    // empty, so the indices of the others stay; nothing when data is not an object.
    static std::optional<ConfigMysteryBox> FromJson(const eng::Json& data);
};
