#pragma once
// One stretch of the heart popup's multiplier bar: the multiplier it gives
// and its left and right edges (in the pointer's x). An edge left out counts
// as open on that side.
#include <optional>
#include <vector>

struct ScoreNode {
    static constexpr float kOpenLeft = -99999, kOpenRight = 99999;
    // Where no node covers the pointer.
    static constexpr int kUncovered = 2;

    int bonusScoreScale = 1;
    std::optional<float> previousPoint, nextPoint;

    float Left() const { return previousPoint.value_or(kOpenLeft); }
    float Right() const { return nextPoint.value_or(kOpenRight); }
    bool Contains(float x) const { return x >= Left() && x < Right(); }

    // The multiplier of the first node, in list order, that contains x.
    static int MultiplierAt(const std::vector<ScoreNode>& nodes, float x) {
        for (const ScoreNode& n : nodes)
            if (n.Contains(x)) return n.bonusScoreScale;
        return kUncovered;
    }
};
