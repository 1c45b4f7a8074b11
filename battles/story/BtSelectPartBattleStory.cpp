/*
 * Registers the slot tab; uiBattle is another name for the inherited panel link.
 */
#include "battles/story/BtSelectPartBattleStory.h"

ENG_REGISTER_COMPONENT_OF(BtSelectPartBattleStory, BtSelectPart);
