#pragma once
// What shared code asks of a scene's UI controller ("Start" UiControllerStart,
// "GamePlay" UiController, "Battle" UiBattleController, "BattleStory"
// UiBattleS). Each controller registers itself under its scene's name when it
// wakes and stays reachable while it lives; lookups of a destroyed one read null.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/BehaviourLink.h"

class SceneUi {
  public:
    virtual ~SceneUi() = default;

    virtual void OpenPopupError() = 0;
    virtual void ClosePopupError() = 0;
    virtual void OpenScreenQuit() = 0;
    virtual void CloseScreenQuit() = 0;
    virtual void OpenPopupRate() = 0;
    virtual void ClosePopupRate() = 0;

    // The scene names that have a UI controller.
    static const std::vector<std::string>& SceneNames();
    static bool HasController(std::string_view sceneName);

    // Makes controller the one of sceneName (replacing an earlier one). A name
    // outside SceneNames() is refused with an error.
    template <class T>
    static bool Register(std::string_view sceneName, T* controller) {
        return Add(sceneName, BehaviourLink<SceneUi>(controller));
    }
    // Forgets controller if it is the registered one of its scene.
    static void Unregister(const SceneUi* controller);

    // The live controller of a scene, or null.
    static SceneUi* ForScene(std::string_view sceneName);
    // The live controller of the active scene, or null (also for any scene
    // without a controller).
    static SceneUi* ForActiveScene();
    // Every live controller, in the order of SceneNames().
    static std::vector<SceneUi*> All();

  private:
    static bool Add(std::string_view sceneName, BehaviourLink<SceneUi> link);
};
