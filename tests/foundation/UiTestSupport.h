#pragma once
// A fresh engine, preference store and data folder per test, a phone-sized
// root canvas, and helpers to run the loop by game seconds.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/services/DeviceProfile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"

class UiTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        char tmpl[] = "/tmp/dollivo-ui-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        eng::Paths::SetDataDir(dir_);
        ASSERT_TRUE(eng::PlayerPrefs::Open(dir_ + "/prefs.db"));
        eng::Engine::Get().Reset();
        eng::Time::Reset();
        eng::Input::Reset();
        eng::DeviceProfile::Reset();
        eng::Audio::ClearPlayed();
        eng::Random::Seed(7);
        eng::Screen::SetSize(1080, 1920);
        eng::Log::SetQuiet(true);
        eng::Log::SetSink([this](eng::LogLevel level, std::string_view line) {
            if (level != eng::LogLevel::Info) errors_.emplace_back(line);
        });
    }

    void TearDown() override {
        eng::Engine::Get().Reset();
        eng::Input::Reset();
        eng::DeviceProfile::Reset();
        eng::Time::Reset();
        eng::Log::SetSink(nullptr);
        eng::Log::SetQuiet(false);
        eng::PlayerPrefs::Close();
        std::filesystem::remove_all(dir_);
    }

    // A root canvas at the phone's reference size.
    eng::GameObject* MakeCanvas(const char* name = "Canvas") {
        eng::GameObject* g = eng::GameObject::Create(name);
        g->AddComponent<eng::Canvas>();
        g->AddComponent<eng::CanvasScaler>();
        eng::Canvas::ForceUpdateCanvases();
        return g;
    }

    void Frames(int n) {
        for (int i = 0; i < n; i++) eng::Engine::Get().Step(kFrame);
    }
    // Runs whole frames until the game clock has moved on by about this much.
    void Run(double seconds) {
        const double end = eng::Time::time() + seconds - 1e-6;
        while (eng::Time::time() < end) eng::Engine::Get().Step(kFrame);
    }
    // Runs until the game clock reads t (seconds since the reset).
    void RunTo(double t) {
        while (eng::Time::time() < t - 1e-6) eng::Engine::Get().Step(kFrame);
    }

    std::string dir_;
    std::vector<std::string> errors_;
};
