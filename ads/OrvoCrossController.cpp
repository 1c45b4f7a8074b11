#include "ads/OrvoCrossController.h"

#include "platform/Layout.h"
#include "platform/Scene.h"

ENG_REGISTER_COMPONENT(OrvoCrossController);

eng::Ref<OrvoCrossController> OrvoCrossController::instance;

void OrvoCrossController::Awake() {
    // The copy made when "Start" loads again leaves the first one in place.
    if (instance && instance.get() != this) {
        eng::Destroy(gameObject());
        return;
    }
    instance = this;
    eng::SceneManager::DontDestroyOnLoad(gameObject());
}
