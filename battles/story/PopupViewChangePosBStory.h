#pragma once
// The battle story's position pad.
#include "editor/PopupViewChangePos.h"

class PopupViewChangePosBStory : public PopupViewChangePos {};
