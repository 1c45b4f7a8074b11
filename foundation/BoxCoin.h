#pragma once
// Marks the coin box of a layout; it has no behaviour.
#include "platform/Component.h"

class BoxCoin : public eng::Behaviour {};
