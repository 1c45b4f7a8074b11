/*
 * Registers the battle's position pad, which inherits all its behaviour from PopupViewChangePos.
 */
#include "battles/free/PopupViewChangePosBattle.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT_OF(PopupViewChangePosBattle, PopupViewChangePos);
