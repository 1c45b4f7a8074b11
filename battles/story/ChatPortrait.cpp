/*
 * Draws one chat speaker's face from a list of seed avatars. Awake takes over the shared palettes
 * and the start position, which the drawing in Start builds on. Start parses the seed text, picks
 * the entry by level and draws it inside a guard, so bad seeds do not stop the chat.
 */
#include "battles/story/ChatPortrait.h"

#include <exception>

#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "foundation/records/DataLibrary.h"
#include "platform/Guard.h"
#include "platform/JsonRecord.h"
#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(ChatPortrait);

void ChatPortrait::Serialize(eng::Fields& f) {
    f("listPart", listPart);
    f("listPartCanFlip", listPartCanFlip);
    f("seed", seed);
    f("levelFromUnlock", levelFromUnlock);
}

void ChatPortrait::Awake() {
    if (SeamlessData* sd = SeamlessData::instance.get())
        palettes = {sd->listColor, sd->listColorSkin, sd->listColorFlatBG, sd->listColorGradientBG};
    eng::Guard("ChatPortrait start position", [&] { TakeStartPosition(); });
}

std::string ChatPortrait::SeedText(Seed seed) {
    SeamlessData* sd = SeamlessData::instance.get();
    if (!sd) return "";
    return seed == Seed::Rival ? sd->dataAvatarFake : sd->dataAvatarBattleStory;
}

size_t ChatPortrait::EntryFor(int levelIndex, size_t entries) {
    // Kept apart because the remainder below cannot be taken with 0 entries. Otherwise the list
    // repeats: level 7 of 5 entries draws entry 2, and a negative level draws entry 0.
    if (entries == 0) return 0;
    return size_t(levelIndex < 0 ? 0 : levelIndex) % entries;
}

void ChatPortrait::Start() {
    eng::Guard("ChatPortrait", [&] {
        DataLibrary seeds = eng::json::FromText<DataLibrary>(SeedText(seed));
        if (seeds.listCharacter.empty()) throw AvatarDrawError("no seed avatars");
        int level = levelFromUnlock          ? Data::LevelBattleStoryUnlock()
                    : SeamlessData::instance ? SeamlessData::instance->levelBattleStory
                                             : 0;
        const DataCharacter& record =
            seeds.listCharacter[EntryFor(level, seeds.listCharacter.size())];
        DrawRecord(record);
        // Runs after DrawRecord, which may have shown these background layers.
        for (int s = kSticker + 1; s < kBubbleChat; ++s) ShowLayer(s, false);
    });
}
