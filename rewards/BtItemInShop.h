#pragma once
// Marks the shop's item cell layout; it has no behaviour of its own.
#include "platform/Component.h"

class BtItemInShop : public eng::Behaviour {};
