#pragma once
// The sprite configuration of one character template: one entry per slot list
// (0-33 part slots, 34-42 tinted variants, 43-46 overlay layers).
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/records/ConfigSpritePartUI.h"

struct ConfigSpriteCharacterUI {
    static constexpr size_t kListCount = 47;

    std::vector<ConfigSpritePartUI> listPart;

    template <class V>
    void Visit(V& v) {
        v("listPart", listPart);
    }

    // Loads the configuration at a resource path (e.g.
    // "DataScripttableObjects/Ui/DataCharacterUI/ConfigSpriteChar2"); null when
    // the resource is missing or is not a sprite configuration.
    static std::shared_ptr<const ConfigSpriteCharacterUI> Load(std::string_view resourcePath);

    bool operator==(const ConfigSpriteCharacterUI&) const = default;
};
