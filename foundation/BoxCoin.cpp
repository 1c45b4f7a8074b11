/*
 * Only registers the component, which lets a layout carry this marker.
 */
#include "foundation/BoxCoin.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(BoxCoin);
