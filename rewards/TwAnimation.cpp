#include "rewards/TwAnimation.h"

#include <map>

#include "platform/Time.h"

namespace {

struct Entry {
    eng::RoutineId id = 0;
    uint64_t serial = 0;
};
// The running tween of each owner. Routine ids never repeat, so an entry left
// by a destroyed owner cannot stop a routine of another.
std::map<const eng::Behaviour*, Entry>& Table() {
    static std::map<const eng::Behaviour*, Entry> table;
    return table;
}
uint64_t nextSerial = 0;

eng::Routine Run(const eng::Behaviour* owner, uint64_t serial, float from, float to,
                 std::function<void(float)> update, float duration, float delay,
                 std::function<void()> completion) {
    if (delay > 0) co_await eng::WaitSeconds(delay);
    for (float elapsed = 0; elapsed < duration; elapsed += eng::Time::deltaTime()) {
        if (update) update(from + (elapsed / duration) * (to - from));
        co_await eng::NextFrame();
    }
    if (update) update(to);
    // Only this tween's entry goes: a completion that started the next tween
    // of the owner leaves that one stoppable.
    auto finish = [owner, serial] {
        auto it = Table().find(owner);
        if (it != Table().end() && it->second.serial == serial) Table().erase(it);
    };
    if (completion) {
        auto done = std::move(completion);
        finish();
        done();
    } else {
        finish();
    }
}

}  // namespace

void TwAnimation::Value(eng::Behaviour* owner, float from, float to,
                        std::function<void(float)> update, float duration, float delay,
                        std::function<void()> completion) {
    if (!owner) return;
    auto& table = Table();
    if (auto it = table.find(owner); it != table.end()) {
        owner->StopCoroutine(it->second.id);
        table.erase(it);
    }
    const uint64_t serial = ++nextSerial;
    // Entered before the routine runs: its first step may come at once.
    table[owner] = Entry{0, serial};
    const eng::RoutineId id = owner->StartCoroutine(
        Run(owner, serial, from, to, std::move(update), duration, delay, std::move(completion)));
    if (auto it = table.find(owner); it != table.end() && it->second.serial == serial)
        it->second.id = id;
}

bool TwAnimation::Running(const eng::Behaviour* owner) {
    return Table().count(owner) > 0;
}
