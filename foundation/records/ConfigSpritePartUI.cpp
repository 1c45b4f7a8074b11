/*
 * Derives item names from sprite paths and prepares the default unlock flags. BtLockItemRandom
 * creates or pads the flags, so it comes before UnlockSpecifiedItem, which only sets flags that
 * exist.
 */
#include "foundation/records/ConfigSpritePartUI.h"

#include "platform/Log.h"
#include "platform/Random.h"

std::string ConfigSpritePartUI::SpriteName(size_t i) const {
    if (i >= listSprite.size()) return {};
    const std::string& path = listSprite[i];
    // "Sprites/Char0/Hair/f_hair_3" gives "f_hair_3"; a path without a slash is returned whole.
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ConfigSpritePartUI::RandomLock(int percent) {
    // A higher percent makes true rarer: 27 leaves 28 to 100, or 73 of 101 values.
    return eng::Random::Range(0, 101) > percent;
}

void ConfigSpritePartUI::BtLockItemRandom() {
    if (updateData) {
        if (statusUnlockItem.size() >= listSprite.size()) {
            eng::Log::Info("StatusUnlockItem is full");
            return;
        }
        statusUnlockItem.resize(listSprite.size(), false);
        eng::Log::Info("Complete update data");
        return;
    }
    for (size_t i = 0; i < listSprite.size(); ++i) statusUnlockItem.push_back(RandomLock(27));
    // Only ever sets the flag; an unlocked part stays unlocked.
    if (RandomLock(30)) unlockPart = true;
    eng::Log::Info("Complete create data");
}

void ConfigSpritePartUI::UnlockSpecifiedItem() {
    for (int32_t index : indexNeedUnlock) {
        // An index past the flags names no item; skip it rather than fail.
        if (index >= 0 && size_t(index) < statusUnlockItem.size())
            statusUnlockItem[size_t(index)] = true;
    }
    eng::Log::Info("Complete unlock item");
}
