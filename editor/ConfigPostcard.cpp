/*
 * Builds the postcard table from JSON: Load fetches the resource and FromJson fills the lists,
 * with Texts and Sprites doing the reading. Entries belong together by position, so a bad one is
 * replaced by an empty value and not dropped. A missing key, or one that is not an array, gives an
 * empty list.
 */
#include "editor/ConfigPostcard.h"

#include "platform/Layout.h"
#include "platform/Log.h"

namespace {

std::vector<std::string> Texts(const eng::Json& data, const char* key) {
    std::vector<std::string> out;
    auto it = data.find(key);
    if (it == data.end() || !it->is_array()) return out;
    // ["a", 5, "b"] becomes "a", "", "b", so "b" keeps index 2.
    for (const auto& v : *it) out.push_back(v.is_string() ? v.get<std::string>() : std::string());
    return out;
}

std::vector<eng::SpritePtr> Sprites(const eng::Json& data, const char* key) {
    std::vector<eng::SpritePtr> out;
    for (const std::string& path : Texts(data, key)) {
        eng::SpritePtr sprite = path.empty() ? nullptr : eng::Resources::LoadSprite(path);
        // An empty path is a silent gap; only a named sprite that fails to load is logged. Both
        // leave a null in the list.
        if (!sprite && !path.empty()) eng::Log::Error("ConfigPostcard: no sprite " + path);
        out.push_back(std::move(sprite));
    }
    return out;
}

}  // namespace

std::optional<ConfigPostcard> ConfigPostcard::FromJson(const eng::Json& data) {
    if (!data.is_object()) return std::nullopt;
    ConfigPostcard config;
    config.spritePostCard = Sprites(data, "spritePostCard");
    config.spriteViewChar = Sprites(data, "spriteViewChar");
    config.fontText = Texts(data, "fontText");
    // A colour that cannot be parsed turns black, which keeps later colours in step with their
    // frames.
    if (auto it = data.find("colorText"); it != data.end() && it->is_array())
        for (const auto& c : *it)
            config.colorText.push_back(eng::ParseColor(c).value_or(eng::Color::Black()));
    return config;
}

std::optional<ConfigPostcard> ConfigPostcard::Load(const std::string& path) {
    auto data = eng::Resources::LoadJson(path);
    if (!data) return std::nullopt;
    return FromJson(*data);
}
