/*
 * Registers EventAppFlyer with the engine as a component that adds no behaviour.
 */
#include "services/EventAppFlyer.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(EventAppFlyer);
