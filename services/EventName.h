/*
 * Gives the game's analytics event names as compile-time constants, grouped in a struct that
 * serves as a scope and needs no object. Code that writes EventName::battle_start gets the exact
 * text, and a misspelt member fails to compile instead of sending an unknown event.
 */
#pragma once
// The game's own analytics event names; each text equals its name.

namespace VelaToolKit {

struct EventName {
    static constexpr const char* battle_start = "battle_start";
    static constexpr const char* item_unlock = "item_unlock";
    static constexpr const char* battle_submit = "battle_submit";
    static constexpr const char* battle_share = "battle_share";
    static constexpr const char* battle_screenshot = "battle_screenshot";
    static constexpr const char* battle_preview = "battle_preview";
    static constexpr const char* used_element = "used_element";
    static constexpr const char* item_change_color = "item_change_color";
    static constexpr const char* battle_complete = "battle_complete";
    // Letter case is part of the text: this name and Daily_Bonus carry capitals, unlike the
    // others.
    static constexpr const char* Avatar_start = "Avatar_start";
    static constexpr const char* doll_random = "doll_random";
    static constexpr const char* doll_navigation = "doll_navigation";
    static constexpr const char* doll_preview = "doll_preview";
    static constexpr const char* Daily_Bonus = "Daily_Bonus";
    static constexpr const char* doll_save = "doll_save";
    static constexpr const char* shop_picked = "shop_picked";
};

}  // namespace VelaToolKit
