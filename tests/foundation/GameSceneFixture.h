#pragma once
// A fixture that runs the game's real scenes from content in a fresh data
// folder, with the engine's fake clock: frames of 1/60 s, no sleeping.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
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
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/HttpClient.h"
#include "platform/ui/Screen.h"

class GameSceneTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        char tmpl[] = "/tmp/dollivo-scenes-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        eng::Paths::SetDataDir(dir_);
        ASSERT_TRUE(eng::PlayerPrefs::Open(dir_ + "/prefs.db"));
        eng::Engine::Get().Reset();
        eng::Time::Reset();
        eng::Input::Reset();
        eng::DeviceProfile::Reset();
        // The tests raise the fetch-done signal themselves: no probe or fetch
        // ever answers.
        eng::HttpClient::Reset();
        eng::HttpClient::SetHeld(true);
        eng::Screen::SetSize(540, 960);
        eng::Screen::ResetSafeArea();
        eng::Audio::ClearPlayed();
        eng::Log::SetQuiet(true);
        eng::Log::SetSink(
            [this](eng::LogLevel, std::string_view line) { lines_.emplace_back(line); });
        StartupSignals::OnRemoteFetchDoneEvent.Clear();
        GameScenes::Register();
    }

    void TearDown() override {
        eng::Engine::Get().Reset();
        eng::Time::SetTimeScale(1);
        StartupSignals::OnRemoteFetchDoneEvent.Clear();
        eng::Input::Reset();
        eng::DeviceProfile::Reset();
        eng::HttpClient::Reset();
        eng::Screen::ResetSafeArea();
        eng::Log::SetSink(nullptr);
        eng::Log::SetQuiet(false);
        eng::PlayerPrefs::Close();
        std::filesystem::remove_all(dir_);
    }

    static void Frames(int n) { eng::Engine::Get().RunFrames(n, kFrame); }
    static void Run(double seconds) { eng::Engine::Get().RunFor(seconds, kFrame); }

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
    bool Logged(std::string_view text) const { return LineIndex(text) >= 0; }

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

    std::string dir_;
    std::vector<std::string> lines_;
};
