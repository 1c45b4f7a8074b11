#pragma once
// Faults at a chosen preference-store write, for tests of what a kill or an
// aborted scope leaves behind. Writes are counted from 0 (sets and deletes).
#include <functional>
#include <string>

namespace testsupport {

enum class FaultEnd {
    kFaulted,   // the fault hit write n
    kFinished,  // body ended before making write n
    kFailed,    // the child could not run (only RunKilledAtWrite)
};

// Runs body in this process; write n throws instead of writing, so the scope
// around it is left without Commit. The throw is caught here.
FaultEnd AbortAtWrite(int n, const std::function<void()>& body);

// Runs body in a child process on the store file storeFile, killed with
// SIGKILL just before write n reaches the store. The parent's store is closed
// meanwhile and opened again on storeFile afterwards.
FaultEnd RunKilledAtWrite(const std::string& storeFile, int n, const std::function<void()>& body);

// Calls fault(n) for n = 0, 1, ... until it returns kFinished (the body made
// fewer than n + 1 writes); check(n) runs after every faulted round. Returns
// the number of writes the body makes, or -1 when a round failed.
int ForEachWrite(const std::function<FaultEnd(int n)>& fault,
                 const std::function<void(int n)>& check, int maxWrites = 500);

// Both faults at every write of act: seed() sets the store up before each
// round, act() is the step under test, check() judges the store after it is
// opened again, as the next start of the game finds it. Returns the number
// of writes act makes (the same in both modes), or -1.
int EveryFault(const std::string& storeFile, const std::function<void()>& seed,
               const std::function<void()>& act, const std::function<void()>& check);

}  // namespace testsupport
