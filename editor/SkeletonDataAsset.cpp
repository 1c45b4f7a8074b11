/*
 * Reads a figure's picture, animation names and durations from a JSON asset and puts them on a
 * SkeletonGraphic. Load gathers the data and ApplyTo hands it over, initialising the figure last,
 * once everything is set.
 */
#include "editor/SkeletonDataAsset.h"

#include "editor/TemplatePortrait.h"
#include "platform/anim/SkeletonGraphic.h"

std::optional<SkeletonDataAsset> SkeletonDataAsset::Load(const std::string& path) {
    auto data = eng::Resources::LoadJson(path);
    if (!data || !data->is_object()) return std::nullopt;
    SkeletonDataAsset asset;
    std::string sprite = data->value("sprite", std::string());
    if (!sprite.empty()) asset.sprite = eng::Resources::LoadSprite(sprite);
    // Tests the loaded sprite and not the path, so a path that loads nothing also falls back to
    // the template.
    if (!asset.sprite) {
        auto t = data->find("template");
        if (t != data->end() && t->is_number_integer())
            asset.sprite = TemplatePortrait::Get(t->get<int>());
    }
    if (auto it = data->find("animationNames"); it != data->end() && it->is_array())
        for (const auto& n : *it)
            if (n.is_string()) asset.animationNames.push_back(n.get<std::string>());
    if (auto it = data->find("animationDurations"); it != data->end() && it->is_array())
        for (const auto& d : *it)
            if (d.is_number()) asset.animationDurations.push_back(d.get<float>());
    asset.startingAnimation = data->value("startingAnimation", std::string("idle"));
    return asset;
}

void SkeletonDataAsset::ApplyTo(eng::SkeletonGraphic& figure) const {
    figure.SetSprite(sprite);
    figure.SetAnimationNames(animationNames);
    // Names and durations pair by index, and the shorter list ends the loop: three names with two
    // durations set only the first two.
    for (size_t i = 0; i < animationNames.size() && i < animationDurations.size(); ++i)
        figure.AnimationState().SetDuration(animationNames[i], animationDurations[i]);
    figure.SetStartingAnimation(startingAnimation, true);
    figure.Initialize();
}
