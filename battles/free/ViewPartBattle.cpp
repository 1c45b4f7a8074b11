/*
 * Runs the editor grid's Awake first, then keeps the seamless data.
 */
#include "battles/free/ViewPartBattle.h"

#include "foundation/SeamlessData.h"

ENG_REGISTER_COMPONENT_OF(ViewPartBattle, ViewPart);

void ViewPartBattle::Awake() {
    ViewPart::Awake();
    seamlessData = SeamlessData::instance;
}
