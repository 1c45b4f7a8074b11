#pragma once
// Tracks one level session at a time and sends its start and end as
// "level_start" and "level_end". The ad layer adds its show counts and
// revenue to the current record while there is one; no screen of this game
// starts a level, so there never is.
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "services/LevelEvent.h"

class VelaLevelTracking : public eng::Behaviour {
  public:
    // VelaFirebase::LevelTracking, cached on first use.
    static VelaLevelTracking* Instance();

    // A new record for level "level_" + levelName in the mode's name, then
    // "level_start". Amounts of -1 are not tracked.
    void LogLevelStart(int _levelName, int _levelMode, int _resourceAmount,
                       int _resourceAmountType2);
    // "level_end" with the result and the whole seconds played, then a new
    // empty record for the ad counts that follow. Without a started level it
    // does nothing.
    void LogLevelEnd(int _result);
    // A new empty record.
    void RefreshLevelEvent();
    // A new empty record when there is none and a level was started before.
    void RereshLogLevelEvent();

    // True the first time a level starts (or ends), which sets the level's
    // marker; the answer goes into the record.
    bool isFirstTimeStart();
    bool isFirstTimeEnd();
    // True only when the level was won before; the first win sets the marker
    // and answers false. The answer goes into the record as 0 or 1.
    bool isWin();

    // The current record's fields. Without a record they throw
    // eng::NullReferenceError, as a missing record is a caller's fault.
#define VELA_LEVEL_FIELD(Type, name) \
    Type name() const {              \
        return Record().name;        \
    }                                \
    void Set##name(Type value) {     \
        Record().name = value;       \
    }
    VELA_LEVEL_FIELD(std::string, levelName)
    VELA_LEVEL_FIELD(std::string, levelMode)
    VELA_LEVEL_FIELD(int, resourceAmount)
    VELA_LEVEL_FIELD(int, resourceAmountType2)
    VELA_LEVEL_FIELD(int, resourceIn)
    VELA_LEVEL_FIELD(int, resourceOut)
    VELA_LEVEL_FIELD(int, resourceInType2)
    VELA_LEVEL_FIELD(int, resourceOutType2)
    VELA_LEVEL_FIELD(int, result)
    VELA_LEVEL_FIELD(int, playTime)
    VELA_LEVEL_FIELD(int, interShow)
    VELA_LEVEL_FIELD(int, videoReward)
    VELA_LEVEL_FIELD(int, bannerShow)
    VELA_LEVEL_FIELD(int, nativeShow)
    VELA_LEVEL_FIELD(int, mrecShow)
    VELA_LEVEL_FIELD(int, aoaShow)
    VELA_LEVEL_FIELD(double, revenueInLevel)
#undef VELA_LEVEL_FIELD
    void SetisFirstTimeStart(bool value) {
        Record().isFirstTimeStart = value;
    }
    void SetisFirstTimeEnd(bool value) {
        Record().isFirstTimeEnd = value;
    }
    void SetisWin(int value) {
        Record().isWin = value;
    }

    float timeStartLevel = 0;  // game time of the start
    bool isLoged = false;      // a level was started at least once
    std::optional<LevelEvent> eventLevelPlay;

    static inline eng::Ref<VelaLevelTracking> instance;

  private:
    LevelEvent& Record();
    const LevelEvent& Record() const;
    // The marker levelName + suffix: true when it was not yet set, and sets it.
    bool FirstTime(const char* suffix);

    bool levelStarted_ = false;  // the record is that of a started level
};
