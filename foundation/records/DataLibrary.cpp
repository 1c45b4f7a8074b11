/*
 * Reads, searches, edits and stores a list of avatars. An edit is a cycle: load a copy, change it,
 * then pass it to SaveCharactersData. The lookups and edits by ID all rest on IndexOfID.
 */
#include "foundation/records/DataLibrary.h"

#include "foundation/Data.h"
#include "platform/JsonRecord.h"

DataLibrary DataLibrary::GetInstanceFromData() {
    return Data::ReadRecord<DataLibrary>(Data::ListCharacter()).value_or(DataLibrary{});
}

void DataLibrary::SaveCharactersData(const DataLibrary& library) {
    Data::SetListCharacter(eng::json::ToText(library));
}

int DataLibrary::IndexOfID(int32_t id) const {
    for (size_t i = 0; i < listCharacter.size(); ++i) {
        if (listCharacter[i].ID == id) return int(i);
    }
    return -1;
}

DataCharacter* DataLibrary::FindByID(int32_t id) {
    int i = IndexOfID(id);
    // Points into the vector, so Append or Delete can invalidate it.
    return i < 0 ? nullptr : &listCharacter[size_t(i)];
}

const DataCharacter* DataLibrary::FindByID(int32_t id) const {
    int i = IndexOfID(id);
    return i < 0 ? nullptr : &listCharacter[size_t(i)];
}

void DataLibrary::Append(DataCharacter character) {
    listCharacter.push_back(std::move(character));
}

bool DataLibrary::Replace(const DataCharacter& edited) {
    // The edited record's own ID picks the target, which keeps its place in the list.
    DataCharacter* found = FindByID(edited.ID);
    if (!found) return false;
    *found = edited;
    return true;
}

bool DataLibrary::Delete(int32_t id) {
    int i = IndexOfID(id);
    if (i < 0) return false;
    // Later avatars move down one index.
    listCharacter.erase(listCharacter.begin() + i);
    return true;
}
