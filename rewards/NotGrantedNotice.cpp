/*
 * Runs a reward's writes and their commit as one step and, when that fails, puts up a notice that
 * replaces the previous one.
 */
#include "rewards/NotGrantedNotice.h"

#include "platform/GameObject.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/PlayerPrefs.h"

namespace rewards {

void ShowNotGranted(eng::GameObject* parent, eng::Ref<eng::GameObject>& shown) {
    if (shown) eng::Destroy(shown.get());
    shown = eng::Layouts::Instantiate(kNotGrantedLayout, parent);
}

bool GrantOrTell(const std::function<bool()>& write, eng::GameObject* parent,
                 eng::Ref<eng::GameObject>& shown) {
    bool kept = false;
    eng::Guard("reward", [&] {
        eng::PlayerPrefs::Transaction tx;
        // Commit is tried only if write succeeded, and a throw leaves kept false.
        kept = write() && tx.Commit();
    });
    if (!kept) ShowNotGranted(parent, shown);
    return kept;
}

}  // namespace rewards
