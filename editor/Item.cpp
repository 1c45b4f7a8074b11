/*
 * Registers the Item component; its fields and serialization sit in the header.
 */
#include "editor/Item.h"

ENG_REGISTER_COMPONENT(Item);
