/*
 * Passes the editor's requests for ads, leaving the scene and usage reports to the game's own
 * objects, and covers the case where one of them is absent. Callers go through Get, which returns
 * the installed host or else a built-in one. Install swaps the pointer that Get reads and may
 * destroy the previous host, so a reference from Get must not be kept across it.
 */
#include "editor/EditorHost.h"

#include <utility>

#include "ads/AdsController.h"
#include "foundation/GameController.h"
#include "foundation/LoadingController.h"
#include "foundation/SceneType.h"
#include "foundation/SceneUi.h"
#include "platform/Guard.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "services/VelaAnalytics.h"

namespace {

// The static is created on first use, so a host can be installed at any point of start-up.
std::shared_ptr<EditorHost>& Installed() {
    static std::shared_ptr<EditorHost> host;
    return host;
}

}  // namespace

EditorHost& EditorHost::Get() {
    static EditorHost fallback;
    if (auto& host = Installed()) return *host;
    return fallback;
}

void EditorHost::Install(std::shared_ptr<EditorHost> host) {
    Installed() = std::move(host);
}

void EditorHost::ShowVideo(std::function<void()> onReward, const std::string& position,
                           const std::string& rewardType) {
    if (AdsController::instance) {
        AdsController::instance->ShowVideo(std::move(onReward), position, rewardType);
        return;
    }
    // Without the facade no video can be ready: the answer the player sees
    // is the scene's error popup, and nothing is rewarded.
    eng::Log::Error("EditorHost: no ad facade for the rewarded video \"" + position + "\"");
    eng::Guard("EditorHost: error popup", [] {
        if (SceneUi* ui = SceneUi::ForActiveScene()) ui->OpenPopupError();
    });
}

void EditorHost::ShowInter(std::function<void()> onClosed, const std::string& position) {
    if (AdsController::instance) {
        AdsController::instance->ShowInter(std::move(onClosed), position);
        return;
    }
    // Callers continue their work in this callback, so it runs at once when there is no facade. An
    // empty function is skipped, because calling one throws.
    if (onClosed) onClosed();
}

void EditorHost::ForceStartGame() {
    // The ways back are tried in order and the first one available ends the call: the game
    // controller, then the loading controller, then a direct load of the scene.
    if (GameController::instance) {
        GameController::instance->ForceStartGame();
        return;
    }
    if (LoadingController::instance) {
        LoadingController::instance->LoadToScene(SceneType::Start);
        return;
    }
    // A negative index means there is no such scene to load, which leaves only the log entry.
    if (eng::SceneManager::IndexOf("Start") >= 0) {
        eng::SceneManager::LoadSceneAsync("Start");
        return;
    }
    eng::Log::Error("EditorHost: no \"Start\" scene to go back to");
}

void EditorHost::SubmitEventClickBt(const std::string& nameBt) {
    if (VelaAnalytics* analytics = VelaAnalytics::Instance())
        analytics->LogEvent("using_element", "element", nameBt);
}
