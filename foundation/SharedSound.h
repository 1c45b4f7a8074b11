#pragma once
// What the cross-scene state asks of the run-long sound object
// (SoundController), which registers itself here when it wakes.
#include "foundation/BehaviourLink.h"

class SharedSound {
  public:
    virtual ~SharedSound() = default;

    virtual void PlaySoundClick() = 0;

    template <class T>
    static void Register(T* sound) {
        Set(BehaviourLink<SharedSound>(sound));
    }
    // The live sound object, or an empty link.
    static BehaviourLink<SharedSound> Current();

  private:
    static void Set(BehaviourLink<SharedSound> link);
};
