#pragma once
// The analytics events that the foundation's screens send. The services
// toolkit builds on this folder, so it cannot be called from here: its side
// installs the sink that hands the events to VelaAnalytics. Without a sink
// the events are dropped.
#include <functional>
#include <string>

class GameAnalytics {
  public:
    struct Sink {
        // VelaAnalytics::LogEvent with one text parameter.
        std::function<void(const std::string& eventName, const std::string& paramName,
                           const std::string& paramValue)>
            logEvent;
        // VelaAnalytics::SettingMusic / SettingSound (1 on, 0 off).
        std::function<void(int value)> settingMusic;
        std::function<void(int value)> settingSound;
        // VelaAnalytics::RateSubmit with the 1-based star count.
        std::function<void(int star)> rateSubmit;
    };

    // Replaces the sink; returns the one it replaced.
    static Sink SetSink(Sink sink);

    static void LogEvent(const std::string& eventName, const std::string& paramName,
                         const std::string& paramValue);
    static void SettingMusic(int value);
    static void SettingSound(int value);
    static void RateSubmit(int star);
};
