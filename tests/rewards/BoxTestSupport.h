#pragma once
// The home scene's popup router over a phone-sized canvas, the cross-scene
// state with the boxed avatars of the installed content, analytics recorded,
// a fixed wall clock and a host that answers rewarded videos in the test's
// place. Relaunch() is a new process on the same data folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/EditorHost.h"
#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "foundation/UiControllerStart.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/input/Input.h"
#include "platform/services/FirebaseAnalytics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "services/VelaAnalytics.h"

namespace rewardstest {

// Rewarded requests wait until the test rewards them.
class VideoHost : public EditorHost {
  public:
    struct Video {
        std::function<void()> onReward;
        std::string position, rewardType;
    };
    std::vector<Video> videos;
    int leaves = 0;

    void ShowVideo(std::function<void()> onReward, const std::string& position,
                   const std::string& rewardType) override {
        videos.push_back({std::move(onReward), position, rewardType});
    }
    void ForceStartGame() override { leaves++; }
    void Reward() {
        ASSERT_FALSE(videos.empty()) << "no rewarded request";
        if (videos.back().onReward) videos.back().onReward();
    }
};

class HomeTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.f / 60.f;
    // 03/02/2026 09:00:00 UTC.
    static constexpr double kNow = 1772442000.0;

    void SetUp() override {
        char tmpl[] = "/tmp/dollivo-rewards-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        eng::Paths::SetDataDir(dir_);
        ASSERT_TRUE(eng::PlayerPrefs::Open(dir_ + "/prefs.db"));
        eng::WallClock::SetFixed(kNow, 0);
        eng::Log::SetQuiet(true);
        eng::Log::SetSink([this](eng::LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            if (level == eng::LogLevel::Error) errors.emplace_back(line);
        });
        host = std::make_shared<VideoHost>();
        EditorHost::Install(host);
        auto seeds = eng::Resources::LoadJson("Data/Seeds");
        ASSERT_TRUE(seeds && seeds->contains("dataAvatarMB"));
        boxSeed_ = (*seeds)["dataAvatarMB"].get<std::string>();
        Launch();
    }
    void TearDown() override {
        eng::Engine::Get().Reset();
        EditorHost::Install(nullptr);
        VelaAnalytics::instance = nullptr;
        eng::WallClock::UseSystem();
        eng::Log::SetSink(nullptr);
        eng::Log::SetQuiet(false);
        eng::PlayerPrefs::Close();
        std::filesystem::remove_all(dir_);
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
        eng::GameObject* analytics = eng::GameObject::Create("Analytics");
        auto* a = analytics->AddComponent<VelaAnalytics>();
        a->EnableAnalytics = true;
        a->IsFirebaseInitialized = true;
        VelaAnalytics::instance = a;
        // The cross-scene state copies the boxed avatars into the store at every start.
        eng::GameObject* seamless = eng::GameObject::Create("SeamlessData");
        seamless->SetActive(false);
        seamless->AddComponent<SeamlessData>()->dataAvatarMysteyBox = boxSeed_;
        seamless->SetActive(true);
        eng::GameObject* canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::CanvasScaler>();
        eng::GameObject* panel = eng::GameObject::Create("PanelMain", canvas);
        panel->transform().SetAnchors({0, 0}, {1, 1});
        panel->transform().SetSizeDelta({0, 0});
        canvas->SetActive(false);
        router = canvas->AddComponent<UiControllerStart>();
        router->panelMain = panel;
        router->canvasMain = canvas->GetComponent<eng::Canvas>();
        canvas->SetActive(true);
        eng::Canvas::ForceUpdateCanvases();
    }
    // The process ends (quit hooks run) and starts again seconds later.
    void Relaunch(double secondsLater) {
        eng::Engine::Get().SendQuit();
        Frames(1);
        eng::WallClock::Advance(secondsLater);
        Launch();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; i++) eng::Engine::Get().Step(kFrame);
    }
    static void Run(double seconds) { Frames(int(seconds * 60 + 0.5)); }

    static std::vector<eng::AnalyticsEvent> EventsNamed(const std::string& name) {
        std::vector<eng::AnalyticsEvent> out;
        for (const auto& e : eng::FirebaseAnalytics::Events())
            if (e.name == name) out.push_back(e);
        return out;
    }
    static std::string Param(const eng::AnalyticsEvent& e, const std::string& name) {
        const eng::AnalyticsParameter* p = e.Find(name);
        const std::string* s = p ? std::get_if<std::string>(&p->value) : nullptr;
        return s ? *s : "<none>";
    }
    bool Logged(std::string_view text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    std::string dir_, boxSeed_;
    std::shared_ptr<VideoHost> host;
    UiControllerStart* router = nullptr;
    std::vector<std::string> lines, errors;
};

}  // namespace rewardstest
