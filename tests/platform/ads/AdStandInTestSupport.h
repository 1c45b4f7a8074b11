#pragma once
// A fixture for the ad SDK stand-ins (see TestBase), with input routed to the UI.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ads/AdStandIns.h"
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
    // Rounds to the nearest whole frame, so 1.1 seconds become int(66.5), that is 66 frames.
    static void RunSeconds(double seconds) { Step(int(seconds * 60 + 0.5)); }
    static int64_t Frame() { return eng::Time::frameCount(); }

    static bool Active(const std::string& path) {
        // A missing object counts as inactive.
        eng::GameObject* g = eng::GameObject::Find(path);
        return g && g->activeInHierarchy();
    }
    const std::vector<std::string>& Lines() const { return LogLines(); }
};

}  // namespace adtest
