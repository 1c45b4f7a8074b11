/*
 * Loads a JSON asset, checks its shape and only then fills a shared, read-only record.
 */
#include "foundation/records/ConfigSpriteCharacterUI.h"

#include "platform/JsonRecord.h"
#include "platform/Resources.h"

std::shared_ptr<const ConfigSpriteCharacterUI> ConfigSpriteCharacterUI::Load(
    std::string_view resourcePath) {
    auto j = eng::Resources::LoadJson(resourcePath);
    // A JSON asset of another kind counts as missing.
    if (!j || !j->is_object()) return nullptr;
    auto list = j->find("listPart");
    // Checked before parsing, so null means an unusable asset, while an empty array still gives a
    // valid record.
    if (list == j->end() || !list->is_array()) return nullptr;
    auto config = std::make_shared<ConfigSpriteCharacterUI>();
    eng::json::FromJson(*j, *config);
    return config;
}
