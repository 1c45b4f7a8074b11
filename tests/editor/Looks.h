#pragma once
// Looks and saved avatars the editor tests build their cases from.
#include <string>
#include <utility>
#include <vector>

#include "foundation/records/DataCharacter.h"

namespace editortest {

// A look with every slot empty except the given (slot, sprite) pairs.
inline DataCharacter Look(int indexChar, std::vector<std::pair<int, int>> sprites) {
    DataCharacter c;
    c.characterIndex = indexChar;
    c.indexSpritePart.fill(-1);
    c.indexColorPart.fill(-1);
    for (auto [slot, item] : sprites) c.indexSpritePart[size_t(slot)] = item;
    return c;
}

// A saved avatar of the archive: template id % 6 with a few parts, its ID
// and name.
inline DataCharacter Saved(int id, const std::string& name, bool saveName = false) {
    DataCharacter c = Look(id % 6, {{0, 0}, {1, 1}, {2, 1}, {5, 0}, {6, 0}, {9, 1}, {16, 0}});
    c.ID = id;
    c.name = name;
    c.saveName = saveName;
    return c;
}

}  // namespace editortest
