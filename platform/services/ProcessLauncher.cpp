/*
 * Starts helper programs without waiting for them and reports how each one ended through a
 * callback. Launch either records the command and posts a preset outcome, or spawns a process and
 * puts it in a shared list of children. Reap polls that list without blocking, so it has to keep
 * being called for spawned helpers to report back.
 */
#include "platform/services/ProcessLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "platform/Log.h"
#include "platform/services/ServiceSupport.h"
#include "platform/services/Services.h"

extern char** environ;

namespace eng {
namespace {
struct Child {
    pid_t pid;
    std::function<void(bool)> ended;
};
std::vector<std::vector<std::string>> g_launched;
std::vector<Child> g_children;
bool g_recordedOutcome = true;

void Report(std::function<void(bool)> ended, bool ran) {
    // Posted rather than called directly, so the callback never runs inside Launch, even on an
    // immediate failure.
    if (ended) services_detail::PostLater([ended = std::move(ended), ran] { ended(ran); });
}
}  // namespace

bool ProcessLauncher::Launch(const std::vector<std::string>& argv, std::function<void(bool)> ended) {
    if (argv.empty() || argv[0].empty()) {
        Report(std::move(ended), false);
        return false;
    }
    g_launched.push_back(argv);
    if (!Services::WindowMode() || Services::TestMode()) {
        Report(std::move(ended), g_recordedOutcome);
        return g_recordedOutcome;
    }

    // The pointers refer to argv's own strings, which outlive the spawn call; the list must end
    // with a null pointer.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The helper reads end-of-file on standard input instead of sharing this process's terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Log::Warning("cannot start " + SanitizeForLog(argv[0]) + ": " + std::strerror(rc));
        Report(std::move(ended), false);
        return false;
    }
    g_children.push_back({pid, std::move(ended)});
    return true;
}

const std::vector<std::vector<std::string>>& ProcessLauncher::Launched() {
    return g_launched;
}

void ProcessLauncher::Reap() {
    for (size_t i = 0; i < g_children.size();) {
        int status = 0;
        const pid_t r = ::waitpid(g_children[i].pid, &status, WNOHANG);
        // waitpid gives 0 while the child still runs. A negative result means it can no longer be
        // waited for, so it is dropped and counted as failed.
        if (r == g_children[i].pid || r < 0) {
            // posix_spawnp starts a child even when exec then fails: it exits 127.
            const bool ran = r > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (!ran) Log::Warning("helper process " + std::to_string(g_children[i].pid) + " failed");
            // Taken out and erased before the call, because the callback may call Launch and grow
            // g_children. i stays put, since the next child has moved into this slot.
            auto ended = std::move(g_children[i].ended);
            g_children.erase(g_children.begin() + long(i));
            if (ended) ended(ran);
        } else {
            i++;
        }
    }
}

void ProcessLauncher::SetRecordedOutcome(bool ran) {
    g_recordedOutcome = ran;
}

void ProcessLauncher::Reset() {
    g_launched.clear();
    g_recordedOutcome = true;
}

}  // namespace eng
