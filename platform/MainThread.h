#pragma once
// Work handed back to the main loop: stand-ins and the HTTP client deliver
// their results through here, always on a later frame than the call.
#include <cstdint>
#include <functional>

namespace eng {

class MainThread {
public:
    using Id = uint64_t;
    // Runs fn on the next frame (never inside the current call).
    static Id Post(std::function<void()> fn);
    // Runs fn on the first frame at which the real clock has advanced by seconds.
    static Id PostAfterReal(double seconds, std::function<void()> fn);
    // Runs fn after this many frames (at least 1).
    static Id PostAfterFrames(int frames, std::function<void()> fn);
    static bool Cancel(Id id);
    static bool Pending(Id id);

    // Runs what is due; called once per frame by the loop. Work posted while
    // pumping waits for the next frame.
    static void Pump();
    static void Clear();
    static size_t Count();
};

}  // namespace eng
