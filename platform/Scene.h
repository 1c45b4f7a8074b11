#pragma once
// Scenes by build index and name, asynchronous loads with activation held
// back, and objects that outlive loads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

namespace eng {

class Scene {
public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* FindRoot(std::string_view name) const;
    bool isLoaded() const { return loaded_; }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Engine;
    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

class AsyncOperation {
public:
    // While false the load stops at 0.9 and the scene is not activated.
    bool allowSceneActivation = true;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool cancelled() const { return cancelled_; }
    int buildIndex() const { return index_; }
    // Runs once, after the new scene's objects woke.
    std::function<void()> completed;

private:
    friend class SceneManager;
    int index_ = -1;
    float progress_ = 0;
    bool done_ = false;
    bool cancelled_ = false;
    const Scene* owner_ = nullptr;  // the scene that was active when the load began
};

class SceneManager {
public:
    // Fills a freshly made scene with its root objects.
    using Builder = std::function<void(Scene&)>;
    static void Register(int buildIndex, std::string name, Builder builder);
    static int IndexOf(std::string_view name);
    static std::string NameOf(int buildIndex);

    static Scene* GetActiveScene();
    static std::string ActiveSceneName();
    // Loads a scene (single mode: the active one is unloaded on activation).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Loads at once (tests and start-up).
    static void LoadScene(int buildIndex);
    // Makes a root object outlive scene loads.
    static void DontDestroyOnLoad(GameObject* obj);
    static Scene& PersistentScene();
    // The scenes whose objects are live: the persistent one and the active one.
    static std::vector<Scene*> LoadedScenes();

    // Called by the loop once a frame.
    static void Tick();
    static void Reset();
    // Forgets every registered scene (tests: a process starts with none).
    static void ClearRegistry();
    static int framesToLoad;  // frames a load takes to reach 0.9

private:
    static void Activate(int buildIndex);
};

}  // namespace eng
