#pragma once
// The home scene's popup router over a phone-sized canvas, the cross-scene
// state with the boxed avatars of the installed content, analytics recorded,
// a fixed wall clock and a host that answers rewarded videos in the test's
// place (see TestBase). Relaunch(seconds) is a new run of the game on the
// same data folder, seconds after the last one quit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/GameHost.h"
#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "foundation/UiControllerStart.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/input/Input.h"
#include "platform/services/FirebaseAnalytics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/GameStandIns.h"
#include "tests/support/TestBase.h"

namespace rewardstest {

class HomeTest : public testsupport::TestBase {
  protected:
    // 03/02/2026 09:00:00 UTC.
    static constexpr double kNow = 1772442000.0;

    void SetUp() override {
        TestBase::SetUp();
        eng::WallClock::SetFixed(kNow, 0);
        host = std::make_shared<testsupport::FakeHost>();
        GameHost::Fake(host);
        auto seeds = eng::Resources::LoadJson("Data/Seeds");
        ASSERT_TRUE(seeds && seeds->contains("dataAvatarMB"));
        boxSeed_ = (*seeds)["dataAvatarMB"].get<std::string>();
        Launch();
    }
    void OnLog(eng::LogLevel level, std::string_view line) override {
        if (level == eng::LogLevel::Error) errors.emplace_back(line);
    }

    // A fresh engine over the same store: the objects of the home scene.
    void Launch() {
        eng::Engine::Get().Reset();
        eng::Time::SetRealClockSimulated(true);
        eng::Time::Reset();
        eng::Input::Reset();
        eng::EventSystem::Reset();
        eng::FirebaseAnalytics::Reset();
        eng::Random::Seed(7);
        eng::Screen::SetSize(540, 960);
        testsupport::MakeAnalytics();
        // The cross-scene state copies the boxed avatars into the store at every start.
        eng::GameObject* seamless = eng::GameObject::Create("SeamlessData");
        seamless->SetActive(false);
        seamless->AddComponent<SeamlessData>()->dataAvatarMysteyBox = boxSeed_;
        seamless->SetActive(true);
        eng::GameObject* canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::CanvasScaler>();
        router = testsupport::MakeHomeRouter(canvas);
        eng::Canvas::ForceUpdateCanvases();
    }
    // The process ends (quit hooks run) and starts again seconds later.
    void Relaunch(double secondsLater) {
        eng::Engine::Get().SendQuit();
        Frames(1);
        eng::WallClock::Advance(secondsLater);
        Launch();
    }

    static void Run(double seconds) { RunSeconds(seconds); }

    std::string boxSeed_;
    std::shared_ptr<testsupport::FakeHost> host;
    UiControllerStart* router = nullptr;
    std::vector<std::string> errors;
};

}  // namespace rewardstest
