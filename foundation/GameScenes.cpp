/*
 * Connects scene indexes to a builder that fills a scene from its JSON file. Register has to run
 * before one of these scenes is loaded; opening a scene then calls Build, which gets the layout
 * paths from RootsOf and instantiates them in list order.
 */
#include "foundation/GameScenes.h"

#include "foundation/SceneType.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scene.h"

void GameScenes::Register() {
    auto add = [](SceneType type, const char* name) {
        // The lambda keeps only the pointer, which works because the names passed below are string
        // literals that last as long as the program.
        eng::SceneManager::Register(int(type), name, [name](eng::Scene&) { Build(name); });
    };
    add(SceneType::Start, "Start");
    add(SceneType::GamePlay, "GamePlay");
    add(SceneType::BattleStory, "BattleStory");
    // This index is not a SceneType value, so it cannot go through add.
    eng::SceneManager::Register(kBattleIndex, "Battle", [](eng::Scene&) { Build("Battle"); });
}

std::vector<std::string> GameScenes::RootsOf(std::string_view sceneName) {
    const std::string path = "Scenes/" + std::string(sceneName);
    auto file = eng::Resources::LoadJson(path);
    std::vector<std::string> roots;
    // Points into the loaded file, so file must stay alive until the loop ends.
    const eng::Json* list =
        file && file->is_object() && file->contains("roots") ? &(*file)["roots"] : nullptr;
    if (!list || !list->is_array()) {
        eng::Log::Error("Scene file \"" + path + "\" is missing or has no \"roots\" list");
        return roots;
    }
    for (const auto& r : *list) {
        // A wrong entry is logged and skipped: ["a", 5, "b"] still gives "a" and "b".
        if (r.is_string())
            roots.push_back(r.get<std::string>());
        else
            eng::Log::Error("Scene file \"" + path + "\": a root must be a layout path");
    }
    return roots;
}

bool GameScenes::Build(std::string_view sceneName) {
    std::vector<std::string> roots = RootsOf(sceneName);
    // A scene without roots counts as failed. One failed layout does not stop the rest: if the
    // second of three fails, the first and third are still made and the result is false.
    bool ok = !roots.empty();
    for (const auto& layout : roots)
        if (!eng::Layouts::Instantiate(layout)) ok = false;
    return ok;
}
