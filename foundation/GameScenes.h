#pragma once
// The game's scenes: "Start" (0), "GamePlay" (1), "BattleStory" (2) and the
// free battle "Battle" (3), each made from its scene file "Scenes/<name>",
// which lists the layouts of the scene's root objects in order:
//   {"scene": "Start", "roots": ["UI/Start/SeamlessData", ...]}
// No screen loads "Battle" (it is not a SceneType); it is opened by its name.
#include <string>
#include <string_view>
#include <vector>

class GameScenes {
  public:
    static constexpr int kBattleIndex = 3;

    // Registers the four scenes with the scene manager.
    static void Register();
    // The root layouts a scene file names; empty (with an error logged) when
    // the file is missing or damaged.
    static std::vector<std::string> RootsOf(std::string_view sceneName);
    // Makes the root objects of a scene in the active scene; a missing layout
    // is logged and skipped. False when any root could not be made.
    static bool Build(std::string_view sceneName);
};
