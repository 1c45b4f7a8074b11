#pragma once
// A fixture for the ad SDK stand-ins (see TestBase), with input routed to the UI.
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
#include "tests/support/TestBase.h"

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

class AdStandInTest : public testsupport::TestBase {
  protected:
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
};

}  // namespace adtest
