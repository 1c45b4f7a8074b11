#include "rewards/TwAnimation.h"

#include <map>

#include "platform/Object.h"
#include "platform/Time.h"

namespace {

struct Entry {
    eng::Ref<eng::Behaviour> owner;  // reads empty once the owner is gone
    eng::RoutineId id = 0;
    uint64_t serial = 0;
};
// The running tween of each owner. An entry whose owner was destroyed (its
// address may be reused) is never acted on.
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
    std::erase_if(table, [](const auto& e) { return !e.second.owner; });
    if (auto it = table.find(owner); it != table.end()) {
        if (it->second.owner.get() == owner) owner->StopCoroutine(it->second.id);
        table.erase(it);
    }
    const uint64_t serial = ++nextSerial;
    // Entered before the routine runs: its first step may come at once.
    table[owner] = Entry{eng::Ref<eng::Behaviour>(owner), 0, serial};
    const eng::RoutineId id = owner->StartCoroutine(
        Run(owner, serial, from, to, std::move(update), duration, delay, std::move(completion)));
    if (auto it = table.find(owner); it != table.end() && it->second.serial == serial)
        it->second.id = id;
}

bool TwAnimation::Running(const eng::Behaviour* owner) {
    auto it = Table().find(owner);
    return it != Table().end() && it->second.owner.get() == owner;
}
