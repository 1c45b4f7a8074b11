/*
 * Registers VerticalLayoutGroup as a component; its methods are inline in the class.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/Layout.h"

namespace eng {

ENG_REGISTER_COMPONENT(VerticalLayoutGroup);

}  // namespace eng
