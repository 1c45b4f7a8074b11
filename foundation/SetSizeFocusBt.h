#pragma once
// Marks a focus button of a layout; it has no behaviour.
#include "platform/Component.h"

class SetSizeFocusBt : public eng::Behaviour {};
