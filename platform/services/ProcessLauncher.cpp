/*
 * Every command with a program name is recorded first, and it is spawned only when window mode is
 * on and test mode is off. The pids of spawned helpers go into a list that Reap polls without
 * blocking. Reset empties the record but leaves the pid list alone, so helpers still running are
 * collected later.
 */
#include "platform/services/ProcessLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "platform/Log.h"
#include "platform/services/Services.h"

extern char** environ;

namespace eng {
namespace {
std::vector<std::vector<std::string>> g_launched;
std::vector<pid_t> g_children;
}  // namespace

bool ProcessLauncher::Launch(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return false;
    g_launched.push_back(argv);
    if (!Services::WindowMode() || Services::TestMode()) return true;

    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, which is why rc and not errno goes to
    // strerror.
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Log::Warning("cannot start " + SanitizeForLog(argv[0]) + ": " + std::strerror(rc));
        return false;
    }
    g_children.push_back(pid);
    return true;
}

const std::vector<std::vector<std::string>>& ProcessLauncher::Launched() {
    return g_launched;
}

void ProcessLauncher::Reap() {
    for (size_t i = 0; i < g_children.size();) {
        int status = 0;
        const pid_t r = ::waitpid(g_children[i], &status, WNOHANG);
        // waitpid gives 0 while the helper still runs, and that entry stays. A negative result
        // drops the entry too, or it would be polled for good.
        if (r == g_children[i] || r < 0)
            g_children.erase(g_children.begin() + long(i));
        else
            i++;
    }
}

void ProcessLauncher::Reset() {
    g_launched.clear();
}

}  // namespace eng
