/*
 * Turns the parsed JSON of the mystery box into plain structs, checking each value's shape before
 * reading it. FromJson walks the avatars and, inside each, the prizes, and uses IntField for the
 * numbers, where -1 stands for unreadable. Bad avatars and bad prizes are logged and handled
 * differently: an avatar keeps its place in the list, a prize is left out.
 */
#include "rewards/ConfigMysteryBox.h"

#include "platform/Log.h"

namespace {

// Gives -1 for a missing key and for a value that is not an integer, such as 2.0 or "2". The
// callers reject anything below 0, so a negative number in the data counts as unreadable too.
int IntField(const eng::Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : -1;
}

}  // namespace

std::optional<ConfigMysteryBox> ConfigMysteryBox::FromJson(const eng::Json& data) {
    if (!data.is_object()) return std::nullopt;
    ConfigMysteryBox config;
    auto list = data.find("charBox");
    // Without a list the result is a config with no avatars, which differs from the nullopt for
    // data that is no object.
    if (list == data.end() || !list->is_array()) return config;
    for (const eng::Json& entry : *list) {
        CharInBox box;
        const int t = entry.is_object() ? IntField(entry, "indexChar") : -1;
        if (t < 0) {
            eng::Log::Error("ConfigMysteryBox: boxed avatar " +
                            std::to_string(config.charBox.size()) + " has no template");
            // The empty box holds the place: if entry 1 of three is bad, the third is still found
            // at index 2.
            config.charBox.push_back(std::move(box));
            continue;
        }
        box.indexChar = t;
        if (auto items = entry.find("items"); items != entry.end() && items->is_array()) {
            for (const eng::Json& it : *items) {
                ItemOfCharInBox item;
                item.indexPart = it.is_object() ? IntField(it, "indexPart") : -1;
                item.indexItem = it.is_object() ? IntField(it, "indexItem") : -1;
                if (item.indexPart < 0 || item.indexItem < 0) {
                    eng::Log::Error("ConfigMysteryBox: a prize of boxed avatar " +
                                    std::to_string(config.charBox.size()) + " is not readable");
                    continue;
                }
                // The icon is optional. A prize whose sprite is missing or does not load is kept
                // with a null icon.
                if (auto icon = it.find("icon"); icon != it.end() && icon->is_string()) {
                    item.icon = eng::Resources::LoadSprite(icon->get<std::string>());
                    if (!item.icon)
                        eng::Log::Error("ConfigMysteryBox: no sprite " + icon->get<std::string>());
                }
                box.items.push_back(std::move(item));
            }
        }
        config.charBox.push_back(std::move(box));
    }
    return config;
}
