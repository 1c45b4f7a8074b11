#pragma once
// The animation data of a template button's figure: its picture, the
// animations it knows and how long each lasts. The picture is a sprite, or,
// when the data names none that exists, the template's preset look.
#include <optional>
#include <string>
#include <vector>

#include "platform/Resources.h"

namespace eng {
class SkeletonGraphic;
}

struct SkeletonDataAsset {
    eng::SpritePtr sprite;
    std::vector<std::string> animationNames;
    std::vector<float> animationDurations;
    std::string startingAnimation;

    // {"sprite": path, "template": t, "animationNames": [...],
    //  "animationDurations": [...], "startingAnimation": name}. Nothing when
    // the asset is missing or not an object.
    static std::optional<SkeletonDataAsset> Load(const std::string& path);

    // Puts the data on a figure and starts its first animation (looping).
    void ApplyTo(eng::SkeletonGraphic& figure) const;
};
