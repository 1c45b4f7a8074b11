/*
 * Runs the arrival and departure of a scene. Start turns the snow on, then reads the request flags
 * held in the shared SeamlessData and passes them to the UI controller that Router finds;
 * OnDisable turns the snow off again. ForceStartGame leaves through LoadingController and logs an
 * error when there is none.
 */
#include "foundation/StartController.h"

#include "foundation/LoadingController.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Log.h"

ENG_REGISTER_COMPONENT(StartController);

eng::Ref<StartController> StartController::instance;

void StartController::Serialize(eng::Fields& f) {
    f("uiControllerStart", uiControllerStart);
}

void StartController::Awake() {
    instance = this;
}

void StartController::Start() {
    OnSnow();
    seamlessData = SeamlessData::instance;
    if (SeamlessData* sd = seamlessData.get()) {
        UiControllerStart* ui = Router();
        // The hub request wins when both flags are set. It is cleared before opening, so a later
        // arrival does not repeat it.
        if (sd->onPopupFunction) {
            sd->onPopupFunction = false;
            if (ui) ui->OpenPopupFunction();
        } else if (sd->onPopupStart) {
            if (ui) ui->OpenPopupStart();
        }
    }
    Invoke("LoadGame", 0.1f, [this] { LoadGame(); });
}

void StartController::OnDisable() {
    OffSnow();
}

void StartController::ForceStartGame() {
    if (LoadingController* loading = LoadingController::instance.get())
        loading->LoadToScene(SceneType::GamePlay);
    else
        eng::Log::Error("StartController: no loading controller to open the editor");
}

void StartController::OnPopupFunction() {
    if (UiControllerStart* ui = Router()) ui->OpenPopupFunction();
}

void StartController::OnSnow() {
    eng::Guard("StartController: snow", [] { SeamlessData::instance->SetActiveSnow(true); });
}

void StartController::OffSnow() {
    eng::Guard("StartController: snow", [] { SeamlessData::instance->SetActiveSnow(false); });
}

UiControllerStart* StartController::Router() const {
    // The reference set in content comes first, then the registered instance. Either may be null,
    // so callers check the result.
    return uiControllerStart ? uiControllerStart.get() : UiControllerStart::instance.get();
}
