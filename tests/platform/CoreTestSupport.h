#pragma once
// A clean engine for each core test: empty scenes and queues, clocks at zero
// (simulated real clock), captured log lines, and a hook log that test
// behaviours append to.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace eng::coretest {

inline std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}
inline void Record(std::string line) {
    HookLog().push_back(std::move(line));
}

// Appends "<object>.<Hook>" for every hook.
class Recorder : public Behaviour {
  public:
    void Awake() override { Hook("Awake"); }
    void OnEnable() override { Hook("OnEnable"); }
    void Start() override { Hook("Start"); }
    void Update() override { Hook("Update"); }
    void LateUpdate() override { Hook("LateUpdate"); }
    void OnDisable() override { Hook("OnDisable"); }
    void OnDestroy() override { Hook("OnDestroy"); }
    void OnApplicationPause(bool p) override { Hook(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool f) override { Hook(f ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Hook("Quit"); }

  private:
    void Hook(const char* hook) { Record(gameObject()->name() + "." + hook); }
};

class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Get().Reset();
        Time::SetRealClockSimulated(true);
        Time::Reset();
        Time::SetTimeScale(1);
        SceneManager::framesToLoad = 3;
        HookLog().clear();
        Log::SetQuiet(true);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
            logLines.emplace_back(line);
        });
    }
    void TearDown() override {
        Engine::Get().Reset();
        Time::Reset();
        Time::SetTimeScale(1);
        HookLog().clear();
        Log::SetSink(nullptr);
        Log::SetQuiet(false);
    }

    static void Step(int frames = 1) { Engine::Get().RunFrames(frames, 1.0f / 60.0f); }
    static GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent);
    }
    // The hook log since the last call, then cleared.
    static std::vector<std::string> Take() {
        auto out = HookLog();
        HookLog().clear();
        return out;
    }
    // The hook log entries that contain text.
    static std::vector<std::string> Only(std::string_view text) {
        std::vector<std::string> out;
        for (auto& l : HookLog())
            if (l.find(text) != std::string::npos) out.push_back(l);
        return out;
    }
    bool Logged(std::string_view text) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    std::vector<std::string> logLines;
    std::vector<std::string> errors;
};

using Lines = std::vector<std::string>;

}  // namespace eng::coretest
