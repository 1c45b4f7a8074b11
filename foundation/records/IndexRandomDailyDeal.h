#pragma once
// The daily deal's current draw of item indices (stored under
// "indexRandomDailyDeal"); entry k is shown in deal slot k.
#include <cstdint>
#include <vector>

struct IndexRandomDailyDeal {
    std::vector<int32_t> indexRandoms{1, 10, 17, 22, 35, 55};

    template <class V>
    void Visit(V& v) {
        v("indexRandoms", indexRandoms);
    }

    bool operator==(const IndexRandomDailyDeal&) const = default;
};
