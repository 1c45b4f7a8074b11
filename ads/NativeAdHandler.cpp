#include "ads/NativeAdHandler.h"

#include "foundation/SceneUi.h"
#include "platform/Engine.h"
#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(NativeAdHandler);

void NativeAdHandler::Serialize(eng::Fields& f) {
    f("btCancel", btCancel);
    f("btExit", btExit);
}

void NativeAdHandler::Awake() {
    if (btCancel) btCancel->onClick.Add([this] { BtCancel(); }, this);
    if (btExit) btExit->onClick.Add([this] { BtExit(); }, this);
}

void NativeAdHandler::BtCancel() {
    // "Start", "GamePlay", "Battle" and "BattleStory" each have their
    // controller; any other scene has nothing to close.
    if (SceneUi* ui = SceneUi::ForActiveScene()) ui->CloseScreenQuit();
}

void NativeAdHandler::BtExit() {
    eng::Engine::Get().SendQuit();
}
