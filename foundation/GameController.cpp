/*
 * Prepares the exit from the editor scene while the player is still in it. Start sets the frame
 * rate and schedules LoadGame, which begins a load that waits for permission to activate.
 * ForceStartGame gives that permission, or asks LoadingController for a normal load when there is
 * nothing to activate.
 */
#include "foundation/GameController.h"

#include "foundation/Data.h"
#include "foundation/LoadingController.h"
#include "foundation/SceneType.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Time.h"

ENG_REGISTER_COMPONENT(GameController);

eng::Ref<GameController> GameController::instance;

void GameController::Awake() {
    instance = this;
}

void GameController::Start() {
    if (!Data::ShowInter()) Data::SetShowInter(true);
    eng::Time::SetVSyncCount(0);
    eng::Time::SetTargetFrameRate(60);
    Invoke("LoadGame", kPreloadDelay, [this] { LoadGame(); });
}

void GameController::LoadGame() {
    asyncOperation = eng::SceneManager::LoadSceneAsync(int(SceneType::Start));
    // Must follow the load call at once: a load that may activate would switch scenes by itself
    // when ready, in the middle of editing.
    asyncOperation->allowSceneActivation = false;
}

void GameController::ForceStartGame() {
    // Leaving before the preload started: no held load may come after this.
    CancelInvoke("LoadGame");
    // The operation is null until LoadGame has run, for example when the player leaves 0.4 s after
    // Start. A cancelled one cannot be activated either, so both cases go on to the loading
    // controller.
    if (asyncOperation && !asyncOperation->cancelled()) {
        asyncOperation->allowSceneActivation = true;
        return;
    }
    if (LoadingController* loading = LoadingController::instance.get())
        loading->LoadToScene(SceneType::Start);
    else
        eng::Log::Error("GameController: no loading controller to leave the editor");
}
