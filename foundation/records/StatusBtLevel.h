#pragma once
// Battle-story level results (stored under "statusBtLevel"); entry n - 1 is
// level n.
#include <cstddef>
#include <vector>

#include "foundation/records/StatusLevel.h"

struct StatusBtLevel {
    static constexpr size_t kLevelCount = 40;

    std::vector<StatusLevel> statusLevels = std::vector<StatusLevel>(kLevelCount);

    template <class V>
    void Visit(V& v) {
        v("statusLevels", statusLevels);
    }

    bool operator==(const StatusBtLevel&) const = default;
};
