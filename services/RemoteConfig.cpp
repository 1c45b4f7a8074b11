/*
 * Makes the RemoteConfig class known to the engine's component registry.
 */
#include "services/RemoteConfig.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(RemoteConfig);
