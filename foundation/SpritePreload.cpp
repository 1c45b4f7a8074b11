#include "foundation/SpritePreload.h"

#include <string>
#include <vector>

#include "foundation/records/ConfigSpriteCharacterUI.h"
#include "foundation/records/DefaultCharacter.h"
#include "platform/Guard.h"
#include "platform/JsonRecord.h"
#include "platform/Resources.h"

namespace SpritePreload {
namespace {

constexpr int kTemplates = 6;
constexpr int kSlots = 34;
// The screens around the editor: menus, popups, postcards, ranks, the battle story.
const char* const kScreenFolders[] = {"Sprites/UI", "Sprites/Postcard", "Sprites/Rank",
                                      "Sprites/BattleStory"};
// The lists past the part slots hold tinted variants and overlays of these
// slots, at the same index.
const int kVariantOf[] = {1, 2, 9, 10, 11, 12, 13, 14, 15, 1, 2, 25, 26};

std::vector<std::function<void()>>& Pictures() {
    static std::vector<std::function<void()>> pictures;
    return pictures;
}

std::string CharacterConfig(int t) {
    return "DataScripttableObjects/Character/DataCharacter/ConfigSpriteChar" + std::to_string(t);
}

void Add(std::vector<std::string>& out, const ConfigSpriteCharacterUI& config, size_t list,
         int index) {
    if (list >= config.listPart.size() || index < 0) return;
    const auto& sprites = config.listPart[list].listSprite;
    if (size_t(index) < sprites.size() && !sprites[size_t(index)].empty())
        out.push_back(sprites[size_t(index)]);
}

}  // namespace

void AtStart() {
    std::vector<std::string> paths;
    for (const char* folder : kScreenFolders)
        for (std::string& p : eng::Resources::SpritesIn(folder)) paths.push_back(std::move(p));
    // The hub draws every template's preset look.
    if (auto presets = eng::Resources::LoadJson("Data/DefaultCharacter")) {
        DefaultCharacter looks;
        eng::json::FromJson(*presets, looks);
        for (int t = 0; t < kTemplates && size_t(t) < looks.listCharacter.size(); ++t) {
            auto config = ConfigSpriteCharacterUI::Load(CharacterConfig(t));
            if (!config) continue;
            const auto& index = looks.listCharacter[size_t(t)].indexSpritePart;
            for (int s = 0; s < kSlots; ++s) Add(paths, *config, size_t(s), index[size_t(s)]);
            for (size_t v = 0; v < std::size(kVariantOf); ++v)
                Add(paths, *config, kSlots + v, index[size_t(kVariantOf[v])]);
        }
    }
    eng::Resources::Preload(paths);
}

void Template(int t) {
    std::vector<std::string> paths;
    for (const std::string& config : std::vector<std::string>
         {CharacterConfig(t),
          "DataScripttableObjects/Ui/DataCharacterUI/ConfigSpriteChar" + std::to_string(t)})
        if (auto c = ConfigSpriteCharacterUI::Load(config))
            for (const auto& list : c->listPart)
                for (const std::string& sprite : list.listSprite)
                    if (!sprite.empty()) paths.push_back(sprite);
    eng::Resources::Preload(paths);
}

void AddPicture(std::function<void()> draw) {
    Pictures().push_back(std::move(draw));
}

void DrawPictures() {
    for (const auto& draw : Pictures()) eng::Guard("drawing a picture ahead", draw);
}

}  // namespace SpritePreload
