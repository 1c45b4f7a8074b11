#pragma once
// One slot's entry of a sprite configuration: its sprites in item-index order
// (resource paths such as "Sprites/Char0/Hair/f_hair_3") and their default
// unlock flags, used when no unlock state is stored.
#include <cstdint>
#include <string>
#include <vector>

struct ConfigSpritePartUI {
    bool unlockPart = false;
    std::vector<std::string> listSprite;
    std::vector<bool> statusUnlockItem;
    bool updateData = true;
    std::vector<int32_t> indexNeedUnlock;

    template <class V>
    void Visit(V& v) {
        v("unlockPart", unlockPart);
        v("listSprite", listSprite);
        v("statusUnlockItem", statusUnlockItem);
        v("updateData", updateData);
        v("indexNeedUnlock", indexNeedUnlock);
    }

    // Name of sprite i (the last segment of its path), which also names the
    // item in analytics; empty when there is no such sprite.
    std::string SpriteName(size_t i) const;

    // Authoring helpers, used while content is made.
    // With updateData: pads statusUnlockItem with locked entries up to the
    // number of sprites. Without: appends a random flag per sprite and may
    // unlock the part.
    void BtLockItemRandom();
    // True when a random integer in [0, 101) is above percent.
    static bool RandomLock(int percent);
    // Unlocks every item listed in indexNeedUnlock.
    void UnlockSpecifiedItem();

    bool operator==(const ConfigSpritePartUI&) const = default;
};
