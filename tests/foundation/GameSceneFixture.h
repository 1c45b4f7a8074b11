#pragma once
// The foundation's fixture: the game's scenes registered over the real
// content, a fresh process state and data folder per test (see TestBase),
// helpers to run the loop by frames and game seconds, to build a phone-sized
// canvas, and to look at the home and editor routers and the loading overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/GameScenes.h"
#include "foundation/LoadingController.h"
#include "foundation/SceneType.h"
#include "foundation/StartupSignals.h"
#include "foundation/UiController.h"
#include "foundation/UiControllerStart.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/services/HttpClient.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/support/TestBase.h"

class GameSceneTest : public testsupport::TestBase {
  protected:
    void SetUp() override {
        TestBase::SetUp();
        // The tests raise the fetch-done signal themselves: no probe or fetch
        // ever answers.
        eng::HttpClient::SetHeld(true);
        GameScenes::Register();
    }

    void OnLog(eng::LogLevel level, std::string_view line) override {
        lines_.emplace_back(line);
        if (level != eng::LogLevel::Info) errors_.emplace_back(line);
    }

    // The phone's reference size for tests that build their own canvas.
    static void UsePhoneScreen() {
        eng::Screen::SetSize(1080, 1920);
        eng::Random::Seed(7);
    }
    // A root canvas at the phone's reference size.
    static eng::GameObject* MakeCanvas(const char* name = "Canvas") {
        eng::GameObject* g = eng::GameObject::Create(name);
        g->AddComponent<eng::Canvas>();
        g->AddComponent<eng::CanvasScaler>();
        eng::Canvas::ForceUpdateCanvases();
        return g;
    }

    // Frames until the game clock has moved on by this much (bounded when it is halted).
    static void Run(double seconds) { RunGameTime(seconds); }
    // Runs until the game clock reads t (seconds since the reset).
    static void RunTo(double t) {
        while (eng::Time::time() < t - 1e-6) Frames(1);
    }

    // Loads "Start" as the process does and runs its first frame.
    static void StartGame() {
        eng::SceneManager::LoadScene(int(SceneType::Start));
        Frames(1);
    }
    // The first start through to the home menu, with no ad ready.
    void StartToHome() {
        StartGame();
        StartupSignals::RaiseRemoteFetchDone();
        Run(LoadingController::kFirstStartBarSeconds + 0.2);
        ASSERT_TRUE(UiControllerStart::instance && UiControllerStart::instance->_popupStart)
            << "the home menu did not open";
    }
    static void Enter(SceneType scene) {
        eng::SceneManager::LoadScene(int(scene));
        Frames(1);
    }

    static std::string ActiveScene() { return eng::SceneManager::ActiveSceneName(); }

    // The live children of a panel, by name, in sibling order.
    static std::vector<std::string> ChildNames(const eng::GameObject* panel) {
        std::vector<std::string> out;
        if (!panel) return out;
        for (auto& c : panel->children())
            if (!c->destroyPending()) out.push_back(c->name());
        return out;
    }
    static std::vector<std::string> StartPopups() {
        auto* ui = UiControllerStart::instance.get();
        return ui ? ChildNames(ui->panelMain.get()) : std::vector<std::string>{};
    }
    static std::vector<std::string> EditorPopups() {
        auto* ui = UiController::instance.get();
        return ui ? ChildNames(ui->panelMain.get()) : std::vector<std::string>{};
    }

    static bool OverlayShown() {
        auto* loading = LoadingController::instance.get();
        return loading && loading->popupLoading && loading->popupLoading->activeSelf();
    }
    static float Bar() {
        auto* loading = LoadingController::instance.get();
        return loading && loading->imgSlider ? loading->imgSlider->fillAmount() : -1.f;
    }

    // Index of the first log line containing text after line from, or -1.
    int LineIndex(std::string_view text, int from = 0) const {
        for (size_t i = size_t(std::max(0, from)); i < lines_.size(); i++)
            if (lines_[i].find(text) != std::string::npos) return int(i);
        return -1;
    }

    // Every live object of the loaded scenes carrying a component T.
    template <class T>
    static int CountLive() {
        int n = 0;
        std::function<void(const eng::GameObject*)> walk = [&](const eng::GameObject* g) {
            if (g->destroyPending()) return;
            n += int(g->GetComponents<T>().size());
            for (auto& c : g->children()) walk(c.get());
        };
        for (eng::Scene* s : eng::SceneManager::LoadedScenes())
            for (auto& r : s->roots()) walk(r.get());
        return n;
    }

    std::vector<std::string> lines_;   // every line
    std::vector<std::string> errors_;  // warnings and errors
};
