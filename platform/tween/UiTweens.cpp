// Compiles the checks of UiTweens.h with the engine, so a change to the UI
// components' accessors breaks here rather than in game code.
#include "platform/tween/UiTweens.h"
