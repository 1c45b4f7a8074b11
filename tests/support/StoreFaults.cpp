/*
 * Makes a step fail at its n-th preference write, either by an exception in this process or by
 * SIGKILL in a forked child. Both ways use the store's single write observer, which counts writes
 * and strikes at n. ForEachWrite raises n until the step runs to its end, and EveryFault does this
 * once per kind of fault, reopening the store before each check.
 */
#include "tests/support/StoreFaults.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/Guard.h"
#include "platform/PlayerPrefs.h"

namespace testsupport {
namespace {

struct WriteFault : std::runtime_error {
    WriteFault() : std::runtime_error("fault injected at a store write") {}
};

}  // namespace

FaultEnd AbortAtWrite(int n, const std::function<void()>& body) {
    int count = 0;
    bool hit = false;
    eng::PlayerPrefs::SetWriteObserver([&](std::string_view) {
        // With n = 2, counts 0 and 1 pass and the third write throws; count is then 3, so writes
        // made during unwinding pass.
        if (count++ == n) {
            hit = true;
            throw WriteFault();
        }
    });
    try {
        body();
    } catch (const WriteFault&) {
    }
    // The observer holds references to count and hit, so it must go before they do.
    eng::PlayerPrefs::SetWriteObserver(nullptr);
    return hit ? FaultEnd::kFaulted : FaultEnd::kFinished;
}

FaultEnd RunKilledAtWrite(const std::string& storeFile, int n, const std::function<void()>& body) {
    eng::PlayerPrefs::Close();
    pid_t pid = ::fork();
    if (pid < 0) return FaultEnd::kFailed;
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Exit code 2 reaches the parent as kFailed, so a store that won't open isn't taken for a
        // finished body.
        if (!eng::PlayerPrefs::Open(storeFile)) ::_exit(2);
        int count = 0;
        eng::PlayerPrefs::SetWriteObserver([&](std::string_view) {
            if (count++ == n) ::raise(SIGKILL);
        });
        body();
        ::_exit(0);
    }
    int status = 0;
    pid_t waited = ::waitpid(pid, &status, 0);
    // Reopened ahead of the result checks, so the parent has its store back whichever result is
    // returned.
    eng::PlayerPrefs::Open(storeFile);
    if (waited != pid) return FaultEnd::kFailed;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return FaultEnd::kFaulted;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return FaultEnd::kFinished;
    return FaultEnd::kFailed;
}

int ForEachWrite(const std::function<FaultEnd(int n)>& fault,
                 const std::function<void(int n)>& check, int maxWrites) {
    for (int n = 0; n < maxWrites; ++n) {
        FaultEnd end = fault(n);
        // For a body of three writes, rounds 0, 1 and 2 fault and round 3 finishes, so 3 is
        // returned.
        if (end == FaultEnd::kFinished) return n;
        if (end == FaultEnd::kFailed) {
            ADD_FAILURE() << "the faulted run at write " << n << " failed";
            return -1;
        }
        SCOPED_TRACE("fault at write " + std::to_string(n));
        check(n);
    }
    ADD_FAILURE() << "the body makes more than " << maxWrites << " writes";
    return -1;
}

int EveryFault(const std::string& storeFile, const std::function<void()>& seed,
               const std::function<void()>& act, const std::function<void()>& check) {
    int writes[2] = {-1, -1};
    for (int killed = 0; killed < 2; ++killed) {
        SCOPED_TRACE(killed ? "killed at the write" : "aborted at the write");
        writes[killed] = ForEachWrite(
            [&](int n) {
                // Seeded again each round, because the previous one left the store part-written.
                seed();
                return killed ? RunKilledAtWrite(storeFile, n, act) : AbortAtWrite(n, act);
            },
            [&](int) {
                eng::PlayerPrefs::Close();
                eng::PlayerPrefs::Open(storeFile);
                check();
            });
    }
    EXPECT_EQ(writes[0], writes[1]) << "the step wrote differently in the child";
    return writes[0];
}

}  // namespace testsupport
