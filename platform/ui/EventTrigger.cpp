/*
 * Registers the EventTrigger component; its handlers are defined inline in the header.
 */
#include "platform/ui/EventTrigger.h"

#include "platform/Layout.h"

namespace eng {

ENG_REGISTER_COMPONENT(EventTrigger);

}  // namespace eng
