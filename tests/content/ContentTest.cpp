// Checks the shipped data assets against each other and against the
// generated sprites and sounds: the loaders rely on every one of these facts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/render/PngEncoder.h"

namespace {

using json = nlohmann::ordered_json;

// Upper bound for template numbers: loops run over 0 to 5, and seed avatars must name a template
// in that range. The number is also the suffix of each configuration file's name.
constexpr int kTemplates = 6;
// Length of listPart in a configuration. Lists 0 to 33 are the slots a look stores an index for,
// 34 to 42 are tinted variants of nine of those slots, and 43 to 46 run parallel to slots 1, 2, 25
// and 26: 34 + 9 + 4 = 47.
constexpr int kLists = 47;
// Slots are the lists a look chooses from, so its sprite, colour and position arrays hold exactly
// this many entries. The lists above them follow their slot's index and are never chosen directly.
constexpr int kSlots = 34;

// The order matters, because tests pass the position as a bare number: 0 is the avatar's sprites,
// 1 the editor grid's, 2 and 3 the same pair for the mystery box. Hence expressions such as mb ? 2
// : 0 for what is worn and mb ? 3 : 1 for what is shown.
const char* const kFamilies[] = {
    "DataScripttableObjects/Character/DataCharacter/ConfigSpriteChar",
    "DataScripttableObjects/Ui/DataCharacterUI/ConfigSpriteChar",
    "DataConfigSpriteMysteyBox/Character/DataCharacter/ConfigSpriteChar",
    "DataConfigSpriteMysteyBox/Ui/DataCharacterUI/ConfigSpriteChar",
};

// Path of a file under the first content directory that has it, or "".
std::string Find(const std::string& relative) {
    // Directories are tried in the order given, so when two of them hold the same relative path
    // the earlier one wins.
    for (const std::string& dir : eng::Paths::ContentDirs()) {
        std::string p = dir + "/" + relative;
        // Opening the file is the existence test, so one that exists but cannot be read is passed
        // over and the search goes on to the next directory.
        std::ifstream in(p, std::ios::binary);
        if (in) return p;
    }
    // An empty string is the not-found signal. CheckSprite, LoadAsset and TrimOf test for it
    // before they use the path.
    return "";
}

// Loads a JSON asset by its path without the extension. Failures are recorded as non-fatal and the
// caller gets a null value, on which contains() is false, so a caller that asserts its first key
// stops there rather than reading on.
json LoadAsset(const std::string& resource) {
    std::string file = Find(resource + ".json");
    if (file.empty()) {
        ADD_FAILURE() << "missing asset " << resource;
        return json();
    }
    std::string text;
    EXPECT_TRUE(eng::ReadFile(file, text));
    // The third argument turns exceptions off: malformed text yields a discarded value, which is
    // reported with the file name and then swapped for null.
    json j = json::parse(text, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << file << " is not valid JSON";
    return j.is_discarded() ? json() : j;
}

// The template number is appended straight to the family's path, so family 1 and template 3 load
// ".../DataCharacterUI/ConfigSpriteChar3.json". The file is read and parsed again on each call.
json Config(int family, int t) {
    return LoadAsset(kFamilies[family] + std::to_string(t));
}

// The palettes are parsed on the first call and kept for the life of the process, so the returned
// reference stays valid and the many size lookups cost no file access.
const json& Palettes() {
    static const json p = LoadAsset("Data/Palettes");
    return p;
}
// A missing key counts as zero colours instead of failing here. PalettesFollowTheButtonLayout is
// the test that asserts the keys exist and are not empty.
size_t PaletteSize(const char* key) {
    const json& p = Palettes();
    return p.contains(key) ? p[key].size() : 0;
}

// Gives the list that holds a slot's tinted variants, or -1 for a slot without one. Slots 1 and 2
// map to 34 and 35, slots 9 to 15 to 36 to 42. These nine are the same slots for which CheckLook
// allows a colour from listColor, so the two must change together.
int TintListOf(int slot) {
    static const std::map<int, int> m = {{1, 34},  {2, 35},  {9, 36},  {10, 37}, {11, 38},
                                         {12, 39}, {13, 40}, {14, 41}, {15, 42}};
    auto it = m.find(slot);
    return it == m.end() ? -1 : it->second;
}

// The json is const, so operator[] cannot create a missing member: the list index and the
// listSprite key must exist before this is called.
size_t ListSize(const json& cfg, int list) {
    return cfg["listPart"][list]["listSprite"].size();
}

// Checks the 24 configuration files (four families of six templates) first list by list for shape,
// then across lists for matching lengths. The shape checks come first and are mostly fatal, since
// the later checks index by list number without testing.
TEST(ContentConfig, EveryConfigurationHas47ConsistentLists) {
    for (int f = 0; f < 4; ++f) {
        for (int t = 0; t < kTemplates; ++t) {
            SCOPED_TRACE(std::string(kFamilies[f]) + std::to_string(t));
            json cfg = Config(f, t);
            ASSERT_TRUE(cfg.contains("listPart"));
            // Fatal, because the loop below and the cross-list checks index up to 46 whatever the
            // real size is.
            ASSERT_EQ(cfg["listPart"].size(), size_t(kLists));
            for (int l = 0; l < kLists; ++l) {
                SCOPED_TRACE("list " + std::to_string(l));
                const json& part = cfg["listPart"][l];
                // Members in the record's declared order.
                std::vector<std::string> keys;
                // ordered_json keeps members in file order, so comparing this vector catches a
                // reordered member as well as a missing or an additional one.
                for (auto it = part.begin(); it != part.end(); ++it) keys.push_back(it.key());
                EXPECT_EQ(keys,
                          (std::vector<std::string>{"unlockPart", "listSprite", "statusUnlockItem",
                                                    "updateData", "indexNeedUnlock"}));
                ASSERT_TRUE(part["unlockPart"].is_boolean());
                ASSERT_TRUE(part["listSprite"].is_array());
                ASSERT_TRUE(part["statusUnlockItem"].is_array());
                // There may be more flags than sprites but never fewer: whoever reads a sprite's
                // flag by the sprite's index stays in range. The surplus is used by grids that
                // offer colours, checked further down.
                EXPECT_GE(part["statusUnlockItem"].size(), part["listSprite"].size());
                for (const auto& s : part["statusUnlockItem"]) EXPECT_TRUE(s.is_boolean());
                for (const auto& i : part["indexNeedUnlock"]) EXPECT_TRUE(i.is_number_integer());
                // Only hand overlays may have empty entries.
                for (const auto& s : part["listSprite"]) {
                    ASSERT_TRUE(s.is_string());
                    // An empty entry in lists 45 and 46 holds the place of a hand without an
                    // overlay. Dropping it would shift the later overlays away from the hands at
                    // the same index in slots 25 and 26.
                    if (l != 45 && l != 46) EXPECT_FALSE(s.get<std::string>().empty());
                    EXPECT_EQ(s.get<std::string>().find(' '), std::string::npos);
                }
            }
            // Tinted variants and overlays stay index-aligned with their slot.
            for (int s = 0; s < kSlots; ++s)
                if (int v = TintListOf(s); v >= 0)
                    EXPECT_EQ(ListSize(cfg, v), ListSize(cfg, s)) << "slot " << s;
            // These four lists have no entry in TintListOf, so their pairing with slots 1, 2, 25
            // and 26 is spelled out. With the loop above, this covers the lists from 34 to 46.
            EXPECT_EQ(ListSize(cfg, 43), ListSize(cfg, 1));
            EXPECT_EQ(ListSize(cfg, 44), ListSize(cfg, 2));
            EXPECT_EQ(ListSize(cfg, 45), ListSize(cfg, 25));
            EXPECT_EQ(ListSize(cfg, 46), ListSize(cfg, 26));
            // Colour-only grids read one default per palette colour.
            EXPECT_GE(cfg["listPart"][0]["statusUnlockItem"].size(), PaletteSize("listColorSkin"));
            // The flags here are counted against colours, not sprites: a palette of 20 background
            // colours needs at least 20 flags even if the slot lists fewer sprites.
            EXPECT_GE(cfg["listPart"][30]["statusUnlockItem"].size(),
                      PaletteSize("listColorFlatBG"));
            EXPECT_GE(cfg["listPart"][31]["statusUnlockItem"].size(),
                      PaletteSize("listColorGradientBG"));
            // Bounds the item count of each slot. Index 6 must exist, hence at least 7 sprites;
            // slots 28 and 33 are left out, and CheckLook expects looks to store -1 for them.
            for (int s = 0; s < kSlots; ++s) {
                if (s == 28 || s == 33) continue;
                // The random look draws sprite indices up to 6.
                EXPECT_GE(ListSize(cfg, s), 7u) << "slot " << s;
                // Item keys are template + slot + item joined without separators:
                // a one-digit slot with ten or more items would share keys with slot 1x.
                if (s >= 1 && s <= 9) EXPECT_LE(ListSize(cfg, s), 10u) << "slot " << s;
            }
        }
    }
}

// In these files true means unlocked. The test reads the grid families, 1 and 3, and requires of
// each template that something is free from the start, that enough is locked, and that mystery-box
// additions begin locked.
TEST(ContentConfig, LockDefaultsLeaveAFreeStartAndSomethingToUnlock) {
    for (int t = 0; t < kTemplates; ++t) {
        SCOPED_TRACE(t);
        json ui = Config(1, t);
        // Counted anew for each template, so one with many locks cannot make up for one with none.
        // Items are counted by flag, which includes the flags beyond the sprite list.
        int lockedParts = 0, lockedItems = 0;
        for (int s = 0; s < kSlots; ++s) {
            const json& part = ui["listPart"][s];
            if (!part["unlockPart"].get<bool>()) ++lockedParts;
            const json& st = part["statusUnlockItem"];
            // Item 0 must be free in each slot that has flags. The emptiness test is needed
            // because st is const and indexing an empty array would be out of range.
            if (!st.empty()) EXPECT_TRUE(st[0].get<bool>()) << "slot " << s << " item 0 is locked";
            for (const auto& b : st) lockedItems += b.get<bool>() ? 0 : 1;
        }
        EXPECT_GE(lockedParts, 1);
        EXPECT_GE(lockedItems, 20);
        // The mystery-box family adds prizes that start locked (wherever they
        // sit in its lists: after the items they first followed).
        json mb = Config(3, t);
        // Set when the box family names at least one sprite the normal grid lacks. Without it the
        // template would pass with two identical families, as the check inside the loop would
        // never run.
        bool extra = false;
        for (int s = 0; s < kSlots; ++s) {
            const json& normal = ui["listPart"][s]["listSprite"];
            const json& box = mb["listPart"][s]["listSprite"];
            // Items are matched by sprite path rather than by position, so prizes may be inserted
            // anywhere in the list. The index i then picks the flag from the box's own list, not
            // from the normal one, where the same index can mean another item.
            for (size_t i = 0; i < box.size(); ++i)
                if (std::find(normal.begin(), normal.end(), box[i]) == normal.end()) {
                    extra = true;
                    EXPECT_FALSE(mb["listPart"][s]["statusUnlockItem"][i].get<bool>()) << box[i];
                }
        }
        EXPECT_TRUE(extra);
    }
}

// ------------------------------------------------------------- sprites ---
struct PngInfo {
    // Stays false until the signature, the chunk name and both dimensions have been accepted, so
    // an early return leaves the header marked unusable.
    bool ok = false;
    uint32_t w = 0, h = 0;
};
// Reads the size without decoding the image. The first 24 bytes of a PNG are the 8-byte signature,
// the 4-byte length and 4-byte name of the IHDR chunk, then width and height. A shorter file fails
// the read and comes back with ok false.
PngInfo ReadPngHeader(const std::string& file) {
    PngInfo info;
    std::ifstream in(file, std::ios::binary);
    unsigned char b[24];
    if (!in.read(reinterpret_cast<char*>(b), 24)) return info;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(b, sig, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) return info;
    // PNG stores integers with the high byte first. Bytes 00 00 04 00 give 4 << 8, which is 1024.
    info.w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
    info.h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
    info.ok = info.w > 0 && info.h > 0;
    return info;
}

// Checks one sprite and returns its logical size (0 x 0 on failure).
std::pair<int, int> CheckSprite(const std::string& path) {
    // Searches the content directories once for the image; the sidecar is derived from the path
    // found, so the two cannot come from different directories.
    std::string png = Find(path + ".png");
    if (png.empty()) {
        ADD_FAILURE() << "no PNG for " << path;
        return {0, 0};
    }
    PngInfo info = ReadPngHeader(png);
    if (!info.ok) {
        ADD_FAILURE() << png << " is not a PNG";
        return {0, 0};
    }
    // The sidecar, if any, sits beside that very PNG.
    std::string meta = png.substr(0, png.size() - 4) + ".meta.json";
    std::string text;
    // The sidecar is optional. Without one the image is taken as untrimmed, and its pixel size is
    // the logical size.
    if (!eng::ReadFile(meta, text)) return {int(info.w), int(info.h)};
    json m = json::parse(text, nullptr, false);
    if (m.is_discarded()) {
        ADD_FAILURE() << meta << " is not valid JSON";
        return {0, 0};
    }
    // The six values must all be integers before they are converted below. The first one missing
    // or mistyped ends the check with 0 x 0, which also fails the size expectations of callers
    // that look at the result.
    for (const char* k : {"w", "h", "x", "y", "tw", "th"})
        if (!m.contains(k) || !m[k].is_number_integer()) {
            ADD_FAILURE() << meta << " lacks " << k;
            return {0, 0};
        }
    // w and h are the full logical frame, x and y the corner of the trimmed rect in it, tw and th
    // that rect's size. The rect must be non-empty and lie inside the frame: x = 900 with tw = 200
    // reaches 1100 and fails in a frame of 1024.
    int w = m["w"], h = m["h"], x = m["x"], y = m["y"], tw = m["tw"], th = m["th"];
    EXPECT_TRUE(w > 0 && h > 0 && tw > 0 && th > 0 && x >= 0 && y >= 0 && x + tw <= w &&
                y + th <= h)
        << meta;
    // The pixels cover the trimmed rect, at a lower resolution or at up to
    // three pixels a unit (small parts).
    double sx = double(tw) / info.w, sy = double(th) / info.h;
    // sx and sy are logical units per pixel on each axis. A 300 x 150 rect stored as 600 x 300
    // pixels gives 0.5 for both. The 5 percent slack absorbs rounding to whole pixels, while a
    // stretched image fails.
    EXPECT_NEAR(sx, sy, 0.05 * sx) << meta << ": pixels do not match the rect's shape";
    // Three pixels a unit give 0.333 and pass; four give 0.25 and fail. There is no upper bound,
    // so large sprites may be stored at low resolution.
    EXPECT_GE(sx, 0.3) << meta;
    // The border is optional here. Where present it must have four non-negative integers; the
    // sprites that must have one are named in the interface test.
    if (m.contains("border")) {
        EXPECT_EQ(m["border"].size(), 4u) << meta;
        for (const auto& b : m["border"])
            EXPECT_TRUE(b.is_number_integer() && b.get<int>() >= 0) << meta;
    }
    // The frame size is returned even when an expectation above has failed, because those are
    // non-fatal.
    return {w, h};
}

// Collects the distinct sprite paths of the 24 configurations first, then checks each file once,
// so a sprite shared by several families is opened a single time.
TEST(ContentSprites, EverySpriteAConfigurationNamesExists) {
    std::map<std::string, int> paths;  // path -> list it came from
    for (int f = 0; f < 4; ++f)
        for (int t = 0; t < kTemplates; ++t) {
            json cfg = Config(f, t);
            if (!cfg.contains("listPart")) continue;
            // The second condition keeps a configuration with too few lists from being read past
            // its end; the wrong count itself is reported by the configuration test.
            for (int l = 0; l < kLists && l < int(cfg["listPart"].size()); ++l)
                for (const auto& s : cfg["listPart"][l]["listSprite"])
                    if (!s.get<std::string>().empty()) paths.emplace(s.get<std::string>(), l);
        }
    // Guards against a hollow pass: if the configurations failed to load, the loop below would
    // have nothing to check.
    ASSERT_GT(paths.size(), 1000u);
    for (const auto& [path, list] : paths) {
        SCOPED_TRACE(path);
        // rfind with position 0 can match only at the very start, so this is a prefix test.
        EXPECT_EQ(path.rfind("Sprites/", 0), 0u);
        auto [w, h] = CheckSprite(path);
        // Layers stack at one start position, so every part sprite is a full frame.
        if (list != 28 && list != 33) {
            EXPECT_EQ(w, 1024);
            EXPECT_EQ(h, 1024);
        } else {
            // Slots 28 and 33 are exempt from the full-frame rule and hold small images of 100 to
            // 400 units a side.
            EXPECT_TRUE(w >= 100 && w <= 400 && h >= 100 && h <= 400) << w << "x" << h;
        }
    }
}

// The trimmed rect of a sprite's sidecar: x, y, tw, th (all 0 when unreadable).
std::array<int, 4> TrimOf(const std::string& path) {
    // The result is in frame units, not pixels. Unlike CheckSprite, a sprite without a sidecar
    // gives all zeros here too, so the tests check that the width is above 0 before they compare
    // rects.
    std::string png = Find(path + ".png"), text;
    if (png.empty() || !eng::ReadFile(png.substr(0, png.size() - 4) + ".meta.json", text))
        return {0, 0, 0, 0};
    json m = json::parse(text, nullptr, false);
    if (m.is_discarded()) return {0, 0, 0, 0};
    return {m.value("x", 0), m.value("y", 0), m.value("tw", 0), m.value("th", 0)};
}

// The editor's grids name the avatar's sprites, except where a thumbnail,
// cropped to what the sprite draws, would not read: a pair worn on both sides
// of the head (earrings, blush on both cheeks) would span the head with each
// piece a speck, so it shows one side; a mole alone would be a blurred disc,
// so it shows on a patch of skin; an eye's sprite is a bare iris, so it shows
// with its whites and lashes around it; a neon glow would vanish on the white
// button, so it shows on a dark tile around it.
TEST(ContentSprites, GridThumbnailsAreTheAvatarsSpritesOrReadableStandIns) {
    constexpr int kLeftEye = 1, kRightEye = 2, kFaceDecor = 8, kEarrings = 19, kNeon = 27;
    int onSkin = 0;
    for (int mb : {0, 1})
        for (int t = 0; t < kTemplates; ++t) {
            SCOPED_TRACE("template " + std::to_string(t) + (mb ? " (mystery box)" : ""));
            json avatar = Config(mb ? 2 : 0, t), grid = Config(mb ? 3 : 1, t);
            // Counted per template and compared at the end with the number of earrings. It has to
            // be greater, so at least one face decoration must take the one-side branch as well.
            int oneSide = 0;
            for (int l = 0; l < kLists; ++l) {
                const json& a = avatar["listPart"][l]["listSprite"];
                const json& g = grid["listPart"][l]["listSprite"];
                // Fatal, since g is read with a's indices. Equal lengths also let one item index
                // serve both the avatar's list and the grid's.
                ASSERT_EQ(g.size(), a.size()) << "list " << l;
                for (size_t i = 0; i < a.size(); ++i) {
                    std::string worn = a[i], shown = g[i];
                    const bool eye = l == kLeftEye || l == kRightEye;
                    // For earrings, neon and eyes a thumbnail of its own is compulsory. Face
                    // decoration may have one or may share the avatar's sprite.
                    if (l == kEarrings || l == kNeon || eye) EXPECT_NE(shown, worn) << "list " << l;
                    if (shown == worn) continue;
                    SCOPED_TRACE(shown);
                    EXPECT_TRUE(eye || l == kEarrings || l == kFaceDecor || l == kNeon)
                        << "list " << l;
                    // Same sprite name: usage reports and unlock names stay.
                    EXPECT_EQ(shown.substr(shown.rfind('/')), worn.substr(worn.rfind('/')));
                    // Each rect is {x, y, width, height} in the shared frame, so the two can be
                    // compared directly even though the images may have different pixel sizes.
                    auto piece = TrimOf(worn), icon = TrimOf(shown);
                    ASSERT_GT(piece[2], 0);
                    ASSERT_GT(icon[2], 0);
                    // Rect a within rect b, give or take the margins and
                    // rounding of sprites at different pixel scales.
                    auto inside = [](const std::array<int, 4>& a, const std::array<int, 4>& b) {
                        // Each edge may overshoot by 2 units. With b starting at x = 102, a piece
                        // at 100 still counts as inside, and one at 99 does not.
                        return b[0] <= a[0] + 2 && b[1] <= a[1] + 2 &&
                               a[0] + a[2] <= b[0] + b[2] + 2 && a[1] + a[3] <= b[1] + b[3] + 2;
                    };
                    if (l == kNeon) {
                        // The whole glow on a tile reaching past it.
                        EXPECT_TRUE(inside(piece, icon));
                        // Strictly larger, because the containment test above would also accept a
                        // tile of exactly the glow's size.
                        EXPECT_GT(icon[2], piece[2]);
                        EXPECT_GT(icon[3], piece[3]);
                    } else if (eye) {
                        // The iris in its eye, on its own side of the face.
                        EXPECT_TRUE(inside(piece, icon));
                        EXPECT_GT(icon[2], piece[2]) << "lashes reach past the iris";
                        // 512 is the middle of the 1024-unit frame. The left eye's thumbnail must
                        // end at or before it and the right eye's must begin at or after it, so
                        // swapped eyes fail.
                        if (l == kLeftEye) EXPECT_LE(icon[0] + icon[2], 512);
                        if (l == kRightEye) EXPECT_GE(icon[0], 512);
                    } else if (piece[0] < 512 && piece[0] + piece[2] > 512) {
                        // Reached when the worn rect crosses the middle of the frame. A piece at x
                        // = 200 and 624 wide ends at 824 and counts as a pair; one ending at 500
                        // goes to the last branch.
                        ++oneSide;
                        EXPECT_LE(icon[0] + icon[2], 512) << "the thumbnail is one side";
                        EXPECT_LE(icon[2], 160) << "the thumbnail is one piece, not the head";
                        // An exact match, with no slack: the worn rect begins at its left piece,
                        // so the thumbnail of that piece has to begin at the same x.
                        EXPECT_EQ(icon[0], piece[0]) << "where the left piece is worn";
                    } else {
                        ++onSkin;
                        EXPECT_LE(piece[2], 40) << "only a tiny piece needs skin around it";
                        EXPECT_GE(icon[2], 3 * piece[2]);
                        EXPECT_TRUE(inside(piece, icon));
                    }
                }
            }
            // All earrings and some face decor show one side.
            EXPECT_GT(oneSide, int(avatar["listPart"][kEarrings]["listSprite"].size()));
        }
    // Summed over both families and all templates, unlike oneSide, so a single template with such
    // a piece is enough.
    EXPECT_GT(onSkin, 0) << "no template offers a mole";
}

// Checks sprites that are named here by path instead of through a configuration. CheckSprite
// records its own failures, so the first loop ignores the returned size.
TEST(ContentSprites, InterfaceAndPostcardSpritesExist) {
    const char* const needed[] = {
        "Sprites/UI/Badge/lock",           "Sprites/UI/Badge/new",
        "Sprites/UI/Badge/coin",           "Sprites/UI/Badge/heart",
        "Sprites/UI/Badge/star_on",        "Sprites/UI/Badge/star_off",
        "Sprites/UI/Badge/arrow_left",     "Sprites/UI/Badge/arrow_right",
        "Sprites/UI/Icon/ic_close",        "Sprites/UI/Icon/ic_back",
        "Sprites/UI/Icon/ic_settings",     "Sprites/UI/Icon/ic_sound_on",
        "Sprites/UI/Icon/ic_music_on",     "Sprites/UI/Panel/panel_white",
        "Sprites/UI/Button/bt_pink",       "Sprites/UI/Loading/loading_bg",
        "Sprites/UI/Loading/loading_fill", "Sprites/UI/Basic/white_square",
        "Sprites/UI/Basic/white_circle",   "Sprites/UI/Tab/tab_f_hair",
        "Sprites/UI/Tab/tab_eyeband",      "Sprites/UI/Frame/frame_avatar",
    };
    for (const char* p : needed) {
        SCOPED_TRACE(p);
        CheckSprite(p);
    }
    // 9-slice sprites say where they stretch.
    for (const char* p : {"Sprites/UI/Panel/panel_white", "Sprites/UI/Button/bt_pink"}) {
        std::string text;
        // Fatal, because the next line parses the text. The sidecar is optional for sprites in
        // general but required for these two.
        ASSERT_TRUE(eng::ReadFile(Find(std::string(p) + ".meta.json"), text)) << p;
        EXPECT_TRUE(json::parse(text).contains("border")) << p;
    }
    // Postcard frames: five autumn/Halloween, two plain seasons, then winter ones.
    int frames = 0;
    // Each name needs two files, one with the prefix "pc_" and one with "pc_bg_", for example
    // "pc_spring" and "pc_bg_spring".
    for (const char* n : {"autumn", "halloween_1", "halloween_2", "halloween_3", "halloween_4",
                          "spring", "summer", "winter", "xmas_1", "xmas_2"}) {
        for (const char* kind : {"pc_", "pc_bg_"}) {
            SCOPED_TRACE(n);
            auto [w, h] = CheckSprite(std::string("Sprites/Postcard/") + kind + n);
            // A sprite counts only if CheckSprite returned a real size, so one that failed early
            // with 0 x 0 is missing from the total.
            frames += (w > 0 && h > 0) ? 1 : 0;
        }
    }
    // Ten names times two kinds. Adding a postcard to the list above means raising this number by
    // 2.
    EXPECT_EQ(frames, 20);
}

// ------------------------------------------------------- presets, seeds ---
void CheckLook(const json& sprite, const json& color, const json& cfg, const std::string& what) {
    // Shared by the preset and seed tests, so the trace says which look failed. A fatal assertion
    // in here leaves only this function; the calling test goes on with its next step.
    SCOPED_TRACE(what);
    ASSERT_EQ(sprite.size(), size_t(kSlots));
    ASSERT_EQ(color.size(), size_t(kSlots));
    for (int s = 0; s < kSlots; ++s) {
        // Both arrays are indexed by slot. In each, -1 means nothing chosen, and other values are
        // positions in the slot's sprite list or palette.
        int i = sprite[s], c = color[s];
        SCOPED_TRACE("slot " + std::to_string(s));
        EXPECT_GE(i, -1);
        // The cast keeps the comparison signed; against an unsigned size, -1 would turn into a
        // huge number. With an empty list, -1 is the one value that passes both bounds.
        EXPECT_LT(i, int(ListSize(cfg, s)));
        if (s == 28 || s == 33) EXPECT_EQ(i, -1);
        if (s == 25 || s == 26) EXPECT_GE(i, -1);
        // Zero stands for a slot that takes no colour. The upper bound below is then 0, which
        // leaves -1 as the sole valid colour. With a palette of 24 the valid range is -1 to 23.
        size_t palette = 0;
        if (s == 0)
            palette = PaletteSize("listColorSkin");
        else if (s == 30)
            palette = PaletteSize("listColorFlatBG");
        else if (s == 31)
            palette = PaletteSize("listColorGradientBG");
        else if (s == 1 || s == 2 || (s >= 9 && s <= 15))
            palette = PaletteSize("listColor");
        EXPECT_GE(c, -1);
        EXPECT_LT(c, int(palette == 0 ? 0 : palette)) << "colour " << c;
    }
    // A drawn look needs its face.
    EXPECT_GE(int(sprite[0]), 0);
}

// Prizes and stored mystery-box looks name items by index: each prize's icon
// is still the thumbnail its index names in the mystery box's grids, and the
// sprite the avatar wears at that index has the prize's name.
TEST(ContentLooks, MysteryBoxPrizesNameTheirSpriteByIndex) {
    // The prize file names its items by template, part and index only, so reordering a mystery-box
    // list without updating it would hand out a different item. This test ties the indices to
    // names.
    json box = LoadAsset("Data/ConfigMysteryBox");
    ASSERT_TRUE(box.contains("charBox"));
    // Takes the part after the last slash. For a path without a slash, rfind gives npos, adding 1
    // wraps to 0, and the whole string is the name.
    auto name = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };
    int prizes = 0;
    for (const auto& c : box["charBox"]) {
        int t = c["indexChar"].get<int>();
        json worn = Config(2, t), grid = Config(3, t);
        for (const auto& item : c["items"]) {
            int part = item["indexPart"].get<int>(), i = item["indexItem"].get<int>();
            SCOPED_TRACE("template " + std::to_string(t) + " part " + std::to_string(part));
            const json& shown = grid["listPart"][part]["listSprite"];
            const json& avatar = worn["listPart"][part]["listSprite"];
            // Both bounds are fatal because the lines below index const arrays. A negative index
            // fails as well, since the cast makes it very large.
            ASSERT_LT(size_t(i), shown.size());
            ASSERT_LT(size_t(i), avatar.size());
            // The grid entry must equal the icon's full path, while the worn sprite is compared by
            // file name alone: a thumbnail can be a separate image in another folder.
            EXPECT_EQ(shown[size_t(i)], item["icon"]);
            EXPECT_EQ(name(avatar[size_t(i)]), name(item["icon"]));
            ++prizes;
        }
    }
    // An empty charBox, or boxes without items, would otherwise pass without a single comparison.
    EXPECT_GT(prizes, 0);
}

// A pupil is a layer of its own that no eye clips: it must lie within every
// eye design of its template, whose iris sprite is cut to the eye's opening.
TEST(ContentSprites, PupilsLieWithinEveryEyeOfTheirTemplate) {
    // Only the left side is compared. The slack is in frame units and applies to each edge
    // separately.
    constexpr int kLeftEye = 1, kLeftPupil = 3, kSlack = 3;
    for (int t = 0; t < kTemplates; ++t) {
        SCOPED_TRACE("template " + std::to_string(t));
        json cfg = Config(0, t);
        // Each pupil is tested against each eye of the template, not just a matching one, because
        // the two are chosen independently. A new eye design therefore has to fit around all
        // existing pupils.
        for (const auto& pupil : cfg["listPart"][kLeftPupil]["listSprite"]) {
            auto p = TrimOf(pupil.get<std::string>());
            ASSERT_GT(p[2], 0) << pupil;
            for (const auto& eye : cfg["listPart"][kLeftEye]["listSprite"]) {
                auto e = TrimOf(eye.get<std::string>());
                ASSERT_GT(e[2], 0) << eye;
                // y grows downwards, so a smaller y is higher up. For an eye at y = 400 and 60
                // high, the pupil's top must be at 397 or below it on screen, and its bottom must
                // not pass 463.
                EXPECT_GE(p[1], e[1] - kSlack) << pupil << " rises above the lid of " << eye;
                EXPECT_LE(p[1] + p[3], e[1] + e[3] + kSlack)
                    << pupil << " leaks below the lid of " << eye;
                EXPECT_GE(p[0], e[0] - kSlack) << pupil << " beside " << eye;
                EXPECT_LE(p[0] + p[2], e[0] + e[2] + kSlack) << pupil << " beside " << eye;
            }
        }
    }
}

// A hand draws skin only for the hand: the forearm rising from below is left
// see-through, so it shows the outfit's sleeve (or the body) beneath it.
TEST(ContentSprites, HandsLeaveTheForearmClearForTheOutfitsSleeve) {
    // These are the slots that lists 45 and 46 overlay. Hands are read from family 0, the sprites
    // the avatar wears.
    constexpr int kLeftHand = 25, kRightHand = 26;
    // Frame points: on the forearm above the frame's foot, and on the palm.
    const std::array<double, 2> forearm = {250, 985}, palm = {282, 846};
    for (int t = 0; t < kTemplates; ++t)
        for (int slot : {kLeftHand, kRightHand}) {
            json cfg = Config(0, t);
            for (const auto& name : cfg["listPart"][slot]["listSprite"]) {
                SCOPED_TRACE(name.get<std::string>());
                std::string png = Find(name.get<std::string>() + ".png"), bytes;
                // Fatal, as is the check after decoding: the samples below need real pixels. The
                // whole file is decoded here because transparency cannot be read from the header.
                ASSERT_TRUE(eng::ReadFile(png, bytes));
                eng::Pixels px = eng::DecodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
                ASSERT_FALSE(px.empty());
                // The image covers just the trimmed rect, so the sample points, given in the full
                // frame, have to be shifted and scaled by this rect. A zero width would mean a
                // division by zero.
                auto r = TrimOf(name.get<std::string>());
                ASSERT_GT(r[2], 0);
                // The right hand is the left one mirrored.
                auto alphaAt = [&](const std::array<double, 2>& f) {
                    // Mirrors x about the middle of the 1024-unit frame, so one pair of points
                    // serves both hands: the forearm point at 250 becomes 774 on the right.
                    double x = slot == kLeftHand ? f[0] : 1024 - f[0];
                    // Converts frame units to pixels. If the rect starts at 200, is 200 wide and
                    // is stored 400 pixels wide, x = 250 falls on pixel (250 - 200) * 400 / 200 =
                    // 100.
                    return px.At(int((x - r[0]) * px.width / r[2]),
                                 int((f[1] - r[1]) * px.height / r[3]))
                        .a;
                };
                // The two limits differ on purpose of the check: the forearm must be more
                // see-through than not, while the palm has to be practically opaque.
                EXPECT_LT(alphaAt(forearm), 0.5f) << "the forearm is painted over the sleeve";
                EXPECT_GT(alphaAt(palm), 0.99f) << "the palm is not solid skin";
            }
        }
}

// Checks the first six presets, one for each template, against the avatar's lists and then against
// the grid's lock flags.
TEST(ContentLooks, PresetLooksReferenceValidItems) {
    json presets = LoadAsset("Data/DefaultCharacter");
    ASSERT_TRUE(presets.contains("listCharacter"));
    // More presets than templates are allowed, but those beyond the first six are not examined
    // here.
    ASSERT_GE(presets["listCharacter"].size(), size_t(kTemplates));
    for (int t = 0; t < kTemplates; ++t) {
        const json& p = presets["listCharacter"][t];
        // A preset's position in the list must equal its template number, so the list can be
        // indexed by template.
        EXPECT_EQ(p["characterIndex"].get<int>(), t);
        CheckLook(p["indexSpritePart"], p["indexColorPart"], Config(0, t),
                  "preset " + std::to_string(t));
        // The preset look starts unlocked in the editor.
        json ui = Config(1, t);
        for (int s = 0; s < kSlots; ++s) {
            int i = p["indexSpritePart"][s];
            // Slots left at -1 have no item and no flag to read. The index comes from the avatar's
            // list but is used on the grid's flags, which works because the two families keep
            // their lists aligned.
            if (i >= 0)
                EXPECT_TRUE(ui["listPart"][s]["statusUnlockItem"][i].get<bool>()) << t << "/" << s;
        }
    }
}

TEST(ContentLooks, SeedsAreLibrariesOfValidAvatars) {
    // Each seed library is JSON stored as text inside a JSON string, so it is parsed twice: once
    // with the asset and once per key.
    json seeds = LoadAsset("Data/Seeds");
    const std::vector<std::string> order = {"ID",
                                            "characterIndex",
                                            "name",
                                            "flip",
                                            "saveName",
                                            "inMB",
                                            "indexFilter",
                                            "opacityFilter",
                                            "indexSpritePart",
                                            "indexColorPart",
                                            "positionPart",
                                            "listItem"};
    // Smallest and largest number of avatars allowed under a key, both inclusive. battleStory has
    // 20 for both, so its length is fixed.
    struct Family {
        const char* key;
        size_t min, max;
    };
    // Collects the distinct templates seen under each key, for the check after the loop.
    std::map<std::string, std::set<int>> templatesOf;
    for (Family f : {Family{"dataAvatarShop", 9, 100}, Family{"dataAvatarFake", 6, 100},
                     Family{"dataAvatarMB", 1, 100}, Family{"battleStory", 20, 20}}) {
        SCOPED_TRACE(f.key);
        ASSERT_TRUE(seeds.contains(f.key));
        // Must be text, not a nested object, or the get<std::string>() below would throw.
        ASSERT_TRUE(seeds[f.key].is_string());
        json lib = json::parse(seeds[f.key].get<std::string>(), nullptr, false);
        ASSERT_FALSE(lib.is_discarded());
        ASSERT_TRUE(lib.contains("listCharacter"));
        const json& list = lib["listCharacter"];
        EXPECT_GE(list.size(), f.min);
        EXPECT_LE(list.size(), f.max);
        for (size_t i = 0; i < list.size(); ++i) {
            const json& a = list[i];
            std::vector<std::string> keys;
            for (auto it = a.begin(); it != a.end(); ++it) keys.push_back(it.key());
            // Compares names and order together, so a renamed, moved, missing or additional member
            // fails with the avatar's position.
            EXPECT_EQ(keys, order) << "avatar " << i;
            int t = a["characterIndex"];
            // Fatal, because t becomes part of a file name in the next load and an unknown
            // template would only show up as a missing asset.
            ASSERT_TRUE(t >= 0 && t < kTemplates);
            templatesOf[f.key].insert(t);
            // Mystery-box avatars store indices into the longer mystery-box lists. Checked against
            // the normal family, an index that points at a prize could be out of range or name
            // another sprite.
            bool mb = a["inMB"];
            CheckLook(a["indexSpritePart"], a["indexColorPart"], Config(mb ? 2 : 0, t),
                      std::string(f.key) + " " + std::to_string(i));
            ASSERT_EQ(a["positionPart"].size(), size_t(kSlots));
            for (const auto& p : a["positionPart"]) EXPECT_TRUE(p.contains("x") && p.contains("y"));
            EXPECT_TRUE(a["listItem"].is_array());
            // IDs in this library are tied to position: the first avatar is 10000, the third
            // 10002. Inserting one in the middle means renumbering those after it.
            if (std::string(f.key) == "dataAvatarMB") EXPECT_EQ(a["ID"].get<int>(), 10000 + int(i));
        }
    }
    // The free battle picks a rival of the player's template.
    EXPECT_EQ(templatesOf["dataAvatarFake"].size(), size_t(kTemplates));
}

// Checks the format of five palettes and the few positions that have a fixed meaning. Looks store
// colours by index, so the order of a palette is part of the data.
TEST(ContentLooks, PalettesFollowTheButtonLayout) {
    const json& p = Palettes();
    // Accepts '#' and exactly eight hex digits, in either case. "#FFFFFF" is refused because it
    // has 7 characters, not 9.
    auto isColor = [](const json& c) {
        if (!c.is_string()) return false;
        std::string s = c;
        return s.size() == 9 && s[0] == '#' &&
               s.find_first_not_of("0123456789ABCDEFabcdef", 1) == std::string::npos;
    };
    for (const char* key : {"listColor", "listColorSkin", "listColorFlatBG", "listColorGradientBG",
                            "listColorFilter"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(p.contains(key));
        EXPECT_FALSE(p[key].empty());
        for (const auto& c : p[key]) EXPECT_TRUE(isColor(c)) << c;
    }
    // Index 0 is plain white (untinted); 1-11 are eye colours; hair starts at 12.
    EXPECT_EQ(p["listColor"][0], "#FFFFFFFF");
    // Thirteen entries make index 12, the first hair colour, valid.
    EXPECT_GE(p["listColor"].size(), 13u);
    EXPECT_EQ(p["listColorSkin"][0], "#FFFFFFFF");
}

// ------------------------------------------------------------ settings ---
enum class Kind { Bool, Int, Number, Text, Array, Object };
// Int is the stricter numeric kind: 30 passes as Int and as Number, while 30.0 passes only as
// Number. Settings that may hold fractions use Number.
bool HasKind(const json& v, Kind k) {
    switch (k) {
        case Kind::Bool:
            return v.is_boolean();
        case Kind::Int:
            return v.is_number_integer();
        case Kind::Number:
            return v.is_number();
        case Kind::Text:
            return v.is_string();
        case Kind::Array:
            return v.is_array();
        case Kind::Object:
            return v.is_object();
    }
    return false;
}
// Checks presence and type, and lets members that are not listed pass. A missing field ends the
// check of this object, while a wrong type is reported and the remaining fields are still looked
// at.
void ExpectFields(const json& j, const std::vector<std::pair<const char*, Kind>>& fields,
                  const std::string& what) {
    for (const auto& [name, kind] : fields) {
        // Comes before the lookup because j is const, and reading an absent key from a const
        // object is not allowed.
        ASSERT_TRUE(j.contains(name)) << what << " lacks " << name;
        EXPECT_TRUE(HasKind(j[name], kind)) << what << "." << name;
    }
}

// Checks the types of the general settings; the values are left open except for the list of
// connection probes.
TEST(ContentSettings, CommonSettingsHaveTheirFields) {
    json c = LoadAsset("CommonSettingsData");
    ExpectFields(c,
                 {{"GameID", Kind::Text},
                  {"BuildInforUrl", Kind::Text},
                  {"EnableProductBuild", Kind::Bool},
                  {"DisableAllDebugMode", Kind::Bool},
                  {"DisableAllDebugLog", Kind::Bool},
                  {"DisableInGameDebug", Kind::Bool},
                  {"PolicyLink", Kind::Text},
                  {"TermOfService", Kind::Text},
                  {"PackageNameIOS", Kind::Text},
                  {"CustomNameBuild", Kind::Text},
                  {"CustomPathBuild", Kind::Text},
                  {"EnableCheckNetworkReachability", Kind::Bool},
                  {"EnableCheckInternetConnection", Kind::Bool},
                  {"IntervalCheckConnection", Kind::Int},
                  {"DomainsCheckInternet", Kind::Array}},
                 "CommonSettingsData");
    // Probes are plain web addresses (headless runs answer them locally).
    ASSERT_FALSE(c["DomainsCheckInternet"].empty());
    for (const auto& d : c["DomainsCheckInternet"])
        EXPECT_EQ(d.get<std::string>().rfind("https://", 0), 0u) << d;
}

// Checks field types, then four switches that must be on, then the full table of remote defaults.
TEST(ContentSettings, FirebaseSettingsMirrorTheStoredDefaults) {
    json f = LoadAsset("FirebaseSettingsData");
    ExpectFields(f,
                 {{"debugMode", Kind::Bool},
                  {"enableFirebase", Kind::Bool},
                  {"enableRemoteConfig", Kind::Bool},
                  {"enableAnalytics", Kind::Bool},
                  {"enableFCM", Kind::Bool},
                  {"enableAppsFlyer", Kind::Bool},
                  {"enableAppsFlyerPaidEvent", Kind::Bool},
                  {"enableAppsFlyerAllEvent", Kind::Bool},
                  {"enableAdjust", Kind::Bool},
                  {"adjustCSV", Kind::Text},
                  {"versionForceUpdate", Kind::Int},
                  {"firstLevelShowRate", Kind::Int},
                  {"numberLevelBetweenShowRate", Kind::Int},
                  {"enableTutorial", Kind::Bool},
                  {"notificationPermissionsAndroid", Kind::Bool},
                  {"CustomRemoteConfigs", Kind::Array},
                  {"CustomAdjustEvents", Kind::Array}},
                 "FirebaseSettingsData");
    for (const char* on : {"enableFirebase", "enableRemoteConfig", "enableAnalytics", "enableFCM"})
        EXPECT_TRUE(f[on].get<bool>()) << on;
    // The 23 game keys with the same defaults as a fresh store, so an offline
    // start copies what a fresh install already reads.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"user_win_percentage", ""},
        {"order_of_avatars", ""},
        {"preview_item", "False"},
        {"inter_open_tap", "False"},
        {"show_battle_when_first_play", "False"},
        {"level_start_show_doll_studio_invite", "3"},
        {"is_cross_promo_domain", ""},
        {"level_difficult", ""},
        {"native_exit", ""},
        {"order_level_battle", ""},
        {"session_show_rate", ""},
        {"show_random_box", "True"},
        {"interval_random_box", "300"},
        {"interval_random_box_ads", "60"},
        {"show_local_noti", ""},
        {"show_mystery_box", "False"},
        {"wish_mysterybox", "False"},
        {"Show_frame", "False"},
        {"Halloween_frame", "False"},
        {"Normal_frame", "False"},
        {"Xmas_frame", "False"},
        {"update_gdpr", "False"},
        {"show_aoa_first_time", "1"},
    };
    // Pairs in a vector, not a map, so the comparison below also covers order and repeated keys.
    // Values are text even where they look like numbers or booleans: "300" and "True" are compared
    // as written.
    std::vector<std::pair<std::string, std::string>> actual;
    for (const auto& e : f["CustomRemoteConfigs"]) {
        ExpectFields(e, {{"key", Kind::Text}, {"value", Kind::Text}}, "CustomRemoteConfig");
        actual.push_back({e["key"], e["value"]});
    }
    // A changed default, a new key or a different order all fail here, so a change in the asset
    // needs the same change in the table above.
    EXPECT_EQ(actual, expected);
    // An empty array is fine; the entries that do exist need all three texts.
    for (const auto& e : f["CustomAdjustEvents"])
        ExpectFields(
            e, {{"eventName", Kind::Text}, {"androidToken", Kind::Text}, {"iosToken", Kind::Text}},
            "CustomAdjustEvent");
}

// Walks three levels: the settings, the advertiser entries and each entry's platforms. The id
// checks are on the innermost one.
TEST(ContentSettings, AdSettingsHaveTheirFieldsAndPlaceholderIds) {
    json a = LoadAsset("AdSettingsData");
    ExpectFields(a,
                 {{"mediationSettings", Kind::Array},
                  {"advertiserSettings", Kind::Array},
                  {"consentCanvas", Kind::Text},
                  {"consentPopup", Kind::Text},
                  {"enableTestAllDevices", Kind::Bool},
                  {"debugMode", Kind::Bool},
                  {"debugLog", Kind::Bool},
                  {"enableATT", Kind::Bool},
                  {"useAdmobNativeAd", Kind::Bool},
                  {"useMrecAd", Kind::Bool},
                  {"nativePopupText", Kind::Text},
                  {"externalFileUrl", Kind::Text},
                  {"IntervalAppOpenFromStart", Kind::Number},
                  {"IntervalBetweenAppOpen", Kind::Number},
                  {"IntervalBetweenAppOpenInterstitial", Kind::Number},
                  {"IntervalBetweenAppOpenRewarded", Kind::Number},
                  {"IntervalInterstitialFromStart", Kind::Number},
                  {"IntervalBetweenInterstitial", Kind::Number},
                  {"IntervalBetweenInterstitialRewarded", Kind::Number},
                  {"IntervalBetweenInterstitialAppOpen", Kind::Number},
                  {"RemoveNativeAdsWhenRemoveAds", Kind::Bool},
                  {"MaxRetryLoadAd", Kind::Int},
                  {"WaitAdditionRetryLoadAd", Kind::Number},
                  {"enableLoadingShow", Kind::Bool},
                  {"timeLoadingShow", Kind::Number},
                  {"disableAutoShowAppOpenWhenAppPause", Kind::Bool},
                  {"bannerType", Kind::Int},
                  {"bannerPosition", Kind::Int},
                  {"useAdmobCollapsibleBanner", Kind::Bool},
                  {"intervalCollapsibleBannerFromStart", Kind::Number},
                  {"showCollapsibleBannerOnRefresh", Kind::Bool},
                  {"hideBannerWhenShowAppOpen", Kind::Bool},
                  {"hideBannerWhenShowInterstitial", Kind::Bool},
                  {"hideBannerWhenShowRewarded", Kind::Bool},
                  {"intervalBetweenCollapsibleBanner", Kind::Number},
                  {"loadAdsType", Kind::Int},
                  {"appOpenLoadManual", Kind::Bool},
                  {"rewardLoadManual", Kind::Bool},
                  {"interLoadManual", Kind::Bool},
                  {"mrecLoadManual", Kind::Bool},
                  {"nativeLoadManual", Kind::Bool},
                  {"mrecPosition", Kind::Int}},
                 "AdSettingsData");
    for (const auto& m : a["mediationSettings"]) {
        ExpectFields(m, {{"advertiser", Kind::Int}, {"advertiserName", Kind::Text}},
                     "MediationSettings");
        // Each mediation entry needs all six ad formats, and each format carries its own type and
        // order.
        for (const char* k : {"bannerSettings", "interstitialSettings", "rewardedSettings",
                              "appOpenSettings", "nativeSettings", "mrecSettings"})
            ExpectFields(m[k], {{"adType", Kind::Int}, {"order", Kind::Int}}, k);
    }
    // Gathers the advertiser numbers so that the set as a whole can be compared at the end.
    std::set<int> networks;
    for (const auto& s : a["advertiserSettings"]) {
        ExpectFields(s,
                     {{"advertiser", Kind::Int},
                      {"useSDK", Kind::Bool},
                      {"useGDPR", Kind::Bool},
                      {"preprocessorDirective", Kind::Text},
                      {"sdkLink", Kind::Text},
                      {"platformSettings", Kind::Array}},
                     "AdvertiserSettings");
        networks.insert(s["advertiser"].get<int>());
        // Reset per network, so each one needs a platform entry of its own with number 0.
        bool android = false;
        for (const auto& p : s["platformSettings"]) {
            ExpectFields(p,
                         {{"platform", Kind::Int},
                          {"enabled", Kind::Bool},
                          {"hasBanner", Kind::Bool},
                          {"hasInterstitial", Kind::Bool},
                          {"hasRewarded", Kind::Bool},
                          {"hasAppOpen", Kind::Bool},
                          {"hasNative", Kind::Bool},
                          {"hasMrec", Kind::Bool},
                          {"directedForChildren", Kind::Bool}},
                         "PlatformSettings");
            // Accumulates with |=, so the entry may stand anywhere in the list and later platforms
            // do not clear the flag.
            android |= p["platform"].get<int>() == 0;
            for (const char* k : {"appId", "idBanner", "idInterstitial", "idRewarded", "idAppOpen",
                                  "idNative", "idMrec"}) {
                ExpectFields(
                    p[k],
                    {{"id", Kind::Text}, {"displayName", Kind::Text}, {"notRequired", Kind::Bool}},
                    k);
                // Neutral placeholders, never a vendor's real id.
                EXPECT_EQ(p[k]["id"].get<std::string>().rfind("local-", 0), 0u) << p[k]["id"];
            }
        }
        EXPECT_TRUE(android) << "network " << s["advertiser"];
    }
    // Compared as a set: both 0 and 1 must occur, in whatever order, and a further network fails
    // until it is added here.
    EXPECT_EQ(networks, (std::set<int>{0, 1}));
}

// --------------------------------------------------------------- sounds ---
TEST(ContentSounds, ClipsAreShort16BitWav) {
    // The header is read at fixed offsets, which fits the plain layout: 12 bytes of RIFF header, a
    // 24-byte format chunk and 8 bytes before the samples, 44 in all.
    for (const char* name : {"music", "click", "laugh", "open_box"}) {
        SCOPED_TRACE(name);
        std::string file = Find(std::string("Sounds/") + name + ".wav");
        ASSERT_FALSE(file.empty());
        std::string d;
        ASSERT_TRUE(eng::ReadFile(file, d));
        // Fatal, since the offsets used below reach up to byte 43.
        ASSERT_GE(d.size(), 44u);
        EXPECT_EQ(d.substr(0, 4), "RIFF");
        EXPECT_EQ(d.substr(8, 8), "WAVEfmt ");
        // WAV integers have the low byte first. The cast to uint8_t matters where char is signed:
        // bytes 44 AC must give 0xAC44, which is 44100, and without the cast the second would be
        // sign-extended.
        auto u16 = [&](size_t o) {
            return unsigned(uint8_t(d[o])) | unsigned(uint8_t(d[o + 1])) << 8;
        };
        auto u32 = [&](size_t o) { return u16(o) | u16(o + 2) << 16; };
        EXPECT_EQ(u16(20), 1u);   // PCM
        EXPECT_EQ(u16(34), 16u);  // bits per sample
        unsigned rate = u32(24), channels = u16(22), bytes = u32(40);
        // Fatal, because the product is the divisor on the next line.
        ASSERT_GT(rate * channels, 0u);
        // Two bytes per 16-bit sample: 88200 bytes at 44100 Hz with one channel last one second,
        // and with two channels half a second.
        double seconds = double(bytes) / (rate * channels * 2);
        EXPECT_GT(seconds, 0.02);
        EXPECT_LE(seconds, 20.0);
    }
}

}  // namespace
