/*
 * Checks for a new press each frame, destroys the sparkle left from the last one and makes another
 * at the pressed point, under the root canvas that Awake looked up.
 */
#include "foundation/FxTap.h"

#include "platform/input/Input.h"
#include "platform/ui/RectTransformUtility.h"

ENG_REGISTER_COMPONENT(FxTap);

void FxTap::Serialize(eng::Fields& f) {
    f("FX", FX);
}

void FxTap::Awake() {
    eng::Canvas* canvas = gameObject()->GetComponentInParent<eng::Canvas>();
    cam = canvas ? canvas->rootCanvas() : nullptr;
}

void FxTap::Update() {
    if (!eng::Input::GetMouseButtonDown(0)) return;
    if (fx) eng::Destroy(fx.get());
    eng::Vec2 world = eng::ScreenToWorldPoint(eng::Input::mousePosition());
    // The top of the UI: only objects inside a canvas are drawn.
    eng::GameObject* top = cam ? cam->gameObject() : nullptr;
    fx = eng::Layouts::Instantiate(FX, top, world);
    if (fx) {
        fx->SetActive(true);
        // Siblings are drawn in order, so being last puts the sparkle over the others.
        fx->SetAsLastSibling();
    }
}
