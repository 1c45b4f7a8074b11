#pragma once
// The postcard table: per frame its sprite, the backdrop behind the avatar
// and the text colour, and the fonts the player can choose. Frames are in
// season order: Halloween first, then the normal ones, then Christmas.
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Resources.h"

struct ConfigPostcard {
    // Cells by season (the first Christmas cell runs to the last frame).
    static constexpr int kFirstHalloween = 0, kLastHalloween = 4;
    static constexpr int kFirstNormal = 5, kLastNormal = 6;
    static constexpr int kFirstNoel = 7;

    std::vector<eng::SpritePtr> spritePostCard;
    std::vector<eng::SpritePtr> spriteViewChar;
    std::vector<std::string> fontText;
    std::vector<eng::Color> colorText;

    // Reads {"spritePostCard": [sprite paths], "spriteViewChar": [...],
    // "fontText": [fonts], "colorText": ["#RRGGBBAA", ...]}; a missing sprite
    // stays null. Nothing when the data is not an object.
    static std::optional<ConfigPostcard> FromJson(const eng::Json& data);
    // The table at a resource path, or nothing.
    static std::optional<ConfigPostcard> Load(const std::string& path);
};
