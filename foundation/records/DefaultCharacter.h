#pragma once
// The preset looks; entry t is the look of template t.
#include <vector>

#include "foundation/records/Character.h"

struct DefaultCharacter {
    std::vector<Character> listCharacter;

    template <class V>
    void Visit(V& v) {
        v("listCharacter", listCharacter);
    }

    bool operator==(const DefaultCharacter&) const = default;
};
