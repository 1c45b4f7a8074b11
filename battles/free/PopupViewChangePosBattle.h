#pragma once
// The free battle's position pad.
#include "editor/PopupViewChangePos.h"

class PopupViewChangePosBattle : public PopupViewChangePos {};
