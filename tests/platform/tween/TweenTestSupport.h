#pragma once
// A clean engine for each tween test, and frame stepping at 60 frames a second.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/tween/Tweens.h"

namespace eng::test {

class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Tweens::Reset();
        Engine::Get().Reset();
        Time::SetRealClockSimulated(true);
        Time::Reset();
        Log::SetQuiet(true);
        Log::SetSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override {
        Tweens::Reset();
        Engine::Get().Reset();
        Time::Reset();
        Log::SetSink(nullptr);
        Log::SetQuiet(false);
    }

    static void Frames(int n) { Engine::Get().RunFrames(n, 1.0f / 60.0f); }
    static GameObject* Make(const std::string& name = "obj", GameObject* parent = nullptr) {
        return GameObject::Create(name, parent);
    }

    std::vector<std::string> logLines;
};

}  // namespace eng::test
