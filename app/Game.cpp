#include "app/Game.h"

#include "foundation/GameScenes.h"
#include "foundation/SceneType.h"
#include "foundation/StartupSignals.h"
#include "platform/Layout.h"
#include "platform/Scene.h"
#include "services/VelaFirebase.h"

namespace app {

void StartGame() {
    GameScenes::Register();
    eng::SceneManager::LoadScene(int(SceneType::Start));
    // Until the game-side bridge (FireBaseController) is built in, start the
    // tracking bootstrap here and hand its fetch-done event to the loading
    // overlay.
    if (!eng::ComponentRegistry::Has("FireBaseController")) {
        VelaFirebase* firebase = VelaFirebase::Instance();
        firebase->OnRemoteFetchDoneEvent.Add(&StartupSignals::RaiseRemoteFetchDone);
        firebase->Initialize();
    }
}

}  // namespace app
