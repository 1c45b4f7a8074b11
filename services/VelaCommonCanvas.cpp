/*
 * Exposes the canvas's two references by field name and registers the component.
 */
#include "services/VelaCommonCanvas.h"

#include "platform/Layout.h"
#include "services/ToastNoVideo.h"

void VelaCommonCanvas::Serialize(eng::Fields& f) {
    f("PopupLoading", PopupLoading);
    f("goToastNoVideo", goToastNoVideo);
}

ENG_REGISTER_COMPONENT(VelaCommonCanvas);
