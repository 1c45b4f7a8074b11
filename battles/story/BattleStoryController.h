#pragma once
// The "BattleStory" scene's level host: it makes the level layout of the
// level to play ("LevelBattleStory/Level_" + number) as its first child.
// Every entry sets the level and loads the scene, which builds that level;
// only LoadMap (Next after the last level) opens the scene on the level map.
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class BattleStoryController : public eng::Behaviour {
  public:
    static constexpr int kLevelCount = 20;

    static eng::Ref<BattleStoryController> instance;
    // Set by LoadMap; the next start of the scene consumes it.
    static bool openMap;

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
    // Loads "BattleStory" into the level of SeamlessData::levelBattleStory.
    static void LoadLevel();
    // Loads "BattleStory" on the level map, with no level built.
    static void LoadMap();
};
