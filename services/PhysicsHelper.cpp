#include "services/PhysicsHelper.h"

#include "platform/Layers.h"

namespace VelaToolKit {

// The game defines no "Land" layer, so it reads -1.
const int PhysicsHelper::LAYER_LAND = eng::Layers::NameToLayer("Land");
const int PhysicsHelper::LAYER_DEFAULT = eng::Layers::NameToLayer("Default");

}  // namespace VelaToolKit
