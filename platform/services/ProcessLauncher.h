#pragma once
// Starts a desktop helper (xdg-open) directly, never through a shell, and
// reaps it when it ends. Only in window mode outside tests; otherwise the
// command is recorded and nothing is started.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class ProcessLauncher {
  public:
    // argv[0] is looked up in PATH. Returns false when starting failed.
    // ended(ran) runs on a later frame: ran is true when the helper started
    // and exited with status 0. A command only recorded reports the
    // recorded outcome.
    static bool Launch(const std::vector<std::string>& argv, std::function<void(bool ran)> ended = {});
    // What a recorded command reports to ended (true by default); tests and
    // scripts set false for a desktop whose helper is missing or fails.
    static void SetRecordedOutcome(bool ran);
    // Every command asked for, started or not.
    static const std::vector<std::vector<std::string>>& Launched();
    // Collects helpers that have ended (called once a frame).
    static void Reap();
    static void Reset();
};

}  // namespace eng
