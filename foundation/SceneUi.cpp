/*
 * Keeps a table from scene name to a link to that scene's live UI controller. Controllers enter
 * and leave it through Register and Unregister, and shared code finds them by scene name or by the
 * active scene.
 */
#include "foundation/SceneUi.h"

#include <map>

#include "platform/Log.h"
#include "platform/Scene.h"

namespace {

std::map<std::string, BehaviourLink<SceneUi>, std::less<>>& Controllers() {
    // The transparent comparison lets find take a string_view without building a string.
    static std::map<std::string, BehaviourLink<SceneUi>, std::less<>> controllers;
    return controllers;
}

}  // namespace

const std::vector<std::string>& SceneUi::SceneNames() {
    static const std::vector<std::string> names = {"Start", "GamePlay", "Battle", "BattleStory"};
    return names;
}

bool SceneUi::HasController(std::string_view sceneName) {
    for (const auto& n : SceneNames())
        if (n == sceneName) return true;
    return false;
}

bool SceneUi::Add(std::string_view sceneName, BehaviourLink<SceneUi> link) {
    if (!HasController(sceneName)) {
        eng::Log::Error("SceneUi: no scene \"" + eng::SanitizeForLog(sceneName) +
                        "\" has a UI controller");
        return false;
    }
    Controllers()[std::string(sceneName)] = std::move(link);
    return true;
}

void SceneUi::Unregister(const SceneUi* controller) {
    if (!controller) return;
    // Only the link is cleared, and only where it still points to this controller, so an old
    // controller that leaves late does not remove its replacement.
    for (auto& [name, link] : Controllers())
        if (link.get() == controller) link = nullptr;
}

SceneUi* SceneUi::ForScene(std::string_view sceneName) {
    auto it = Controllers().find(sceneName);
    return it == Controllers().end() ? nullptr : it->second.get();
}

SceneUi* SceneUi::ForActiveScene() {
    return ForScene(eng::SceneManager::ActiveSceneName());
}

std::vector<SceneUi*> SceneUi::All() {
    std::vector<SceneUi*> out;
    // Walks the name list because the map would give alphabetical order.
    for (const auto& n : SceneNames())
        if (SceneUi* c = ForScene(n)) out.push_back(c);
    return out;
}
