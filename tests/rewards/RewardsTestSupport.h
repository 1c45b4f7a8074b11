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

#include "foundation/GameHost.h"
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
#include "tests/support/GameStandIns.h"

namespace rewardstest {

using testsupport::FakeHost;

class RewardsTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        UsePhoneScreen();
        eng::Resources::ClearCache();
        eng::FirebaseAnalytics::Reset();
        host = std::make_shared<FakeHost>();
        GameHost::Fake(host);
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
        GameHost::Fake(nullptr);
        VelaAnalytics::instance = nullptr;
        GameSceneTest::TearDown();
    }

    void BuildStart() {
        eng::GameObject::Create("SeamlessData")->AddComponent<SeamlessData>();
        testsupport::MakeAnalytics();
        router = testsupport::MakeHomeRouter(MakeCanvas());
    }

    static void Tap(const eng::Ref<eng::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick();
    }

    UiControllerStart* router = nullptr;
    std::shared_ptr<FakeHost> host;
};

}  // namespace rewardstest
