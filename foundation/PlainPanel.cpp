/*
 * Serves two buttons whose controllers are looked up at the click, not kept. Closing destroys the
 * screen and may reopen the home menu; going on compares goTo with three names and prefers the
 * live controller of that route, with the loading overlay as the fallback for scene changes.
 */
#include "foundation/PlainPanel.h"

#include "foundation/GameController.h"
#include "foundation/LoadingController.h"
#include "foundation/SeamlessData.h"
#include "foundation/StartController.h"
#include "foundation/UiControllerStart.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Scene.h"

ENG_REGISTER_COMPONENT(PlainPanel);

namespace {

void Click() {
    if (SeamlessData* sd = SeamlessData::instance.get()) sd->PlaySoundClick();
}

void Load(SceneType type) {
    if (LoadingController* loading = LoadingController::instance.get())
        loading->LoadToScene(type);
    else
        eng::Log::Error("PlainPanel: no loading controller");
}

}  // namespace

void PlainPanel::Serialize(eng::Fields& f) {
    f("btClose", btClose);
    f("btGo", btGo);
    f("goTo", goTo);
}

void PlainPanel::Awake() {
    if (btClose) btClose->onClick.Add([this] { BtClose(); }, this);
    if (btGo) btGo->onClick.Add([this] { BtGo(); }, this);
}

void PlainPanel::BtClose() {
    Click();
    eng::Destroy(gameObject());
    // The home scene never stays empty: back to its menu when neither the menu
    // nor the hub is left under this screen.
    UiControllerStart* home = UiControllerStart::instance.get();
    // In a scene other than "Start" the name test fails and the screen simply goes.
    if (home && eng::SceneManager::ActiveSceneName() == "Start" && !home->ShowsScreen(gameObject()))
        home->OpenPopupStart();
}

void PlainPanel::BtGo() {
    Click();
    if (goTo == "PopupFunction") {
        // Without a home controller the screen stays, so the player is not left with nothing open.
        if (UiControllerStart* home = UiControllerStart::instance.get()) {
            home->OpenPopupFunction();
            eng::Destroy(gameObject());
        }
    } else if (goTo == "GamePlay") {
        if (StartController* start = StartController::instance.get())
            start->ForceStartGame();
        else
            Load(SceneType::GamePlay);
    } else if (goTo == "Start") {
        // Raised before the scene change begins, so it is already set when "Start" comes up.
        if (SeamlessData* sd = SeamlessData::instance.get()) sd->onPopupStart = true;
        if (GameController* game = GameController::instance.get())
            game->ForceStartGame();
        else
            Load(SceneType::Start);
    } else {
        // An unset goTo lands here too; the screen stays open.
        eng::Log::Error("PlainPanel: no way to \"" + eng::SanitizeForLog(goTo) + "\"");
    }
}
