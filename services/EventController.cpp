/*
 * Registers EventController with the engine as a component that adds no behaviour.
 */
#include "services/EventController.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(EventController);
