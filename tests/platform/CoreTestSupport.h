/*
 * Gives the core tests a fixture on top of TestBase and a behaviour that writes its hooks to one
 * shared log. Tests build objects with Make, run frames with Step and compare the log with an
 * expected list. Take empties the log as it reads and Only leaves it as it was, so a test that
 * uses Only often calls Take afterwards. The fixture clears the log before and after each test.
 */
#pragma once
// The core tests' fixture (see TestBase), with a hook log that test
// behaviours append to.
#include <gtest/gtest.h>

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
#include "tests/support/TestBase.h"

namespace eng::coretest {

inline std::vector<std::string>& HookLog() {
    // A static inside an inline function is one object for the whole program, so test files that
    // include this share the log.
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
    // The name is read at the time of the call, so the object must still be reachable, even in
    // OnDestroy.
    void Hook(const char* hook) { Record(gameObject()->name() + "." + hook); }
};

class CoreTest : public testsupport::TestBase {
  protected:
    void SetUp() override {
        TestBase::SetUp();
        HookLog().clear();
    }
    void TearDown() override {
        HookLog().clear();
        TestBase::TearDown();
    }

    // A fixed frame length keeps results independent of the machine's speed; 60 frames are one
    // second.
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
        // Matches any part of a line: "Update" also finds "LateUpdate", while ".Update" does not.
        std::vector<std::string> out;
        for (auto& l : HookLog())
            if (l.find(text) != std::string::npos) out.push_back(l);
        return out;
    }
};

using Lines = std::vector<std::string>;

}  // namespace eng::coretest
