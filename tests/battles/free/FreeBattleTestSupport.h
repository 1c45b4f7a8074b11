#pragma once
// The real "Battle" scene from content, entered by its name after the "Start"
// scene made the run-long objects, with a fake ad host that keeps rewarded
// requests until the test rewards them.
#include <memory>
#include <string>

#include "battles/free/AvatarBattle.h"
#include "battles/free/BattleController.h"
#include "battles/free/PanelBattle.h"
#include "battles/free/UiBattle.h"
#include "battles/free/UiBattleController.h"
#include "foundation/GameHost.h"
#include "foundation/GameScenes.h"
#include "foundation/SeamlessData.h"
#include "platform/services/HttpClient.h"
#include "tests/foundation/GameSceneFixture.h"
#include "tests/support/GameStandIns.h"

class FreeBattleTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        InstallHost();
    }
    // A new run of the game on the same data folder.
    void Restart() {
        Relaunch();
        eng::HttpClient::SetHeld(true);
        GameScenes::Register();
        InstallHost();
    }
    void InstallHost() {
        host = std::make_shared<testsupport::FakeHost>();
        GameHost::Fake(host);
    }
    // As a script's "scene Battle": the panel and the avatar are made 0.1 s in.
    void EnterBattle(int indexChar = 0) {
        if (!SeamlessData::instance) StartGame();
        SeamlessData::instance->indexCharBattle = indexChar;
        eng::SceneManager::LoadScene(GameScenes::kBattleIndex);
        Frames(1);
        Run(UiBattleController::kCreateDelay + 0.1);
    }
    static UiBattleController& Host() { return *UiBattleController::instance; }
    static UiBattle& Panel() { return *UiBattle::instance; }
    static eng::GameObject* MatchPanel() {
        BattleController* c = BattleController::instance.get();
        return c ? c->panelBattle.get() : nullptr;
    }
    // The match panel as the preview gate opens it.
    static PanelBattle& OpenMatch() {
        BattleController::instance->OnOffPanelBattle(true);
        return *PanelBattle::instance;
    }

    std::shared_ptr<testsupport::FakeHost> host;
};
