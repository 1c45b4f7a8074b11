#pragma once
// Stand-ins the game-level fixtures share: a host in place of the game's
// (ads, leaving the editor, button reports); analytics switched on, its events
// recorded by the Firebase stand-in; and the home scene's popup router over a
// canvas.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/GameHost.h"
#include "foundation/UiControllerStart.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "services/VelaAnalytics.h"

namespace testsupport {

// Rewarded requests wait until the test rewards them (or ends them without
// the reward); interstitials close at once unless held. Leaving the scene and
// button reports are counted. Scene loads, the click sound and other analytics
// go to the game's own host.
class FakeHost : public GameHost {
  public:
    struct Video {
        std::function<void()> onReward;
        std::string position, rewardType;
        std::function<void(NoReward)> onNoReward;
    };
    std::vector<Video> videos;
    std::vector<std::string> inters;
    std::vector<std::function<void()>> heldInters;
    bool holdInters = false;
    int leaves = 0;
    std::vector<std::string> clicks;

    void ShowVideo(std::function<void()> onReward, const std::string& position, const std::string& rewardType,
                   std::function<void(NoReward)> onNoReward) override {
        videos.push_back({std::move(onReward), position, rewardType, std::move(onNoReward)});
    }
    void ShowInter(std::function<void()> onClosed, const std::string& position) override {
        inters.push_back(position);
        if (holdInters)
            heldInters.push_back(std::move(onClosed));
        else if (onClosed)
            onClosed();
    }
    void ForceStartGame() override { leaves++; }
    void SubmitEventClickBt(const std::string& nameBt) override { clicks.push_back(nameBt); }

    void ShowAppOpen(std::function<void()> onClosed, const std::string& position) override {
        Published().ShowAppOpen(std::move(onClosed), position);
    }
    void ShowBannerAdaptive() override { Published().ShowBannerAdaptive(); }
    void ShowBannerCollap() override { Published().ShowBannerCollap(); }
    void LoadAdsManual() override { Published().LoadAdsManual(); }
    void LoadScene(SceneType scene) override { Published().LoadScene(scene); }
    void PlaySoundClick() override { Published().PlaySoundClick(); }
    void LogEvent(const std::string& eventName) override { Published().LogEvent(eventName); }
    void LogEvent(const std::string& eventName, const std::string& paramName,
                  const std::string& paramValue) override {
        Published().LogEvent(eventName, paramName, paramValue);
    }
    void LogEvent(const std::string& eventName, const Params& params) override {
        Published().LogEvent(eventName, params);
    }

    // Earns the reward of request k (the last one by default).
    void Reward(int k = -1) {
        ASSERT_FALSE(videos.empty()) << "no rewarded request to reward";
        size_t i = k < 0 ? videos.size() - 1 : size_t(k);
        ASSERT_LT(i, videos.size());
        // A copy: the reward may ask for another video.
        auto fn = videos[i].onReward;
        if (fn) fn();
    }
    // Ends request k (the last one by default) without its reward.
    void EndWithoutReward(NoReward how, int k = -1) {
        ASSERT_FALSE(videos.empty()) << "no rewarded request to end";
        size_t i = k < 0 ? videos.size() - 1 : size_t(k);
        ASSERT_LT(i, videos.size());
        auto fn = videos[i].onNoReward;
        if (fn) fn(how);
    }
    void CloseHeldInters() {
        auto held = std::move(heldInters);
        heldInters.clear();
        for (auto& fn : held)
            if (fn) fn();
    }
};

// Analytics as it runs once Firebase is up.
inline VelaAnalytics* MakeAnalytics() {
    auto* a = eng::GameObject::Create("Analytics")->AddComponent<VelaAnalytics>();
    a->EnableAnalytics = true;
    a->IsFirebaseInitialized = true;
    VelaAnalytics::instance = a;
    return a;
}

// The home scene's router on canvas, over a main panel that fills it.
inline UiControllerStart* MakeHomeRouter(eng::GameObject* canvas) {
    eng::GameObject* panel = eng::GameObject::Create("PanelMain", canvas);
    panel->transform().SetAnchors({0, 0}, {1, 1});
    panel->transform().SetSizeDelta({0, 0});
    canvas->SetActive(false);
    auto* router = canvas->AddComponent<UiControllerStart>();
    router->panelMain = panel;
    router->canvasMain = canvas->GetComponent<eng::Canvas>();
    canvas->SetActive(true);
    return router;
}

}  // namespace testsupport
