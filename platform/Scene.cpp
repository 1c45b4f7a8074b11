/*
 * Keeps the scene builders by index, the active scene, a persistent scene made on demand and the
 * pending loads in one static State. LoadScene switches at once, while LoadSceneAsync queues an
 * operation that Tick raises to 0.9 and then activates when allowed. Both ways end in Activate,
 * which empties the old scene before the new one is built.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <map>

#include "platform/Dirty.h"
#include "platform/Engine.h"
#include "platform/Guard.h"
#include "platform/Log.h"

namespace eng {
namespace {
struct Entry {
    std::string name;
    SceneManager::Builder builder;
};
struct State {
    std::map<int, Entry> registry;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::vector<std::shared_ptr<AsyncOperation>> loads;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

// With 3, progress rises by about 0.3 per tick: the third tick reaches 0.9 and the fourth can
// activate. Values below 1 count as 1.
int SceneManager::framesToLoad = 3;

GameObject* Scene::FindRoot(std::string_view name) const {
    // Roots awaiting destruction are skipped, so a replacement of the same name can be found.
    for (auto& r : roots_)
        if (r->name() == name && !r->destroyPending()) return r.get();
    return nullptr;
}

void SceneManager::ClearRegistry() {
    S().registry.clear();
}

void SceneManager::Register(int index, std::string name, Builder builder) {
    S().registry[index] = {std::move(name), std::move(builder)};
}
int SceneManager::IndexOf(std::string_view name) {
    // With duplicate names the lowest index wins, as the map is ordered.
    for (auto& [i, e] : S().registry)
        if (e.name == name) return i;
    return -1;
}
std::string SceneManager::NameOf(int index) {
    auto it = S().registry.find(index);
    return it == S().registry.end() ? std::string() : it->second.name;
}

Scene* SceneManager::GetActiveScene() {
    auto& s = S();
    // Created on demand, so callers never get null.
    if (!s.active) {
        s.active = std::make_unique<Scene>();
        s.active->name_ = "Untitled";
    }
    return s.active.get();
}
std::string SceneManager::ActiveSceneName() { return GetActiveScene()->name(); }

Scene& SceneManager::PersistentScene() {
    auto& s = S();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>();
        s.persistent->name_ = "DontDestroyOnLoad";
    }
    return *s.persistent;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out{GetActiveScene()};
    if (S().persistent) out.push_back(S().persistent.get());
    return out;
}

void SceneManager::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    while (obj->parent()) obj = obj->parent();  // only roots can outlive loads
    Scene& p = PersistentScene();
    if (obj->scene() == &p) return;
    // Takes over ownership; without it the object stays where it is.
    auto owned = obj->DetachFromParent();
    if (!owned) return;
    p.roots_.push_back(std::move(owned));
    obj->SetSceneRecursive(&p);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    auto op = std::make_shared<AsyncOperation>();
    op->index_ = index;
    op->owner_ = GetActiveScene();
    if (!S().registry.count(index)) {
        Log::Error("Scene with build index " + std::to_string(index) + " is not registered");
        // Callers get a cancelled operation instead of null.
        op->cancelled_ = true;
        return op;
    }
    S().loads.push_back(op);
    return op;
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return LoadSceneAsync(IndexOf(name));
}

void SceneManager::Activate(int index) {
    auto& s = S();
    // Unload the active scene: everything not marked to outlive loads goes.
    if (s.active) {
        Scene* old = s.active.get();
        // Loads requested from the leaving scene and still held back are cancelled; those allowed
        // to activate stay queued.
        for (auto& op : s.loads)
            if (op->owner_ == old && !op->done_ && !op->allowSceneActivation) op->cancelled_ = true;
        while (!old->roots_.empty()) {
            GameObject* g = old->roots_.back().get();
            Engine::Get().DestroyNow(g);
            // Popped only if DestroyNow left it in place; otherwise the loop would not end. g is
            // compared by address, not dereferenced.
            if (!old->roots_.empty() && old->roots_.back().get() == g) old->roots_.pop_back();
        }
        old->loaded_ = false;
    }
    auto scene = std::make_unique<Scene>();
    // operator[] would add an empty entry for an unknown index, so callers check registration
    // beforehand.
    scene->name_ = s.registry[index].name;
    scene->buildIndex_ = index;
    // Set before the builder runs, so GetActiveScene inside it returns the new scene.
    s.active = std::move(scene);
    MarkDirty();
    Scene* now = s.active.get();
    // A copy, so the builder may change the registry while it runs.
    auto builder = s.registry[index].builder;
    if (builder) Guard("scene " + now->name_, [&] { builder(*now); });
}

void SceneManager::LoadScene(int index) {
    if (!S().registry.count(index)) {
        Log::Error("Scene with build index " + std::to_string(index) + " is not registered");
        return;
    }
    Activate(index);
}

void SceneManager::Tick() {
    auto& s = S();
    std::erase_if(s.loads, [](auto& op) { return op->cancelled_ || op->done_; });
    // Iterates over a copy, because a builder or completion callback may queue more loads.
    auto loads = s.loads;
    for (auto& op : loads) {
        if (op->cancelled_ || op->done_) continue;
        if (op->progress_ < 0.9f) {
            op->progress_ = std::min(0.9f, op->progress_ + 0.9f / float(std::max(1, framesToLoad)));
            continue;
        }
        if (!op->allowSceneActivation) continue;
        Activate(op->index_);
        op->progress_ = 1;
        // Set before the callback, which therefore sees a finished operation.
        op->done_ = true;
        if (op->completed) Guard("scene load completed", op->completed);
        break;  // one activation per frame
    }
}

void SceneManager::Reset() {
    auto& s = S();
    s.loads.clear();
    // Roots are destroyed while both scenes still exist. The registry is kept.
    for (auto* sc : {s.active.get(), s.persistent.get()}) {
        if (!sc) continue;
        while (!sc->roots_.empty()) {
            GameObject* g = sc->roots_.back().get();
            Engine::Get().DestroyNow(g);
            if (!sc->roots_.empty() && sc->roots_.back().get() == g) sc->roots_.pop_back();
        }
    }
    s.active.reset();
    s.persistent.reset();
}

}  // namespace eng
