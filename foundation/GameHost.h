#pragma once
// What the game's screens ask of the world around them: the ad facade's
// rewarded videos, interstitials, app-open ad and banners, scene changes
// behind the loading overlay, the click sound and analytics. The facade and
// the services toolkit build on this folder, so the game's own host lives
// beside the facade (ads/AdsController.cpp) and is published once, as the
// program starts; tests put a fake in its place.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/SceneType.h"

class GameHost {
  public:
    // How a rewarded video ended without its reward.
    enum class NoReward { Closed, Failed };
    // Parameters in the order they are sent.
    using Params = std::vector<std::pair<std::string, std::string>>;

    virtual ~GameHost() = default;

    // onReward runs only after a completed video; with none ready the active
    // scene's error popup opens. onNoReward, when given, hears the video close
    // without its reward or fail to show (a reward may still follow a close
    // by a moment).
    virtual void ShowVideo(std::function<void()> onReward, const std::string& position,
                           const std::string& rewardType, std::function<void(NoReward)> onNoReward = {}) = 0;
    // onClosed always runs: after the ad, or at once when none is shown.
    virtual void ShowInter(std::function<void()> onClosed, const std::string& position) = 0;
    // The start-up app-open ad, without pacing; onClosed always runs.
    virtual void ShowAppOpen(std::function<void()> onClosed, const std::string& position) = 0;
    virtual void ShowBannerAdaptive() = 0;
    virtual void ShowBannerCollap() = 0;
    // The mediator's manually loaded ad types (the start-up overlay asks).
    virtual void LoadAdsManual() = 0;

    // Through the loading overlay; logged when there is none.
    virtual void LoadScene(SceneType scene) = 0;
    // Leaves the editor for the "Start" scene (the editor scene's controller).
    virtual void ForceStartGame() = 0;
    virtual void PlaySoundClick() = 0;

    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& paramName,
                          const std::string& paramValue) = 0;
    virtual void LogEvent(const std::string& eventName, const Params& params) = 0;
    // "using_element" with the button's name.
    virtual void SubmitEventClickBt(const std::string& nameBt) = 0;

    // The fake when a test put one, else the published host.
    static GameHost& Get();
    // The game's host, published once at start.
    static GameHost& Published();
    static void Publish(std::shared_ptr<GameHost> host);
    // Tests: host in place of the published one; null puts that one back.
    static void Fake(std::shared_ptr<GameHost> host);
};
