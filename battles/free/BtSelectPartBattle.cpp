/*
 * Registers the part tab with BtSelectPart as its base.
 */
#include "battles/free/BtSelectPartBattle.h"

ENG_REGISTER_COMPONENT_OF(BtSelectPartBattle, BtSelectPart);
