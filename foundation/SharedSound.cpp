/*
 * Holds one program-wide link to the sound object; a new registration replaces it, and readers get
 * a copy.
 */
#include "foundation/SharedSound.h"

namespace {

BehaviourLink<SharedSound>& Slot() {
    static BehaviourLink<SharedSound> current;
    return current;
}

}  // namespace

BehaviourLink<SharedSound> SharedSound::Current() {
    return Slot();
}

void SharedSound::Set(BehaviourLink<SharedSound> link) {
    Slot() = std::move(link);
}
