/*
 * Decides whether the scene opens on the level map or on a level, and builds that level's layout.
 * The choice travels through the static openMap, which outlives a scene load: LoadMap sets it,
 * LoadLevel clears it and Start consumes it. The level number comes from SeamlessData, so callers
 * must write it there before LoadLevel.
 */
#include "battles/story/BattleStoryController.h"

#include <algorithm>
#include <utility>

#include "foundation/GameHost.h"
#include "foundation/SeamlessData.h"
#include "platform/Layout.h"
#include "platform/Log.h"

ENG_REGISTER_COMPONENT(BattleStoryController);

eng::Ref<BattleStoryController> BattleStoryController::instance;
bool BattleStoryController::openMap = false;

void BattleStoryController::Serialize(eng::Fields& f) {
    f("levelMap", levelMap);
}

void BattleStoryController::Awake() {
    instance = this;
}

void BattleStoryController::Start() {
    // Reading and clearing in one step makes the request good for a single start; the next load
    // builds a level again.
    const bool onMap = std::exchange(openMap, false);
    if (levelMap) levelMap->SetActive(onMap);
    if (!onMap) CreateLevel();
}

int BattleStoryController::ClampLevelIndex(int index) {
    return std::clamp(index, 0, kLevelCount - 1);
}

std::string BattleStoryController::LevelPath(int index) {
    return "LevelBattleStory/Level_" + std::to_string(ClampLevelIndex(index) + 1);
}

void BattleStoryController::CreateLevel() {
    int index = 0;
    if (SeamlessData* sd = SeamlessData::instance.get()) index = sd->levelBattleStory;
    // An index of 25 is logged here, and LevelPath then clamps it to 19, giving "Level_20".
    // Without SeamlessData the index stays 0, the first level.
    if (index != ClampLevelIndex(index))
        eng::Log::Error("BattleStoryController: no level at index " + std::to_string(index) +
                        ", playing the nearest one");
    const std::string path = LevelPath(index);
    eng::Template t = eng::Layouts::Load(path);
    if (!t) {
        eng::Log::Error("BattleStoryController: no layout \"" + path + "\"");
        return;
    }
    eng::GameObject* made = eng::Layouts::Instantiate(t, gameObject(), transform().position());
    if (!made) return;
    made->SetAsFirstSibling();
    level = made;
}

void BattleStoryController::LoadLevel() {
    openMap = false;
    GameHost::Get().LoadScene(SceneType::BattleStory);
}

void BattleStoryController::LoadMap() {
    openMap = true;
    GameHost::Get().LoadScene(SceneType::BattleStory);
}
