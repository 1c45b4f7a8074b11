#pragma once
// The real "BattleStory" scene from content, entered either on the level map
// (as Next after the last level does) or into a level (as every other entry
// does), after the "Start" scene made the run-long objects.
#include <string>

#include "battles/story/BattleStoryController.h"
#include "foundation/SeamlessData.h"
#include "platform/GameObject.h"
#include "tests/foundation/GameSceneFixture.h"

class BattleStoryTest : public GameSceneTest {
  protected:
    void TearDown() override {
        BattleStoryController::openMap = false;
        GameSceneTest::TearDown();
    }
    // The map, as Next after the last level brings the player there.
    static void EnterOnMap() {
        if (!SeamlessData::instance) StartGame();
        BattleStoryController::openMap = true;
        Enter(SceneType::BattleStory);
    }
    // Level index, as every entry (home, invitation, box, map, result) sets it.
    static eng::GameObject* EnterLevel(int index) {
        if (!SeamlessData::instance) StartGame();
        SeamlessData::instance->levelBattleStory = index;
        BattleStoryController::openMap = false;
        Enter(SceneType::BattleStory);
        Frames(1);  // the level made on the first frame starts on the next
        return Level();
    }
    static eng::GameObject* Level() {
        auto* host = BattleStoryController::instance.get();
        return host ? host->level.get() : nullptr;
    }
    static eng::GameObject* Map() {
        auto* host = BattleStoryController::instance.get();
        return host ? host->levelMap.get() : nullptr;
    }
    static eng::GameObject* InLevel(const std::string& path) {
        eng::GameObject* level = Level();
        return level ? level->FindChild(path) : nullptr;
    }
    static bool Active(const eng::GameObject* g) { return g && g->activeInHierarchy(); }
};
