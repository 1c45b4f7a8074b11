#pragma once
// The no-internet popup's component; it has no behaviour of its own.
#include "platform/Component.h"

class PopupNoInternet : public eng::Behaviour {};
