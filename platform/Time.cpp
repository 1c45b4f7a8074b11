/*
 * Keeps all clock values in one static Clocks, which the getters read and the setters change in
 * place. AdvanceFrame moves game time, unscaled time and, when simulated, real time together. The
 * fixed clock stays out of that step and changes through SetFixedTime and Reset.
 */
#include "platform/Time.h"

#include <algorithm>
#include <chrono>

namespace eng {
namespace {
struct Clocks {
    double time = 0, unscaled = 0, realSim = 0;
    // fixedTime is double: in float, 0.02 s steps stop adding up after a few days.
    double fixedTime = 0;
    float dt = 0, udt = 0, scale = 1;
    int64_t frames = 0;
    int fps = -1, vsync = 1;
    bool simulated = true;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
Clocks& C() {
    static Clocks c;
    return c;
}
}  // namespace

double Time::time() { return C().time; }
float Time::deltaTime() { return C().dt; }
double Time::unscaledTime() { return C().unscaled; }
float Time::unscaledDeltaTime() { return C().udt; }
double Time::realtimeSinceStartup() {
    auto& c = C();
    if (c.simulated) return c.realSim;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - c.start).count();
}
int64_t Time::frameCount() { return C().frames; }
float Time::timeScale() { return C().scale; }
// A negative scale becomes 0, so it can halt game time but not turn it back.
void Time::SetTimeScale(float s) { C().scale = std::max(0.0f, s); }
double Time::fixedTime() { return C().fixedTime; }
void Time::SetFixedTime(double t) { C().fixedTime = t; }
int Time::targetFrameRate() { return C().fps; }
void Time::SetTargetFrameRate(int fps) { C().fps = fps; }
int Time::vSyncCount() { return C().vsync; }
void Time::SetVSyncCount(int n) { C().vsync = n; }

void Time::AdvanceFrame(float dt) {
    auto& c = C();
    c.frames++;
    c.udt = dt;
    // With a scale of 0.5, a frame of 0.1 s adds 0.05 to time and 0.1 to unscaled.
    c.dt = dt * c.scale;
    c.unscaled += dt;
    c.time += c.dt;
    if (c.simulated) c.realSim += dt;
}
void Time::SetRealClockSimulated(bool s) { C().simulated = s; }
bool Time::RealClockSimulated() { return C().simulated; }
void Time::AdvanceReal(double seconds) { C().realSim += seconds; }
void Time::Reset() {
    bool sim = C().simulated;
    // The fresh Clocks takes a new start, so the machine's clock counts from here again; only the
    // simulated flag is carried over.
    C() = Clocks{};
    C().simulated = sim;
}

}  // namespace eng
