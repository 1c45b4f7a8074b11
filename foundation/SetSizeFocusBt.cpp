/*
 * Registers the component type with the engine and adds nothing else.
 */
#include "foundation/SetSizeFocusBt.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(SetSizeFocusBt);
