/*
 * Registers the component type with the engine; nothing else runs here.
 */
#include "rewards/BtItemInShop.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(BtItemInShop);
