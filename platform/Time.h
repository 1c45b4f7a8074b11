#pragma once
// The engine's clocks. The main loop advances them once a frame; headless runs
// step a fixed 1/60 s and never read the machine's clock, so runs repeat exactly.
#include <cstdint>

namespace eng {

class Time {
public:
    // Game time: scaled by timeScale, halted at 0.
    static double time();
    static float deltaTime();
    // Unscaled time since start (frame-stepped).
    static double unscaledTime();
    static float unscaledDeltaTime();
    // Real time since start. In a window this is the machine's monotonic clock;
    // headless it is simulated and advances with the frames.
    static double realtimeSinceStartup();
    static int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static constexpr float fixedDeltaTime() { return 0.02f; }
    static double fixedTime();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int vSyncCount();
    static void SetVSyncCount(int count);

    // --- used by the main loop and by tests ---
    // Advances every clock by one frame of dt seconds (real clock too when simulated).
    static void AdvanceFrame(float dt);
    static void SetRealClockSimulated(bool simulated);
    static bool RealClockSimulated();
    // Moves the simulated real clock without a frame (e.g. a stand-in's time-out test).
    static void AdvanceReal(double seconds);
    static void SetFixedTime(double t);
    static void Reset();
};

}  // namespace eng
