/*
 * Registers EventFireBase with the engine as a component; nothing else happens here.
 */
#include "services/EventFireBase.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(EventFireBase);
