#include "services/VelaLevelTracking.h"

#include "platform/Layout.h"
#include "services/VelaFirebase.h"

VelaLevelTracking* VelaLevelTracking::Instance() {
    if (!instance) instance = VelaFirebase::LevelTracking();
    return instance.get();
}

ENG_REGISTER_COMPONENT(VelaLevelTracking);
