#pragma once
// Unlock flags of one part and its items in DataStatusItem.
#include <array>

#include "foundation/records/Items.h"

struct Parts {
    static constexpr size_t kItemCount = 30;

    bool unlock = true;
    std::array<Items, kItemCount> listItems{};

    template <class V>
    void Visit(V& v) {
        v("unlock", unlock);
        v("listItems", listItems);
    }

    bool operator==(const Parts&) const = default;
};
