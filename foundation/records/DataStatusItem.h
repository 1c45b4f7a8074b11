#pragma once
// Per-template unlock flags of parts and items (stored under "charItem" +
// template).
#include <array>

#include "foundation/records/Parts.h"

struct DataStatusItem {
    static constexpr size_t kPartCount = 34;

    std::array<Parts, kPartCount> listItems{};

    template <class V>
    void Visit(V& v) {
        v("listItems", listItems);
    }

    bool operator==(const DataStatusItem&) const = default;
};
