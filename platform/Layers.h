#pragma once
// The engine's named object layers. Objects carry no layer here (nothing in
// the game filters by layer); the names keep their phone-engine indices for
// code that asks for them.
#include <array>
#include <string_view>
#include <utility>

namespace eng {

class Layers {
  public:
    // The layer's index, or -1 for a name no layer has.
    static constexpr int NameToLayer(std::string_view name) {
        for (const auto& [n, index] : kNamed)
            if (n == name) return index;
        return -1;
    }

  private:
    static constexpr std::array<std::pair<std::string_view, int>, 5> kNamed{{
        {"Default", 0},
        {"TransparentFX", 1},
        {"Ignore Raycast", 2},
        {"Water", 4},
        {"UI", 5},
    }};
};

}  // namespace eng
