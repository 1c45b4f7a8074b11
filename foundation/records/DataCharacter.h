/*
 * Holds the full state of one avatar as plain values, so a copy is independent of its source.
 * Visit passes the fields to a visitor, which is how DataLibrary turns them into text.
 */
#pragma once
// One avatar: its template, name, flags, filter and, per part slot, the sprite,
// colour and position, plus the placed stickers and bubbles.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/DataItem.h"
#include "platform/Math.h"

struct DataCharacter {
    static constexpr size_t kPartCount = 34;

    // The key DataLibrary searches by; nothing here makes it unique.
    int32_t ID = 0;
    int32_t characterIndex = 0;
    std::string name;
    bool flip = false;
    bool saveName = false;
    bool inMB = false;
    int32_t indexFilter = 0;
    float opacityFilter = 0.f;
    // The three arrays run in parallel: entry i of each belongs to slot i.
    std::array<int32_t, kPartCount> indexSpritePart{};
    std::array<int32_t, kPartCount> indexColorPart{};
    std::array<eng::Vec2, kPartCount> positionPart{};
    std::vector<DataItem> listItem;

    template <class V>
    void Visit(V& v) {
        v("ID", ID);
        v("characterIndex", characterIndex);
        v("name", name);
        v("flip", flip);
        v("saveName", saveName);
        v("inMB", inMB);
        v("indexFilter", indexFilter);
        v("opacityFilter", opacityFilter);
        v("indexSpritePart", indexSpritePart);
        v("indexColorPart", indexColorPart);
        v("positionPart", positionPart);
        v("listItem", listItem);
    }

    // Compares every member, including the exact float opacity, so any small edit makes two
    // avatars unequal.
    bool operator==(const DataCharacter&) const = default;
};
