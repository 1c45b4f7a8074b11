#pragma once
// The home scene as the reward screens see it: the cross-scene state, a
// phone-sized canvas with the main panel and the home router, analytics on
// and recorded by the Firebase stand-in, and a host in place of the ad facade
// and the scene change. Each test has its own data folder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/EditorHost.h"
#include "foundation/SeamlessData.h"
#include "foundation/UiControllerStart.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/PlayerPrefs.h"
#include "platform/Scene.h"
#include "platform/services/FirebaseAnalytics.h"
#include "platform/ui/Button.h"
#include "services/VelaAnalytics.h"
#include "tests/foundation/GameSceneFixture.h"

namespace rewardstest {

// Rewarded requests wait for the test to reward them; interstitials close at
// once and are counted.
class FakeHost : public EditorHost {
  public:
    struct Video {
        std::function<void()> onReward;
        std::string position, rewardType;
    };
    std::vector<Video> videos;
    std::vector<std::string> inters;
    int leaves = 0;

    void ShowVideo(std::function<void()> onReward, const std::string& position,
                   const std::string& rewardType) override {
        videos.push_back({std::move(onReward), position, rewardType});
    }
    void ShowInter(std::function<void()> onClosed, const std::string& position) override {
        inters.push_back(position);
        if (onClosed) onClosed();
    }
    void ForceStartGame() override { leaves++; }
    void SubmitEventClickBt(const std::string&) override {}

    // Earns the reward of the last request.
    void Reward() {
        ASSERT_FALSE(videos.empty()) << "no rewarded request to reward";
        auto fn = videos.back().onReward;
        if (fn) fn();
    }
};

class RewardsTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        UsePhoneScreen();
        eng::Resources::ClearCache();
        eng::FirebaseAnalytics::Reset();
        host = std::make_shared<FakeHost>();
        EditorHost::Install(host);
        LoadStart();
        ASSERT_NE(router, nullptr);
    }
    // A later start of the game on the same store.
    void Relaunch() {
        eng::Engine::Get().Reset();
        router = nullptr;
        LoadStart();
    }
    void LoadStart() {
        eng::SceneManager::Register(0, "Start", [this](eng::Scene&) { BuildStart(); });
        eng::SceneManager::LoadScene(0);
        Frames(1);
    }
    void TearDown() override {
        EditorHost::Install(nullptr);
        VelaAnalytics::instance = nullptr;
        GameSceneTest::TearDown();
    }

    void BuildStart() {
        eng::GameObject::Create("SeamlessData")->AddComponent<SeamlessData>();
        auto* a = eng::GameObject::Create("Analytics")->AddComponent<VelaAnalytics>();
        a->EnableAnalytics = true;
        a->IsFirebaseInitialized = true;
        VelaAnalytics::instance = a;
        eng::GameObject* canvas = MakeCanvas();
        eng::GameObject* panel = eng::GameObject::Create("PanelMain", canvas);
        panel->transform().SetAnchors({0, 0}, {1, 1});
        panel->transform().SetSizeDelta({0, 0});
        canvas->SetActive(false);
        router = canvas->AddComponent<UiControllerStart>();
        router->panelMain = panel;
        router->canvasMain = canvas->GetComponent<eng::Canvas>();
        canvas->SetActive(true);
    }

    static void Tap(const eng::Ref<eng::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick();
    }

    static std::vector<eng::AnalyticsEvent> EventsNamed(const std::string& name) {
        std::vector<eng::AnalyticsEvent> out;
        for (const auto& e : eng::FirebaseAnalytics::Events())
            if (e.name == name) out.push_back(e);
        return out;
    }
    static std::string Param(const eng::AnalyticsEvent& e, const std::string& name) {
        const eng::AnalyticsParameter* p = e.Find(name);
        if (!p) return "<missing>";
        const auto* s = std::get_if<std::string>(&p->value);
        return s ? *s : "<not text>";
    }

    UiControllerStart* router = nullptr;
    std::shared_ptr<FakeHost> host;
};

}  // namespace rewardstest
