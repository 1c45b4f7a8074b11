#pragma once
// States of the avatar-shop offers (stored under "statusBtShop1"); entry i is
// offer i.
#include <vector>

#include "foundation/records/StatusBt.h"

struct StatusBtShop {
    std::vector<StatusBt> StatusBts;

    // The default table of ten offers, nothing bought or watched.
    StatusBtShop();

    template <class V>
    void Visit(V& v) {
        v("StatusBts", StatusBts);
    }

    bool operator==(const StatusBtShop&) const = default;
};
