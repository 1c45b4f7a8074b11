/*
 * Builds the starting offer table by turning ten compact rows into full records whose flags and
 * video counters are zero.
 */
#include "foundation/records/StatusBtShop.h"

#include <iterator>

StatusBtShop::StatusBtShop() {
    struct Row {
        int32_t limitItem, limitTryOrSave, coinItem, coinTryOrSave;
    };
    static constexpr Row kRows[] = {
        {2, 2, 200, 70},  {3, 1, 220, 90}, {1, 2, 150, 50}, {3, 1, 220, 90}, {2, 1, 200, 70},
        {4, 2, 260, 100}, {1, 1, 150, 50}, {2, 2, 200, 70}, {2, 2, 200, 70}, {1, 2, 200, 70},
    };
    StatusBts.reserve(std::size(kRows));
    for (const Row& r : kRows) {
        // Row {3, 1, 220, 90} gives 3 videos or 220 coins for the item, 1 video or 90 coins for
        // try or save.
        StatusBts.emplace_back(false, false, false, r.limitItem, 0, r.limitTryOrSave, 0, 0,
                               r.coinItem, r.coinTryOrSave);
    }
}
