#include "foundation/records/ConfigSpriteCharacterUI.h"

#include <string>

#include "platform/JsonRecord.h"
#include "platform/Log.h"
#include "platform/Paths.h"

std::shared_ptr<const ConfigSpriteCharacterUI> ConfigSpriteCharacterUI::Load(
    std::string_view resourcePath) {
    // Content folders are searched in order; a file that is not a
    // configuration counts as missing there.
    for (const std::string& dir : eng::Paths::ContentDirs()) {
        std::string file = dir + "/" + std::string(resourcePath) + ".json";
        std::string text;
        if (!eng::ReadFile(file, text)) continue;
        try {
            eng::json::Json j = eng::json::ParseObject(text);
            auto list = j.find("listPart");
            if (list == j.end() || !list->is_array()) {
                eng::Log::Warning("Not a sprite configuration: " + file);
                continue;
            }
            auto config = std::make_shared<ConfigSpriteCharacterUI>();
            eng::json::FromJson(j, *config);
            return config;
        } catch (const eng::json::ParseError& e) {
            eng::Log::Warning("Unreadable sprite configuration " + file + ": " + e.what());
        }
    }
    return nullptr;
}
