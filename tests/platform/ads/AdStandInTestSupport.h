#pragma once
// A fixture for the ad SDK stand-ins: its own data folder, a fresh engine
// with simulated real time, the stand-ins reset, input routed to the UI, and
// the log captured.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "platform/Time.h"
#include "platform/ads/AdStandIns.h"
#include "platform/input/Input.h"
#include "platform/services/Services.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransformUtility.h"

namespace adtest {

inline eng::LoadScript Script(eng::LoadOutcome outcome, double delay = -1,
                              std::string adSource = "", double revenue = -1) {
    eng::LoadScript s;
    s.outcome = outcome;
    s.delay = delay;
    s.adSource = std::move(adSource);
    s.revenue = revenue;
    return s;
}

inline eng::ShowScript Show(eng::ShowOutcome outcome, double rewardAfter = -1,
                            double closeAfter = -1) {
    eng::ShowScript s;
    s.outcome = outcome;
    s.rewardAfter = rewardAfter;
    s.closeAfter = closeAfter;
    return s;
}

class AdStandInTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "ads-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        eng::Paths::SetDataDir(root_ + "/data");
        eng::Log::SetQuiet(true);
        eng::Log::SetSink([this](eng::LogLevel, std::string_view l) { lines_.emplace_back(l); });
        eng::Time::SetRealClockSimulated(true);
        Relaunch();
    }

    void TearDown() override {
        eng::Engine::Get().Reset();
        eng::Services::ResetAll();
        eng::Input::Reset();
        eng::EventSystem::Reset();
        eng::Log::SetSink(nullptr);
        eng::Log::SetQuiet(false);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // A new process on the same data folder.
    void Relaunch() {
        eng::Engine::Get().Reset();
        eng::Time::Reset();
        eng::Time::SetTimeScale(1);
        eng::MainThread::Clear();
        eng::Services::ResetAll();
        eng::Services::SetWindowMode(false);
        eng::Input::Reset();
        eng::EventSystem::Reset();
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; i++) eng::Engine::Get().Step(1.0f / 60.0f);
    }
    static void RunSeconds(double seconds) { Step(int(seconds * 60 + 0.5)); }
    static int64_t Frame() { return eng::Time::frameCount(); }

    // A tap where a finger would touch the object.
    static void Tap(const std::string& path) {
        eng::GameObject* g = eng::GameObject::Find(path);
        ASSERT_NE(g, nullptr) << path;
        auto at = eng::ScreenCenterOf(g);
        ASSERT_TRUE(at.has_value()) << path;
        eng::Input::InjectPointerMove(*at);
        eng::Input::InjectPointer(*at, true);
        Step();
        eng::Input::InjectPointer(*at, false);
        Step();
    }
    static bool Active(const std::string& path) {
        eng::GameObject* g = eng::GameObject::Find(path);
        return g && g->activeInHierarchy();
    }

    const std::vector<std::string>& Lines() const { return lines_; }
    std::string Root() const { return root_; }

  private:
    std::string root_;
    std::vector<std::string> lines_;
};

}  // namespace adtest
