/*
 * Turns the art catalog into JSON documents: sprite configurations with default lock states,
 * preset looks, palettes and ready-made avatars. WriteDataAssets drives the work: it builds each
 * document with the helpers in the unnamed namespace, passes it to Write and gathers failures in
 * one flag. Lock states and the battle-story looks start from DefaultPreset, so a changed preset
 * reaches them too. Each generated avatar has its own random stream seeded by a fixed string, so
 * the number and order of draws decide its look: an added, removed or moved draw changes what
 * follows it in that avatar.
 */
#include "tools/artgen/Data.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>

#include "tools/artgen/Catalog.h"
#include "tools/artgen/Output.h"

namespace artgen {

using ojson = nlohmann::ordered_json;

Preset DefaultPreset(int t) {
    Preset p;
    p.characterIndex = t;
    // -1 leaves a slot without an item or colour choice, so slots not named below stay bare.
    p.sprite.fill(-1);
    p.color.fill(-1);
    // Face basics are item 0 everywhere; the rest names each template's own pieces.
    for (int s : {0, 1, 2, 3, 4, 5, 6, 7, 9, 12, 16}) p.sprite[s] = 0;
    p.color[0] = 0;
    switch (t) {
        case 0:
            p.sprite[8] = 0;
            p.sprite[10] = p.sprite[11] = 0;
            p.sprite[15] = 0;
            p.sprite[29] = 0;
            break;
        case 1:
            // Replaces the 0 that the loop above gave this slot, so the switch has to run after
            // the loop.
            p.sprite[7] = 1;
            p.sprite[8] = 0;
            p.sprite[10] = p.sprite[11] = 0;
            p.sprite[19] = 1;
            p.sprite[23] = 0;
            p.sprite[29] = 4;
            break;
        case 2:
            p.sprite[8] = 0;
            p.sprite[29] = 1;
            break;
        case 3:
            p.sprite[3] = p.sprite[4] = 1;
            p.sprite[10] = p.sprite[11] = 0;
            p.sprite[20] = 0;
            p.sprite[23] = 0;
            p.sprite[29] = 2;
            break;
        case 4:
            p.sprite[8] = 0;
            p.sprite[10] = p.sprite[11] = 0;
            p.sprite[15] = 0;
            p.sprite[21] = 0;
            p.sprite[29] = 6;
            break;
        default:
            p.sprite[8] = 0;
            p.sprite[10] = p.sprite[11] = 0;
            p.sprite[23] = 0;
            p.sprite[24] = 0;
            p.sprite[29] = 2;
            break;
    }
    return p;
}

namespace {

ojson Ints(const std::array<int, 34>& a) {
    ojson j = ojson::array();
    for (int v : a) j.push_back(v);
    return j;
}

// Default lock state of an item: the first three of every slot are free, the
// preset look is free, and a fixed share of the rest waits for a video.
bool DefaultUnlocked(int t, int slot, int item, bool mysteryBox) {
    // Mystery-box extras are prizes, and so are colours past the sprites.
    int normal = ItemCount(t, slot, false);
    // A box list holds the first items, then the extras, then later items, so a position has to be
    // mapped before the test. With 8 first items, 10 normal ones and 2 extras, position 8 is item
    // 10 and stays locked, while position 10 is item 8 and goes on to the rules below.
    if ((mysteryBox ? BoxListItem(t, slot, item) : item) >= normal) return false;
    if (item < 3) return true;
    if (DefaultPreset(t).sprite[slot] == item) return true;
    // A fixed hash instead of a random draw keeps the lock states equal from run to run. Template
    // 0, slot 8, item 5 gives 136 + 145 = 281: 281 % 5 is 1, so it is open in the normal lists,
    // but 281 % 4 is also 1, so it is locked in the box.
    unsigned h = unsigned(t * 131 + slot * 17 + item * 29);
    return mysteryBox ? (h % 4 == 0) : (h % 5 < 2);
}

bool PartUnlocked(int slot, bool mysteryBox) {
    if (mysteryBox) return true;
    // Masks, wings and neon stickers start locked so the part video unlock is reachable.
    return !(slot == 18 || slot == 24 || slot == 27);
}

size_t GridSize(int slot, size_t sprites) {
    // The larger count wins, so a slot with one sprite and eight colours gets eight buttons.
    // Config sizes the status list by this, which can make it longer than listSprite.
    const Palettes& p = GetPalettes();
    // Colour-only slots show one button per palette colour.
    if (slot == 0) return std::max(sprites, p.skin.size());
    if (slot == 30) return std::max(sprites, p.flatBG.size());
    if (slot == 31) return std::max(sprites, p.gradientBG.size());
    return sprites;
}

// The avatar's configuration, or (grids) the editor's, which names the
// thumbnails its item buttons show.
ojson Config(int t, bool mysteryBox, bool grids) {
    ojson parts = ojson::array();
    for (int list = 0; list < kLists; ++list) {
        ListRole role = RoleOfList(list);
        std::vector<std::string> sprites =
            grids ? GridList(t, list, mysteryBox) : SpriteList(t, list, mysteryBox);
        ojson part;
        // A base list's number doubles as its slot number here; tint and overlay lists are never
        // locked on their own.
        part["unlockPart"] = role.kind == ListKind::Base ? PartUnlocked(list, mysteryBox) : true;
        part["listSprite"] = sprites;
        ojson status = ojson::array(), need = ojson::array();
        size_t n = role.kind == ListKind::Base ? GridSize(list, sprites.size()) : sprites.size();
        for (size_t i = 0; i < n; ++i) {
            bool open = role.kind != ListKind::Base || DefaultUnlocked(t, list, int(i), mysteryBox);
            status.push_back(open);
            // indexNeedUnlock receives the base items that are open by default: a status of true,
            // true, true, false, true gives 0, 1, 2, 4.
            if (open && role.kind == ListKind::Base) need.push_back(int(i));
        }
        part["statusUnlockItem"] = status;
        part["updateData"] = true;
        part["indexNeedUnlock"] = need;
        parts.push_back(part);
    }
    // nlohmann::json reads a braced list of pairs that start with a string as an object, so this
    // is an object with one key, not an array.
    return ojson{{"listPart", parts}};
}

// --------------------------------------------------------------- seeds ---
struct LookGen {
    Rng r;
    explicit LookGen(const std::string& seed) : r(seed) {}
    bool Chance(double p) { return r.Uniform(0, 1) < p; }
    // From the items there were when the seeds were drawn, so they stay the same looks.
    int Pick(int t, int slot, bool mysteryBox = false) {
        const Look& k = GetLook(t);
        // In a box list the extras sit right after the first items, so extending the range by
        // their count reaches exactly them. Normal items added later lie beyond the range and are
        // not picked.
        int n = k.firstItems[slot] + (mysteryBox ? int(k.extras[slot].size()) : 0);
        return r.Int(0, n);
    }
};

ojson Character(int id, int t, const std::string& name, bool inMB, const Preset& p) {
    ojson c;
    c["ID"] = id;
    // The template comes from t; the preset's own characterIndex is not read, so callers pass a
    // preset built for the same t.
    c["characterIndex"] = t;
    c["name"] = name;
    c["flip"] = false;
    c["saveName"] = false;
    c["inMB"] = inMB;
    c["indexFilter"] = 0;
    c["opacityFilter"] = 0.0;
    c["indexSpritePart"] = Ints(p.sprite);
    c["indexColorPart"] = Ints(p.color);
    ojson pos = ojson::array();
    for (int i = 0; i < 34; ++i) pos.push_back(ojson{{"x", 0.0}, {"y", 0.0}});
    c["positionPart"] = pos;
    c["listItem"] = ojson::array();
    return c;
}

// Gradient colours there were when the seeds were drawn.
constexpr int kSeededGradients = 10;

// A dressed look: face and hair always, accessories by chance.
Preset Dressed(LookGen& g, int t, double extras, bool mysteryBox) {
    Preset p;
    p.characterIndex = t;
    p.sprite.fill(-1);
    p.color.fill(-1);
    const Palettes& pal = GetPalettes();
    p.sprite[0] = g.Pick(t, 0);
    p.color[0] = g.Chance(0.7) ? 0 : g.r.Int(1, 8);
    // Paired slots share a single draw so that both sides match; the same goes for 3 and 4, 10 and
    // 11, 13 and 14.
    p.sprite[1] = p.sprite[2] = g.Pick(t, 1);
    p.sprite[3] = p.sprite[4] = g.Pick(t, 3);
    for (int s : {5, 6, 7, 9, 12, 16}) p.sprite[s] = g.Pick(t, s, mysteryBox);
    if (g.Chance(0.5)) p.sprite[8] = g.Pick(t, 8);
    if (g.Chance(0.6)) p.sprite[10] = p.sprite[11] = g.Pick(t, 10);
    if (g.Chance(0.3)) p.sprite[13] = p.sprite[14] = g.Pick(t, 13);
    if (g.Chance(0.3)) p.sprite[15] = g.Pick(t, 15);
    const std::pair<int, double> acc[] = {{17, 0.35}, {18, 0.08}, {19, 0.35},
                                          {20, 0.25}, {21, 0.08}, {22, 0.2},
                                          {23, 0.45}, {24, 0.15}, {27, 0.12}};
    // The item is drawn only when its chance succeeds, so changing a probability can shift all
    // later draws of the avatar. With extras at 1.4, slot 23 is worn with a chance of 0.45 * 1.4 =
    // 0.63.
    for (auto [s, chance] : acc)
        if (g.Chance(chance * extras)) p.sprite[s] = g.Pick(t, s, mysteryBox);
    if (g.Chance(0.25 * extras)) {
        p.sprite[25] = g.Pick(t, 25);
        // Half the time the second hand repeats the first hand's index, which therefore has to
        // exist in both slots.
        p.sprite[26] = g.Chance(0.5) ? p.sprite[25] : g.Pick(t, 26);
    }
    // One background: a scene, a pattern or a tinted plain one.
    double bg = g.r.Uniform(0, 1);
    // The limits are cumulative: 50% scene, 25% pattern, 15% flat colour, 10% gradient. A draw of
    // 0.8 lands on slot 30.
    if (bg < 0.5)
        p.sprite[29] = g.Pick(t, 29);
    else if (bg < 0.75)
        p.sprite[32] = g.Pick(t, 32);
    else if (bg < 0.9) {
        p.sprite[30] = g.Pick(t, 30);
        p.color[30] = g.r.Int(0, int(pal.flatBG.size()));
    } else {
        p.sprite[31] = g.Pick(t, 31);
        p.color[31] = g.r.Int(0, kSeededGradients);
    }
    // Templates 4 and 5 offer no palettes; the others sometimes wear a tint.
    if (t < 4) {
        if (g.Chance(0.4)) p.color[1] = p.color[2] = g.r.Int(kFirstEyeColor, kFirstHairColor);
        if (g.Chance(0.45)) {
            int hc = g.r.Int(kFirstHairColor, int(pal.color.size()));
            // One colour covers all hair slots, including those left empty, so the parts that are
            // worn always match.
            for (int s = 9; s <= 15; ++s) p.color[s] = hc;
        }
    }
    return p;
}

ojson Library(const std::vector<ojson>& list) {
    ojson lib;
    lib["listCharacter"] = list;
    return lib;
}

bool Write(const std::string& dir, const std::string& path, const ojson& j) {
    std::string file = dir + "/" + path + ".json";
    if (!WriteText(file, j.dump(1) + "\n")) {
        std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool WriteDataAssets(const std::string& dir) {
    // The flag is combined with &= and not &&, so a failed file does not keep the remaining ones
    // from being written.
    bool ok = true;
    for (int t = 0; t < kTemplates; ++t) {
        std::string n = std::to_string(t);
        ok &= Write(dir, "DataScripttableObjects/Character/DataCharacter/ConfigSpriteChar" + n,
                    Config(t, false, false));
        ok &= Write(dir, "DataScripttableObjects/Ui/DataCharacterUI/ConfigSpriteChar" + n,
                    Config(t, false, true));
        ok &= Write(dir, "DataConfigSpriteMysteyBox/Character/DataCharacter/ConfigSpriteChar" + n,
                    Config(t, true, false));
        ok &= Write(dir, "DataConfigSpriteMysteyBox/Ui/DataCharacterUI/ConfigSpriteChar" + n,
                    Config(t, true, true));
    }

    ojson presets = ojson::array();
    for (int t = 0; t < kTemplates; ++t) {
        Preset p = DefaultPreset(t);
        presets.push_back(ojson{{"characterIndex", t},
                                {"indexSpritePart", Ints(p.sprite)},
                                {"indexColorPart", Ints(p.color)}});
    }
    ok &= Write(dir, "Data/DefaultCharacter", ojson{{"listCharacter", presets}});

    const Palettes& pal = GetPalettes();
    auto colors = [](const std::vector<Rgba>& v) {
        ojson a = ojson::array();
        for (const Rgba& c : v) a.push_back(HexText(c));
        return a;
    };
    ok &= Write(dir, "Data/Palettes",
                ojson{{"listColor", colors(pal.color)},
                      {"listColorSkin", colors(pal.skin)},
                      {"listColorFlatBG", colors(pal.flatBG)},
                      {"listColorGradientBG", colors(pal.gradientBG)},
                      {"listColorFilter", colors(pal.filter)}});

    // The story levels index this up to 19, so the table needs at least 20 names.
    static const char* names[] = {"Mika", "Yuna", "Rin",  "Sora", "Hana", "Kai",  "Lumi",
                                  "Aoi",  "Nori", "Emi",  "Ren",  "Saki", "Tomo", "Yuki",
                                  "Ami",  "Haru", "Koko", "Mei",  "Nao",  "Ria"};
    std::vector<ojson> shop, fake, box, story;
    for (int i = 0; i < 10; ++i) {
        LookGen g("shop" + std::to_string(i));
        int t = i % kTemplates;
        // Each group has its own ID range: 101 to 110 here, then 201 to 212, 10000 to 10008 and
        // 301 to 320.
        shop.push_back(Character(101 + i, t, names[i], false, Dressed(g, t, 1.4, false)));
    }
    for (int i = 0; i < 2 * kTemplates; ++i) {
        LookGen g("rival" + std::to_string(i));
        int t = i % kTemplates;
        fake.push_back(Character(201 + i, t, "Rival", false, Dressed(g, t, 1.0, false)));
    }
    // One boxed avatar per mystery-box cell; they wear the box's own prizes.
    const int kBoxCells = 9;
    for (int i = 0; i < kBoxCells; ++i) {
        LookGen g("box" + std::to_string(i));
        // Steps of 5 modulo 6 walk the templates backwards: 0, 5, 4, 3, 2, 1, 0, 5, 4.
        int t = (i * 5) % kTemplates;
        Preset p = Dressed(g, t, 1.2, true);
        // Runs after Dressed, so it overrides the drawn items without disturbing the stream.
        // firstItems is the box position of the first extra; even cells get it in all five slots,
        // odd cells in slot 23 alone.
        for (int s : {16, 17, 22, 23, 24})
            if (i % 2 == 0 || s == 23) p.sprite[s] = GetLook(t).firstItems[s];  // the premium piece
        box.push_back(Character(10000 + i, t, "name", true, p));
    }
    // Battle-story levels start from plain looks the player dresses up.
    for (int level = 1; level <= 20; ++level) {
        LookGen g("level" + std::to_string(level));
        int t = (level - 1) % kTemplates;
        Preset p = DefaultPreset(t);
        // Strips decor, hair, clothes and accessories but keeps the preset's face; the picks below
        // then put back the few slots a plain look needs.
        for (int s = 8; s <= 27; ++s) p.sprite[s] = -1;
        p.sprite[9] = g.Pick(t, 9);
        p.sprite[12] = g.Pick(t, 12);
        p.sprite[16] = g.Pick(t, 16);
        p.sprite[6] = g.Pick(t, 6);
        p.sprite[29] = -1;
        story.push_back(Character(300 + level, t, names[level - 1], false, p));
    }
    ojson seeds;
    // Each library is stored as a string of JSON inside the JSON, so a reader has to parse it a
    // second time.
    seeds["dataAvatarShop"] = Library(shop).dump();
    seeds["dataAvatarFake"] = Library(fake).dump();
    seeds["dataAvatarMB"] = Library(box).dump();
    seeds["battleStory"] = Library(story).dump();
    ok &= Write(dir, "Data/Seeds", seeds);
    return ok;
}

}  // namespace artgen
