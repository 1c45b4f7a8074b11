#pragma once
// The "BattleStory" scene's level host: it makes the level layout of the
// level to play ("LevelBattleStory/Level_" + number) as its first child.
// Entered from another scene, the scene opens on the level map instead; the
// battle story's own reloads (a map pick, next level, replay) open the level.
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class BattleStoryController : public eng::Behaviour {
  public:
    static constexpr int kLevelCount = 20;

    static eng::Ref<BattleStoryController> instance;
    // Set by LoadLevel; the next start of the scene consumes it.
    static bool openLevel;

    eng::Ref<eng::GameObject> levelMap;  // content: shown when no level is opened
    eng::Ref<eng::GameObject> level;     // the level made

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;

    // Makes the level of SeamlessData::levelBattleStory (clamped to the 20 levels).
    void CreateLevel();
    // "LevelBattleStory/Level_" + (index + 1), index clamped to 0..19.
    static std::string LevelPath(int index);
    static int ClampLevelIndex(int index);
    // Loads "BattleStory" straight into the level of SeamlessData::levelBattleStory.
    static void LoadLevel();
};
