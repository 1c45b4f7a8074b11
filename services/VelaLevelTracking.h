#pragma once
// Tracks one level session at a time. The ad layer adds its show counts and
// revenue to the current record while there is one; no screen of this game
// starts a level, so there never is.
#include <optional>

#include "platform/Component.h"
#include "platform/Object.h"
#include "services/LevelEvent.h"

class VelaLevelTracking : public eng::Behaviour {
  public:
    // VelaFirebase::LevelTracking, cached on first use.
    static VelaLevelTracking* Instance();

    float timeStartLevel = 0;  // game time of the start
    bool isLoged = false;      // a level was started at least once
    std::optional<LevelEvent> eventLevelPlay;

    static inline eng::Ref<VelaLevelTracking> instance;
};
