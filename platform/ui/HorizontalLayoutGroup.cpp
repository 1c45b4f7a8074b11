/*
 * Registers the HorizontalLayoutGroup component and defines nothing else.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/Layout.h"

namespace eng {

ENG_REGISTER_COMPONENT(HorizontalLayoutGroup);

}  // namespace eng
