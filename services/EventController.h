#pragma once
// A placeholder of the game's event controller; it does nothing yet.
#include "platform/Component.h"

class EventController : public eng::Behaviour {};
