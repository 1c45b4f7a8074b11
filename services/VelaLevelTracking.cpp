/*
 * Holds the record of one level session and hands it to analytics at the start and at the end,
 * with per-level markers kept in PlayerPrefs. LogLevelStart replaces the record, LogLevelEnd
 * completes it, sends it and leaves an empty one. The marker methods write as well as answer, so
 * how often they are called matters, and they need the level name in the record.
 */
#include "services/VelaLevelTracking.h"

#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "services/LevelTrackingMode.h"
#include "services/VelaAnalytics.h"
#include "services/VelaFirebase.h"

namespace {

// The mode's member name; a number outside the members reads as itself.
std::string ModeName(int mode) {
    const std::string name = VelaToolKit::ToString(VelaToolKit::LevelTrackingMode(mode));
    return name.empty() ? std::to_string(mode) : name;
}

}  // namespace

VelaLevelTracking* VelaLevelTracking::Instance() {
    // A null result is not kept: the next call looks again, so calling before the bootstrap has
    // run does no lasting harm.
    if (!instance) instance = VelaFirebase::LevelTracking();
    return instance.get();
}

LevelEvent& VelaLevelTracking::Record() {
    if (!eventLevelPlay) throw eng::NullReferenceError();
    return *eventLevelPlay;
}

const LevelEvent& VelaLevelTracking::Record() const {
    if (!eventLevelPlay) throw eng::NullReferenceError();
    return *eventLevelPlay;
}

void VelaLevelTracking::LogLevelStart(int _levelName, int _levelMode, int _resourceAmount,
                                      int _resourceAmountType2) {
    isLoged = true;
    // Anything gathered in the previous record, such as ad counts, is dropped here.
    eventLevelPlay = LevelEvent{};
    levelStarted_ = true;
    timeStartLevel = float(eng::Time::time());
    eventLevelPlay->levelName = "level_" + std::to_string(_levelName);
    eventLevelPlay->levelMode = ModeName(_levelMode);
    eventLevelPlay->resourceAmount = _resourceAmount;
    eventLevelPlay->resourceAmountType2 = _resourceAmountType2;
    eng::Guard("VelaLevelTracking::LogLevelStart", [this] {
        if (auto* analytics = VelaAnalytics::Instance()) analytics->LevelStartEvent(*this);
    });
}

void VelaLevelTracking::LogLevelEnd(int _result) {
    // An empty record also exists between levels, so the record alone does not prove a started
    // level. The flag also drops a second end call.
    if (!eventLevelPlay || !levelStarted_) return;
    eventLevelPlay->result = _result;
    // The cast cuts the fraction: a start at 10.5 and an end at 73.25 give 62.
    eventLevelPlay->playTime = int(eng::Time::time() - double(timeStartLevel));
    eng::Guard("VelaLevelTracking::LogLevelEnd", [this] {
        if (auto* analytics = VelaAnalytics::Instance()) analytics->LevelEndEvent(*this);
    });
    // Must follow the event, which is built from the record being replaced.
    RefreshLevelEvent();
}

void VelaLevelTracking::RefreshLevelEvent() {
    eventLevelPlay = LevelEvent{};
    levelStarted_ = false;
}

void VelaLevelTracking::RereshLogLevelEvent() {
    if (!eventLevelPlay && isLoged) RefreshLevelEvent();
}

// Asking uses the marker up. For level_7 with "FirstTimeStart" the key is "level_7FirstTimeStart";
// the first call stores 1 and answers true, later calls answer false.
bool VelaLevelTracking::FirstTime(const char* suffix) {
    const std::string key = Record().levelName + suffix;
    if (eng::PlayerPrefs::GetInt(key, 0) == 1) return false;
    eng::PlayerPrefs::SetInt(key, 1);
    return true;
}

bool VelaLevelTracking::isFirstTimeStart() {
    const bool first = FirstTime("FirstTimeStart");
    Record().isFirstTimeStart = first;
    return first;
}

bool VelaLevelTracking::isFirstTimeEnd() {
    const bool first = FirstTime("FirstTimeEnd");
    Record().isFirstTimeEnd = first;
    return first;
}

// With no marker, a result of 1 stores it and answers false; the next win answers true. A result
// of 0 answers false and leaves the marker alone, and any other number counts as a win.
bool VelaLevelTracking::isWin() {
    LevelEvent& record = Record();
    const std::string key = record.levelName + "result";
    bool won = false;
    if (eng::PlayerPrefs::GetInt(key, 0) != 1 && record.result != 0)
        eng::PlayerPrefs::SetInt(key, 1);
    else
        won = eng::PlayerPrefs::GetInt(key, 0) == 1 && record.result != 0;
    record.isWin = won ? 1 : 0;
    return won;
}

ENG_REGISTER_COMPONENT(VelaLevelTracking);
