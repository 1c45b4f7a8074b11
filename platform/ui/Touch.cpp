/*
 * Finds objects by path, works out where on screen they can be touched, and plays pointer input
 * there frame by frame. TapPath chains the steps: FindTouchPoint resolves the path and the point,
 * then PressAndRelease injects the events and steps the engine. A failed lookup comes back as
 * error text and no input is injected.
 */
#include "platform/ui/Touch.h"

#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransformUtility.h"

namespace eng {
namespace {

GameObject* Walk(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view path,
                 bool activeOnly) {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto& g : list) {
        // Skipping an object skips its whole subtree, so nothing below an object awaiting
        // destruction is found.
        if (g->destroyPending() || (activeOnly && !g->activeInHierarchy())) continue;
        if (head != "*" && g->name() != head) continue;
        if (slash == std::string_view::npos) return g.get();
        // A dead end below one match does not stop the search: with two siblings named A, "A/B"
        // finds B under the second when the first has none.
        if (auto* r = Walk(g->children(), path.substr(slash + 1), activeOnly)) return r;
    }
    return nullptr;
}

}  // namespace

GameObject* FindByPath(std::string_view path, bool activeOnly) {
    for (auto* s : SceneManager::LoadedScenes())
        if (auto* g = Walk(s->roots(), path, true)) return g;
    // Reached only after no loaded scene had an active match, so an active object in a later scene
    // wins over an inactive one in an earlier scene.
    if (activeOnly) return nullptr;
    for (auto* s : SceneManager::LoadedScenes())
        if (auto* g = Walk(s->roots(), path, false)) return g;
    return nullptr;
}

TouchPoint FindTouchPoint(std::string_view path) {
    TouchPoint t;
    t.target = FindByPath(path, true);
    if (!t.target) {
        t.error = "no active object at " + std::string(path);
        return t;
    }
    auto at = ScreenCenterOf(t.target);
    if (!at) {
        t.error = "object is not on screen";
        return t;
    }
    t.at = *at;
    // The hit can differ from the target when something else lies over that point.
    t.hit = EventSystem::Raycast(*at);
    return t;
}

void PressAndRelease(Vec2 at, const std::function<void()>& frame, Vec2 delta, int steps) {
    Input::InjectPointerMove(at);
    Input::InjectPointer(at, true);
    frame();
    // Moves are spread evenly and end on the full delta: a delta of 10 over 4 steps gives 2.5, 5,
    // 7.5 and 10. With 0 steps the loop is skipped, so nothing is divided by zero.
    for (int i = 1; i <= steps; i++) {
        Input::InjectPointerMove({at.x + delta.x * float(i) / float(steps),
                                  at.y + delta.y * float(i) / float(steps)});
        frame();
    }
    Input::InjectPointer({at.x + delta.x, at.y + delta.y}, false);
    frame();
}

std::string TapPath(std::string_view path) {
    const TouchPoint t = FindTouchPoint(path);
    if (!t.error.empty()) return t.error;
    PressAndRelease(t.at, [] { Engine::Get().Step(1.0f / 60.0f); });
    return "";
}

}  // namespace eng
