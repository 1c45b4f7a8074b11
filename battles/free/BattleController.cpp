/*
 * Loads the home scene in the background while the battle runs and lets it take over when
 * ForceStartGame is called, whatever state the preload is in.
 */
#include "battles/free/BattleController.h"

#include "foundation/GameHost.h"
#include "foundation/SceneType.h"

ENG_REGISTER_COMPONENT(BattleController);

eng::Ref<BattleController> BattleController::instance;

void BattleController::Serialize(eng::Fields& f) {
    f("panelBattle", panelBattle);
}

void BattleController::Awake() {
    instance = this;
}

void BattleController::Start() {
    Invoke("LoadGame", kPreloadDelay, [this] { LoadGame(); });
}

void BattleController::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void BattleController::LoadGame() {
    asyncOperation = eng::SceneManager::LoadSceneAsync(int(SceneType::Start));
    asyncOperation->allowSceneActivation = false;
}

void BattleController::ForceStartGame() {
    // Leaving within the first second finds no operation yet, and a cancelled one cannot be
    // activated; both cases load the scene directly.
    if (asyncOperation && !asyncOperation->cancelled())
        asyncOperation->allowSceneActivation = true;
    else
        GameHost::Get().LoadScene(SceneType::Start);
}

void BattleController::OnOffPanelBattle(bool status) {
    if (panelBattle) panelBattle->SetActive(status);
}
