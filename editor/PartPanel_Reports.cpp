// Names of slots, templates and items, and the panel's analytics reports.
#include <algorithm>
#include <stdexcept>

#include "editor/AvatarSlots.h"
#include "editor/AvatarView.h"
#include "editor/PartPanel.h"
#include "platform/Guard.h"
#include "services/AnalyticsParams.h"
#include "services/VelaAnalytics.h"

namespace {

// Fetched anew at every call. Callers test the pointer before using it, so an event is dropped
// without a trace when there is no analytics instance.
VelaAnalytics* Analytics() {
    return VelaAnalytics::Instance();
}

}  // namespace

// The position in the table is the slot number, so slot 5 gives "nose" and slot 9 gives "f_Hair".
// The array is sized by kSlotCount: a slot added there without a name here would leave a null
// pointer, and a std::string must not be built from one. UnlockItemName puts these strings into
// reported ids, so renaming one also changes the id under which its item is counted.
std::string PartPanel::GetNamePart(int slot) {
    static const char* const names[AvatarSlots::kSlotCount] = {"skin",
                                                               "l_eye",
                                                               "r_eye",
                                                               "inner_l_eye",
                                                               "inner_r_eye",
                                                               "nose",
                                                               "mouth",
                                                               "eyebrow",
                                                               "face_decor",
                                                               "f_Hair",
                                                               "l_sideburn",
                                                               "r_sideburn",
                                                               "b_hair",
                                                               "l_braided",
                                                               "r_braided",
                                                               "chop_hair",
                                                               "outfit",
                                                               "necklace",
                                                               "mask",
                                                               "earrings",
                                                               "choker",
                                                               "eyeband ",
                                                               "glass",
                                                               "hat",
                                                               "wing",
                                                               "l_hand",
                                                               "r_hand",
                                                               "neon_sticker",
                                                               "sticker",
                                                               "decor_background",
                                                               "flat_background",
                                                               "gradient_background",
                                                               "pattern_background",
                                                               "bubble_chat"};
    // An unknown slot gives a single space, so a test with empty() does not detect it.
    if (slot < 0 || slot >= AvatarSlots::kSlotCount) return " ";
    return names[slot];
}

// Template key used as the first half of every item id. An index outside 0 to 5 gives an empty
// string instead of an error.
std::string PartPanel::GetNameChar(int indexChar) {
    static const char* const keys[6] = {"brown_haired_girl", "long_hair_girl", "yellow_haired_boy",
                                        "black_haired_girl", "gear_ronin",     "ember_wraith"};
    if (indexChar < 0 || indexChar > 5) return {};
    return keys[indexChar];
}

// Builds the id as template key, slash, sprite name. Whatever cannot be named throws, so no
// half-built id is reported; the callers here that loop over slots run it inside eng::Guard for
// that reason.
std::string PartPanel::ItemName(int keyTemplate, int slot, int item) const {
    if (!ConfigSprite) throw std::runtime_error("no UI configuration");
    // The sign is tested before the cast, since a negative slot turned into size_t would become a
    // huge index. The same holds for the item below.
    if (slot < 0 || size_t(slot) >= ConfigSprite->listPart.size())
        throw std::runtime_error("no list for slot " + std::to_string(slot));
    if (item < 0) throw std::runtime_error("no item on slot " + std::to_string(slot));
    std::string name = ConfigSprite->listPart[size_t(slot)].SpriteName(size_t(item));
    // An empty sprite name is taken to mean that the item does not exist in this slot's list.
    if (name.empty())
        throw std::runtime_error("no sprite " + std::to_string(item) + " on slot " +
                                 std::to_string(slot));
    return GetNameChar(keyTemplate) + "/" + name;
}

// Colour-only slots are named by slot and colour number instead of by sprite. For such a slot
// named "skin", template 0 and item 3 give "brown_haired_girl/skin_3".
std::string PartPanel::UnlockItemName(int keyTemplate, int slot, int item) const {
    if (!AvatarView::IsColorOnlySlot(slot)) return ItemName(keyTemplate, slot, item);
    // ItemName and its checks are bypassed on this path, so a negative number has to be refused
    // here.
    if (item < 0) throw std::runtime_error("no colour on slot " + std::to_string(slot));
    return GetNameChar(keyTemplate) + "/" + GetNamePart(slot) + "_" + std::to_string(item);
}

void PartPanel::SubmitEventUnlockVideo(int slot, int item) {
    eng::Guard("SubmitEventUnlockVideo", [&] {
        // Template indexes above 5 are reported under the last key: 7 becomes 5, "ember_wraith".
        std::string name = UnlockItemName(std::min(characterIndex, 5), slot, item);
        if (VelaAnalytics* a = Analytics()) a->LogEvent("video_element", "item_name", name);
    });
}

// Runs without a Guard of its own, so an exception from UnlockItemName travels on to the caller.
// The id is built before analytics is looked up, which means the exception can come even when
// nothing would be sent.
void PartPanel::LogItemUnlock(int slot, int item, const std::string& unlockType,
                              const std::string& position) const {
    std::string id = UnlockItemName(characterIndex, slot, item);
    if (VelaAnalytics* a = Analytics())
        a->LogEvent("item_unlock", VelaToolKit::TextParams{{"unlock_type", unlockType},
                                                           {"position", position},
                                                           {"item_id", id}});
}

// Each slot is reported on its own: one that cannot be named (emptied since
// it was edited) is skipped, the others still go out.
void PartPanel::SubmitEventUseItem() {
    // The flag lets the report out once. It is set before the loop, so a slot that fails is not
    // tried again by a later call while the flag stands.
    if (submitEventNameitem) return;
    submitEventNameitem = true;
    // Starts at 1: slot 0, the skin, is not part of the usage report.
    for (int s = 1; s <= AvatarSlots::kLastUsageSlot; ++s) {
        // These two backgrounds stay out of the report even when the player has edited them.
        if (s == AvatarSlots::kFlatBackground || s == AvatarSlots::kGradientBackground) continue;
        if (!checkCompleteEditPart[size_t(s)]) continue;
        eng::Guard("SubmitEventUseItem", [&] {
            // A negative index from GetIndexSpritePart makes ItemName throw, which ends the work
            // for this slot only.
            std::string name = ItemName(std::min(characterIndex, 5), s, GetIndexSpritePart(s));
            if (VelaAnalytics* a = Analytics())
                a->LogEvent("used_element",
                            VelaToolKit::TextParams{{"game_mode", GameMode()}, {"item_name", name}});
        });
    }
}

// Has its own flag and its own last slot, so it goes out independently of SubmitEventUseItem. A
// slot is reported when it was both edited and given a saved colour.
void PartPanel::SubmitEventChangeColorItem() {
    if (submitEventChangeColor) return;
    submitEventChangeColor = true;
    for (int s = 1; s <= AvatarSlots::kLastColorUsageSlot; ++s) {
        if (!checkCompleteEditPart[size_t(s)]) continue;
        eng::Guard("SubmitEventChangeColorItem", [&] {
            AvatarView* avatar = Avatar();
            if (!avatar) throw std::runtime_error("no avatar");
            // A negative index means no colour was saved, while 0 counts as a colour. The return
            // leaves only the lambda, so the loop goes on with the next slot.
            if (avatar->indexSaveColor[size_t(s)] < 0) return;
            // The event names the item that was recoloured, not the colour chosen.
            std::string name = ItemName(characterIndex, s, GetIndexSpritePart(s));
            if (VelaAnalytics* a = Analytics())
                a->LogEvent("item_change_color",
                            VelaToolKit::TextParams{{"game_mode", GameMode()}, {"item_id", name}});
        });
    }
}

// For events that carry no parameters.
void PartPanel::LogEvent(const std::string& name) {
    if (VelaAnalytics* a = Analytics()) a->LogEvent(name);
}
