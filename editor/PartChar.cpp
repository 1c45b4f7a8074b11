/*
 * Reads a layer's local position and drops the fractions, -3.7 becoming -3.
 */
#include "editor/PartChar.h"

#include <cmath>

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(PartChar);

eng::Vec2 PartChar::GetPos() const {
    eng::Vec2 p = transform().localPosition();
    return {std::trunc(p.x), std::trunc(p.y)};
}
