/*
 * Registers the battle story's pad as a component type derived from PopupViewChangePos.
 */
#include "battles/story/PopupViewChangePosBStory.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT_OF(PopupViewChangePosBStory, PopupViewChangePos);
