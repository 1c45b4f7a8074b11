#pragma once
// What the battle screens ask of the world around them: the click sound,
// scene changes behind the loading overlay, the ad facade and analytics.
// Each reaches the game's run-long objects when they exist and does nothing
// (an interstitial continuation still runs) when they do not.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/SceneType.h"

class BattleHost {
  public:
    static void PlaySoundClick();
    // Through the loading controller; logged when there is none.
    static void LoadScene(SceneType scene);

    // onReward runs only after a completed video.
    static void ShowVideo(std::function<void()> onReward, const std::string& position,
                          const std::string& rewardType);
    // onClosed always runs, at once when there is no ad facade.
    static void ShowInter(std::function<void()> onClosed, const std::string& position);

    // Parameters in the order they are sent.
    using Params = std::vector<std::pair<std::string, std::string>>;
    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const std::string& paramName,
                         const std::string& paramValue);
    static void LogEvent(const std::string& eventName, const Params& params);
    // "using_element" with the button's name.
    static void SubmitEventClickBt(const std::string& nameBt);
};
