/*
 * Holds jobs until both their frame and their clock time have come, then runs them from the main
 * loop. The Post functions queue a job and return its id, by which Cancel and Pending find it
 * while it waits. The queue has no lock, so these calls need to stay on one thread.
 */
#include "platform/MainThread.h"

#include <vector>

#include "platform/Guard.h"
#include "platform/Time.h"

namespace eng {
namespace {
struct Job {
    MainThread::Id id;
    int64_t frame;  // earliest frame
    double real;    // earliest real time
    std::function<void()> fn;
};
std::vector<Job> g_jobs;
MainThread::Id g_next = 1;
}  // namespace

MainThread::Id MainThread::Post(std::function<void()> fn) { return PostAfterFrames(1, std::move(fn)); }
MainThread::Id MainThread::PostAfterFrames(int frames, std::function<void()> fn) {
    Id id = g_next++;
    // Raised to at least 1: at frame 10, counts of 0 and 1 both give frame 11. A real time of 0.0
    // leaves the frame as the deciding condition.
    g_jobs.push_back({id, Time::frameCount() + (frames < 1 ? 1 : frames), 0.0, std::move(fn)});
    return id;
}
MainThread::Id MainThread::PostAfterReal(double seconds, std::function<void()> fn) {
    Id id = g_next++;
    g_jobs.push_back({id, Time::frameCount() + 1, Time::realtimeSinceStartup() + seconds, std::move(fn)});
    return id;
}
bool MainThread::Cancel(Id id) {
    for (auto it = g_jobs.begin(); it != g_jobs.end(); ++it)
        if (it->id == id) {
            g_jobs.erase(it);
            return true;
        }
    return false;
}
bool MainThread::Pending(Id id) {
    for (auto& j : g_jobs)
        if (j.id == id) return true;
    return false;
}
void MainThread::Pump() {
    const int64_t frame = Time::frameCount();
    const double real = Time::realtimeSinceStartup();
    // Jobs leave g_jobs before any of them runs, because a job may itself post or cancel. From
    // then on Cancel and Pending no longer find them.
    std::vector<Job> due;
    for (size_t i = 0; i < g_jobs.size();) {
        if (g_jobs[i].frame <= frame && g_jobs[i].real <= real) {
            due.push_back(std::move(g_jobs[i]));
            // Erasing in place keeps the rest in order, so due jobs run in the order they were
            // posted.
            g_jobs.erase(g_jobs.begin() + long(i));
        } else {
            i++;
        }
    }
    for (auto& j : due) Guard("main-thread job", j.fn);
}
void MainThread::Clear() { g_jobs.clear(); }
size_t MainThread::Count() { return g_jobs.size(); }

}  // namespace eng
