/*
 * Pairs a template index with two parallel arrays, where entry i of both describes part slot i.
 */
#pragma once
// One preset look of a character template.
#include <array>
#include <cstdint>

struct Character {
    static constexpr size_t kPartCount = 34;

    int32_t characterIndex = 0;
    std::array<int32_t, kPartCount> indexSpritePart{};
    std::array<int32_t, kPartCount> indexColorPart{};

    template <class V>
    void Visit(V& v) {
        // The strings are the visitor's field names; changing one can orphan data already written.
        v("characterIndex", characterIndex);
        v("indexSpritePart", indexSpritePart);
        v("indexColorPart", indexColorPart);
    }

    bool operator==(const Character&) const = default;
};
