/*
 * Looks up the grid layout once, on waking, for others to read.
 */
#include "foundation/SetSizeBt.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(SetSizeBt);

void SetSizeBt::Awake() {
    gridLayoutGroup = GetComponent<eng::GridLayoutGroup>();
}
