/*
 * Forwards each event to the matching callback of one sink shared by the whole program; an empty
 * callback is skipped, so a sink may fill in just some of them.
 */
#include "foundation/GameAnalytics.h"

#include <utility>

namespace {

GameAnalytics::Sink& Current() {
    // Built on first use, so static initializers in other files can already call SetSink.
    static GameAnalytics::Sink sink;
    return sink;
}

}  // namespace

GameAnalytics::Sink GameAnalytics::SetSink(Sink sink) {
    // Passing an empty Sink stops the events, and the returned one can be set again later.
    return std::exchange(Current(), std::move(sink));
}

void GameAnalytics::LogEvent(const std::string& eventName, const std::string& paramName,
                             const std::string& paramValue) {
    if (auto& f = Current().logEvent) f(eventName, paramName, paramValue);
}

void GameAnalytics::SettingMusic(int value) {
    if (auto& f = Current().settingMusic) f(value);
}

void GameAnalytics::SettingSound(int value) {
    if (auto& f = Current().settingSound) f(value);
}

void GameAnalytics::RateSubmit(int star) {
    if (auto& f = Current().rateSubmit) f(star);
}
