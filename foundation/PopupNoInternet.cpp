/*
 * Registers the component and adds no logic or state.
 */
#include "foundation/PopupNoInternet.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(PopupNoInternet);
