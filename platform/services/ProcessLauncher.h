#pragma once
// Starts a desktop helper (xdg-open) directly, never through a shell, and
// reaps it when it ends. Only in window mode outside tests; otherwise the
// command is recorded and nothing is started.
#include <string>
#include <vector>

namespace eng {

class ProcessLauncher {
  public:
    // argv[0] is looked up in PATH. Returns false when starting failed.
    static bool Launch(const std::vector<std::string>& argv);
    // Every command asked for, started or not.
    static const std::vector<std::vector<std::string>>& Launched();
    // Collects helpers that have ended (called once a frame).
    static void Reap();
    static void Reset();
};

}  // namespace eng
