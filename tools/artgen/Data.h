#pragma once
// The data assets derived from the catalog: sprite configurations, preset
// looks, palettes and avatar seeds. Written once into content/ and committed.
#include <array>
#include <string>

namespace artgen {

struct Preset {
    int characterIndex = 0;
    std::array<int, 34> sprite{};
    std::array<int, 34> color{};
};
Preset DefaultPreset(int t);

// Writes every data asset under contentDir; returns false on a write error.
bool WriteDataAssets(const std::string& contentDir);

}  // namespace artgen
