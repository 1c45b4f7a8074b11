/*
 * Registers ViewPartBattleStory with the engine as a component derived from ViewPart.
 */
#include "battles/story/ViewPartBattleStory.h"

ENG_REGISTER_COMPONENT_OF(ViewPartBattleStory, ViewPart);
