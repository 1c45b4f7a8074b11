/*
 * Keeps one notice per holder by destroying the old one before its reference is overwritten.
 */
#include "rewards/NotGrantedNotice.h"

#include "platform/GameObject.h"
#include "platform/Layout.h"

namespace rewards {

void ShowNotGranted(eng::GameObject* parent, eng::Ref<eng::GameObject>& shown) {
    if (shown) eng::Destroy(shown.get());
    shown = eng::Layouts::Instantiate(kNotGrantedLayout, parent);
}

}  // namespace rewards
