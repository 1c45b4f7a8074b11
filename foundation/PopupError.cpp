/*
 * Chains a timer and a coroutine at each enable: OnEnable schedules SetText, which writes the
 * message and starts CloseLater.
 */
#include "foundation/PopupError.h"

#include "foundation/SceneUi.h"
#include "platform/Layout.h"
#include "platform/Scene.h"

ENG_REGISTER_COMPONENT(PopupError);

void PopupError::Serialize(eng::Fields& f) {
    f("txtError", txtError);
}

void PopupError::OnEnable() {
    Invoke("SetText", kTextDelay, [this] { SetText(); });
}

void PopupError::SetText() {
    if (txtError) txtError->SetText(kMessage);
    StartCoroutine(CloseLater());
}

eng::Routine PopupError::CloseLater() {
    // Real time runs on even while the time scale is 0.
    co_await eng::WaitRealSeconds(kCloseDelay);
    if (eng::SceneManager::ActiveSceneName() == "Battle") OnCloseInBattle();
    if (SceneUi* ui = SceneUi::ForActiveScene()) ui->ClosePopupError();
}
