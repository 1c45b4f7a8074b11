#pragma once
// A list of avatars: the player's saved collection (stored under
// "saveCharacter") and every avatar seed of the scenes.
#include <cstdint>
#include <vector>

#include "foundation/records/DataCharacter.h"

struct DataLibrary {
    std::vector<DataCharacter> listCharacter;

    template <class V>
    void Visit(V& v) {
        v("listCharacter", listCharacter);
    }

    // The saved collection, parsed anew at each call; an empty library when
    // nothing is stored. Throws eng::json::ParseError on damaged text.
    static DataLibrary GetInstanceFromData();
    // Stores the whole library under "saveCharacter".
    static void SaveCharactersData(const DataLibrary& library);

    // Lookups and edits act on the first avatar with the ID (seeds may repeat
    // one). They change this copy only; callers save it.
    int IndexOfID(int32_t id) const;
    DataCharacter* FindByID(int32_t id);
    const DataCharacter* FindByID(int32_t id) const;
    void Append(DataCharacter character);
    // Puts the record in place of the first avatar with its ID; false when
    // there is none.
    bool Replace(const DataCharacter& edited);
    // Removes the first avatar with the ID; false when there is none.
    bool Delete(int32_t id);

    bool operator==(const DataLibrary&) const = default;
};
