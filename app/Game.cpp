#include "app/Game.h"

#include "foundation/GameScenes.h"
#include "foundation/SceneType.h"
#include "platform/Scene.h"

namespace app {

namespace {
// The ad toolkit's test bench: only the scenario runner opens it, by name.
constexpr int kAdsTestIndex = 90;
constexpr const char* kAdsTestName = "AdsTest";
}  // namespace

void StartGame() {
    GameScenes::Register();
    eng::SceneManager::Register(kAdsTestIndex, kAdsTestName,
                                [](eng::Scene&) { GameScenes::Build(kAdsTestName); });
    eng::SceneManager::LoadScene(int(SceneType::Start));
}

}  // namespace app
