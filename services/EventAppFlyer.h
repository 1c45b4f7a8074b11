#pragma once
// A placeholder of the game's event hooks: its start and per-frame hooks do
// nothing yet.
#include "platform/Component.h"

class EventAppFlyer : public eng::Behaviour {};
