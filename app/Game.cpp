#include "app/Game.h"

#include "foundation/GameScenes.h"
#include "foundation/SceneType.h"
#include "platform/Scene.h"

namespace app {

void StartGame() {
    GameScenes::Register();
    eng::SceneManager::LoadScene(int(SceneType::Start));
}

}  // namespace app
