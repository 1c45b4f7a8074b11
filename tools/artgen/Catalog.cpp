/*
 * Holds the art catalogue: slot names, palettes, the look of six templates, and the arithmetic
 * that turns a list and item number into a sprite path. MakeLook fills each Look once, on the
 * first GetLook call, and the counts, paths and icon choices are then worked out from those style
 * lists. Lists 0-33 are the slots themselves, 34-42 the tinted variants and 43-46 the overlays;
 * RoleOfList maps a list back to its slot. An item is a position in a slot's style list, while a
 * style is the design drawn there, so the order of every style list matters.
 */
#include "tools/artgen/Catalog.h"

#include <algorithm>
#include <cmath>

namespace artgen {

// Slot 21's game name has a trailing blank, so folders are named here, never
// derived from slot names.
const SlotDef kSlotDefs[kSlots] = {
    {"Skin", "skin", false},
    {"EyeL", "eye_l", false},
    {"EyeR", "eye_r", false},
    {"InnerEyeL", "inner_l", false},
    {"InnerEyeR", "inner_r", false},
    {"Nose", "nose", false},
    {"Mouth", "mouth", false},
    {"Eyebrow", "brow", false},
    {"FaceDecor", "face_decor", false},
    {"FHair", "f_hair", false},
    {"SideburnL", "side_l", false},
    {"SideburnR", "side_r", false},
    {"BHair", "b_hair", false},
    {"BraidL", "braid_l", false},
    {"BraidR", "braid_r", false},
    {"ChopHair", "chop", false},
    {"Outfit", "outfit", false},
    {"Necklace", "necklace", false},
    {"Mask", "mask", false},
    {"Earrings", "earring", false},
    {"Choker", "choker", false},
    {"Eyeband", "eyeband", false},
    {"Glass", "glass", false},
    {"Hat", "hat", false},
    {"Wing", "wing", false},
    {"HandL", "hand_l", false},
    {"HandR", "hand_r", false},
    {"NeonSticker", "neon", true},
    {"Sticker", "sticker", true},
    {"BgDecor", "bg_decor", true},
    {"BgFlat", "bg_flat", true},
    {"BgGradient", "bg_grad", true},
    {"BgPattern", "bg_pattern", true},
    {"Bubble", "bubble", true},
};

namespace {
// The position in this table is the list number minus 34, and RoleOfList and TintListOf both read
// it. Reordering it would pair tint lists with the wrong slots.
const int kTintSlots[9] = {1, 2, 9, 10, 11, 12, 13, 14, 15};
}

// Expects a list from 0 to 46. List 39 gives kTintSlots[5], the tint of slot 12; list 45 gives
// overlaySlots[2], the overlay of slot 25.
ListRole RoleOfList(int list) {
    if (list < kSlots) return {list, ListKind::Base};
    if (list < 43) return {kTintSlots[list - 34], ListKind::Tint};
    static const int overlaySlots[4] = {1, 2, 25, 26};
    return {overlaySlots[list - 43], ListKind::Overlay};
}
// Inverse of RoleOfList for tints: slot 12 sits at position 5, so it gives 39. Slots without
// tinted variants give -1.
int TintListOf(int slot) {
    for (int i = 0; i < 9; ++i)
        if (kTintSlots[i] == slot) return 34 + i;
    return -1;
}
// Must agree with overlaySlots in RoleOfList: slot 25 gives 45 here, and list 45 gives slot 25
// there.
int OverlayListOf(int slot) {
    switch (slot) {
        case 1:
            return 43;
        case 2:
            return 44;
        case 25:
            return 45;
        case 26:
            return 46;
        default:
            return -1;
    }
}

const Palettes& GetPalettes() {
    // Built once on the first call and constant afterwards, so the returned reference stays valid
    // while the program runs.
    static const Palettes p = [] {
        Palettes q;
        // The looks name these colours by index, so an entry inserted in the middle shifts every
        // later one. Template 1's hairColor 20, for instance, is 0xC8B0F4; new colours belong at
        // the end.
        q.color = {
            Hex(0xFFFFFF),
            // eyes
            Hex(0xC07A38),
            Hex(0x6FA046),
            Hex(0x23B07C),
            Hex(0x3AA6F0),
            Hex(0x3456D0),
            Hex(0x9360E0),
            Hex(0xF26AAE),
            Hex(0xE03448),
            Hex(0xF0BE2E),
            Hex(0x1FB6B4),
            Hex(0x8E96B0),
            // hair
            Hex(0x74492F),
            Hex(0xA4663A),
            Hex(0xFFE08A),
            Hex(0xFFF6EA),
            Hex(0x43404C),
            Hex(0xF0823A),
            Hex(0xD43A42),
            Hex(0xFFB0CC),
            Hex(0xC8B0F4),
            Hex(0x6494EC),
            Hex(0x88E4C2),
            Hex(0xC4C8D6),
            Hex(0x3C4A7A),
            Hex(0x40B4BC),
            Hex(0xFFC8A0),
        };
        // Skin tones are multiplied onto the light base skin of the sprites, so
        // each entry is the wanted tone divided by that base.
        const Rgba base = Hex(0xFFEEE4);
        // Divides channel by channel. For 0xF3DDBE over the base 0xFFEEE4 that is 243/255, 221/238
        // and 190/228, about 0.95, 0.93 and 0.83; multiplying the base by these gives the wanted
        // tone back.
        auto tone = [&](uint32_t want) {
            Rgba w = Hex(want);
            // A multiplied tint can only darken, so a channel brighter than the base is held at 1.
            // In 0xD2E0F8 the blue, 248 over 228, is cut this way and ends at the base's own 228.
            auto d = [](double a, double b) { return std::min(1.0, a / b); };
            return Rgba{d(w.r, base.r), d(w.g, base.g), d(w.b, base.b), 1};
        };
        // Entry 0 is plain white, which leaves the sprite's skin as drawn; it must not go through
        // tone().
        q.skin = {Hex(0xFFFFFF),  tone(0xF3DDBE), tone(0xFCE2D0), tone(0xF8D3BA), tone(0xE8BA96),
                  tone(0xCE9870), tone(0xA36C50), tone(0x754A38), tone(0xFFD8D8), tone(0xE2C89A),
                  tone(0xD2E0F8), tone(0xDECCF6), tone(0xCDEED8)};
        q.flatBG = {Hex(0xFFFFFF), Hex(0xFFD6E4), Hex(0xFFE2C8), Hex(0xFFF4B8),
                    Hex(0xCDF2DE), Hex(0xCBE6FF), Hex(0xDCD2FF), Hex(0xF2C8F0),
                    Hex(0xE2E2EA), Hex(0x3A3F66), Hex(0xFFB8A8), Hex(0xC8DDB8)};
        q.gradientBG = {Hex(0xFFC4DA), Hex(0xBFE0FF), Hex(0xD8C8FF), Hex(0xFFE0A8), Hex(0xB8F0D8),
                        Hex(0xFFB8A0), Hex(0xA8B8F0), Hex(0xF8D0F0), Hex(0xC8F4F4), Hex(0x8890C8),
                        Hex(0xFFD0B0), Hex(0xB8E0A8)};
        q.filter = {Hex(0xC89A6A), Hex(0xFF9CB8), Hex(0x8CC8FF), Hex(0x9CE8C0),
                    Hex(0xC0A8FF), Hex(0xFFD070), Hex(0x9A9AA8), Hex(0x4A5A9A)};
        return q;
    }();
    return p;
}

namespace {
std::vector<int> V(std::initializer_list<int> l) {
    return std::vector<int>(l);
}

// Appends the designs a slot does not offer yet, from `designs` in order, up
// to n items.
void Offer(std::vector<int>& styles, std::initializer_list<int> designs, size_t n) {
    // New designs go only at the end, so the items already in the list keep their index. Template
    // 0's eyes {0, 1, 2, 5, 7, 9, 4, 3} offered 0 to 9 gain 6 and then 8, as items 8 and 9.
    for (int d : designs) {
        // The limit is checked before each append, so a list never grows past n but may end below
        // it. The boys' outfits run out of designs at 10 items although 12 are allowed.
        if (styles.size() >= n) return;
        if (std::find(styles.begin(), styles.end(), d) == styles.end()) styles.push_back(d);
    }
}

// More choices in the slots players change most, after the items stored
// looks already name. Slots 1-9 stop at 10 items: their unlock keys would
// meet those of slots 10-19 beyond that.
void AddChoices(Look& k) {
    // Runs after MakeLook has stored firstItems, so what is added here counts as later items that
    // follow the extras in a mystery-box list.
    Offer(k.styles[1], {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10);
    Offer(k.styles[3], {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10);
    Offer(k.styles[6], {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10);
    Offer(k.styles[7], {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10);
    Offer(k.styles[9], {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 10);
    Offer(k.styles[12], {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12);
    // Outfits and hats: each template's own designs first, then the others.
    if (k.boy)
        Offer(k.styles[16], {1, 6, 9, 14, 0, 4, 10, 11, 5, 12}, 12);
    else
        Offer(k.styles[16], {3, 13, 15, 8, 5, 6, 2, 0, 12, 9, 7, 1}, 12);
    // Stops at design 13 because hat 14 is the mystery-box extra. Offering it here would give it
    // away as a normal item.
    Offer(k.styles[23], {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 12);
    // The slots that had eight: up to ten in slots 1-9, twelve beyond. Design
    // 10 of necklaces, glasses and wings is a mystery-box prize.
    const std::initializer_list<int> upTo12 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Leaves out 10 and takes 12 instead, so these slots still reach twelve items without offering
    // their prize design.
    const std::initializer_list<int> prizeAt10 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};
    Offer(k.styles[5], upTo12, 10);
    Offer(k.styles[8], upTo12, 10);
    for (int s : {10, 13, 15, 18, 19, 20, 21, 25, 27}) Offer(k.styles[s], upTo12, 12);
    for (int s : {17, 22, 24}) Offer(k.styles[s], prizeAt10, 12);
    // The pairs are copied a second time because their left partners have just grown. Without this
    // the right side would have fewer items than the left, and an index valid for one would miss
    // in the other.
    k.styles[2] = k.styles[1];
    k.styles[4] = k.styles[3];
    k.styles[11] = k.styles[10];
    k.styles[14] = k.styles[13];
    k.styles[26] = k.styles[25];
    for (int s : {29, 32}) Offer(k.styles[s], {8, 9, 10, 11}, 12);
    // Stickers start with twelve designs, 0 to 11, so four more bring them to 16; the other shared
    // slots extended here go from eight to twelve.
    Offer(k.styles[28], {12, 13, 14, 15}, 16);
    Offer(k.styles[33], {8, 9, 10, 11}, 12);
}

// Sets the defaults, lets the template's case replace what differs, then copies the paired slots,
// fills the shared ones, counts the first items, adds the later choices and finally the extras.
// The order of these last steps matters.
Look MakeLook(int t) {
    Look k;
    k.index = t;
    static const char* keys[kTemplates] = {"brown_haired_girl", "long_hair_girl",
                                           "yellow_haired_boy", "black_haired_girl",
                                           "gear_ronin",        "ember_wraith"};
    k.key = keys[t];
    // The same colour that GetPalettes divides the skin tones by, so a change to one needs the
    // same change to the other.
    k.skin = Hex(0xFFEEE4);
    k.skinShade = Hex(0xF7D2C4);
    k.skinLine = Hex(0xC98672);
    k.blush = Hex(0xFF8FA0, 0.45);
    k.lip = Hex(0xD8606E);
    k.metal = Hex(0xC4C8D4);
    // Defaults shared by most templates; each case below replaces what differs.
    k.styles[0] = V({0, 1, 2, 3, 7, 4, 5, 6});
    k.styles[3] = V({0, 1, 2, 3, 5, 6, 8, 4});
    k.styles[5] = V({0, 1, 2, 3, 4, 5, 6, 7});
    k.styles[6] = V({0, 1, 2, 3, 4, 5, 6, 9});
    k.styles[7] = V({0, 5, 1, 3, 4, 2, 7, 8});
    k.styles[8] = V({0, 1, 2, 3, 4, 5, 6, 9});
    k.styles[10] = V({0, 1, 2, 3, 4, 6, 8, 9});
    k.styles[13] = V({0, 1, 2, 3, 4, 6, 7, 8});
    k.styles[15] = V({0, 1, 2, 3, 4, 5, 8, 9});
    k.styles[17] = V({0, 1, 2, 3, 4, 5, 7, 9});
    k.styles[18] = V({0, 1, 2, 3, 4, 7, 6, 5});
    k.styles[19] = V({0, 1, 2, 3, 4, 5, 7, 6});
    k.styles[20] = V({0, 1, 2, 3, 4, 5, 7, 9});
    k.styles[21] = V({0, 1, 3, 4, 2, 6, 7, 8});
    k.styles[22] = V({0, 1, 2, 3, 4, 5, 6, 9});
    // Nine hats rather than eight. Template 0 alone keeps this default, so its firstItems for slot
    // 23 is 9 and its mystery-box hat comes at index 9, while the other templates have it at index
    // 8.
    k.styles[23] = V({0, 1, 2, 3, 4, 5, 6, 7, 13});
    k.styles[24] = V({0, 1, 2, 3, 4, 8, 7, 9});
    k.styles[25] = V({0, 1, 2, 3, 4, 5, 6, 7});
    switch (t) {
        case 0:
            k.face = {-6, -6, 14};
            k.head = {1.0, 6, -2, 2, -2};
            k.eyes = {1.06, 1.12, -2, 1.0, 0};
            k.brows = {0.85, 2, -0.2};
            k.hairColor = 13;
            k.eyeColor = 3;
            k.lash = Hex(0x4A2A28);
            k.brow = Hex(0x7E4E32);
            k.cloth = {Hex(0x3C4C80), Hex(0xF8F5F0), Hex(0xE2506C), Hex(0xF6BCCB)};
            k.accent = {Hex(0xF27BA6), Hex(0xF2C14E), Hex(0x7EC8F0), Hex(0x8FDCC0)};
            k.styles[1] = V({0, 1, 2, 5, 7, 9, 4, 3});
            k.styles[5] = V({1, 0, 2, 3, 4, 5, 6, 7});
            k.styles[6] = V({1, 0, 2, 3, 4, 5, 6, 9});
            k.styles[9] = V({0, 3, 2, 1, 5, 9, 11, 6});
            k.styles[12] = V({0, 11, 4, 1, 2, 6, 7, 3});
            // Item 0 is design 2 here, not design 0. Stored looks name the item, so reordering
            // such a list changes what an existing avatar wears.
            k.styles[16] = V({2, 0, 3, 15, 4, 7, 1, 8});
            break;
        case 1:
            k.face = {16, 10, -2};
            k.head = {0.95, -2, -4, 8, 12};
            k.eyes = {1.06, 0.9, -4, 1.15, 2};
            k.brows = {0.7, -12, -0.6};
            k.hairColor = 20;
            k.eyeColor = 6;
            k.lash = Hex(0x3E2A50);
            k.brow = Hex(0x9480C0);
            k.cloth = {Hex(0x7A4E8C), Hex(0xFFF6E8), Hex(0xBBA6EA), Hex(0xF4A6C0)};
            k.accent = {Hex(0xB18CF0), Hex(0xF6C8E0), Hex(0xFFE29A), Hex(0x9EE0F0)};
            k.styles[1] = V({2, 9, 0, 1, 5, 7, 3, 4});
            // Only the left slot of a pair is set in a case; anything written to slot 4 here would
            // be overwritten by the copy after the switch.
            k.styles[3] = V({1, 0, 8, 2, 3, 5, 6, 9});
            k.styles[9] = V({2, 8, 1, 0, 3, 10, 6, 11});
            k.styles[10] = V({3, 1, 9, 0, 2, 4, 6, 8});
            k.styles[12] = V({1, 9, 2, 5, 4, 6, 0, 11});
            k.styles[13] = V({4, 7, 0, 1, 3, 6, 2, 8});
            k.styles[16] = V({3, 13, 15, 8, 5, 0, 6, 2});
            k.styles[23] = V({5, 0, 7, 3, 1, 2, 6, 13});
            break;
        case 2:
            k.face = {-10, -22, 8};
            k.head = {1.04, -6, 8, 4, 6};
            k.eyes = {0.92, 0.84, -2, 0.9, 0};
            k.brows = {1.5, 2, -0.3};
            // Also chooses the outfit list in AddChoices and widens the shoulders by 26 units per
            // side through ShoulderExtra.
            k.boy = true;
            k.hairColor = 14;
            k.eyeColor = 4;
            // Skin and its shade are replaced together, as one is the shadow of the other; line,
            // blush and lip colours stay at the defaults.
            k.skin = Hex(0xFFE6D2);
            k.skinShade = Hex(0xF4C8B0);
            k.lash = Hex(0x5A4032);
            k.brow = Hex(0xC89C4C);
            k.cloth = {Hex(0x4C7ACC), Hex(0xF8F8F8), Hex(0xF08A3C), Hex(0xA8B4C8)};
            k.accent = {Hex(0xF08A3C), Hex(0x4CB0E8), Hex(0xF4D04A), Hex(0x7AD08C)};
            k.styles[0] = V({5, 4, 6, 3, 0, 1, 2, 7});
            k.styles[1] = V({6, 3, 8, 0, 4, 1, 7, 2});
            k.styles[5] = V({5, 0, 1, 2, 3, 4, 6, 7});
            k.styles[6] = V({5, 0, 2, 7, 9, 1, 3, 6});
            k.styles[7] = V({6, 1, 2, 0, 8, 3, 4, 7});
            k.styles[8] = V({5, 2, 0, 7, 8, 1, 3, 9});
            k.styles[9] = V({4, 7, 9, 5, 1, 11, 3, 2});
            k.styles[10] = V({4, 0, 8, 1, 6, 2, 3, 9});
            k.styles[12] = V({3, 10, 0, 4, 11, 6, 1, 2});
            k.styles[13] = V({2, 9, 0, 5, 1, 3, 6, 7});
            k.styles[15] = V({7, 0, 1, 3, 4, 9, 2, 5});
            k.styles[16] = V({1, 6, 0, 9, 14, 4, 5, 11});
            k.styles[19] = V({1, 0, 8, 2, 3, 4, 6, 7});
            k.styles[21] = V({4, 2, 5, 0, 6, 9, 3, 1});
            k.styles[22] = V({1, 3, 0, 6, 8, 4, 9, 2});
            k.styles[23] = V({4, 9, 0, 8, 13, 1, 3, 7});
            k.styles[24] = V({1, 0, 7, 4, 5, 8, 2, 3});
            break;
        case 3:
            k.face = {14, 26, -8};
            k.head = {0.96, -6, 2, 6, 10};
            k.eyes = {1.08, 0.78, 16, 1.35, 2};
            k.brows = {0.8, 6, 0.25};
            k.hairColor = 16;
            k.eyeColor = 8;
            k.lash = Hex(0x1E1620);
            k.brow = Hex(0x34303C);
            k.cloth = {Hex(0x2E2A36), Hex(0xC8384C), Hex(0xF6F2F2), Hex(0xB89AC8)};
            k.accent = {Hex(0xD8384C), Hex(0xD8B060), Hex(0x9A7CD8), Hex(0xF2F2F6)};
            k.styles[1] = V({3, 8, 1, 5, 0, 2, 4, 9});
            k.styles[3] = V({4, 0, 1, 3, 2, 5, 9, 6});
            k.styles[5] = V({4, 0, 1, 2, 3, 5, 6, 7});
            k.styles[6] = V({4, 0, 1, 2, 3, 5, 6, 9});
            k.styles[7] = V({3, 5, 1, 0, 4, 2, 7, 8});
            k.styles[9] = V({8, 0, 6, 2, 10, 3, 1, 5});
            k.styles[10] = V({9, 3, 0, 1, 2, 4, 6, 8});
            k.styles[12] = V({5, 1, 0, 9, 2, 4, 11, 6});
            k.styles[13] = V({7, 3, 0, 4, 1, 6, 2, 8});
            k.styles[16] = V({13, 5, 9, 2, 4, 6, 15, 8});
            k.styles[18] = V({3, 0, 2, 6, 1, 4, 7, 5});
            k.styles[23] = V({7, 2, 3, 1, 0, 6, 5, 13});
            break;
        case 4:
            k.face = {8, -18, -4};
            k.head = {1.06, -12, 10, 8, 12};
            k.eyes = {1.02, 0.62, 8, 1.3, 0};
            // Heavy brows set 10 units lower, with the strongest slant of the six templates:
            // positive values lower the inner ends into a frown.
            k.brows = {1.45, 10, 0.9};
            k.boy = true;
            k.hairColor = 23;
            k.eyeColor = 9;
            k.skin = Hex(0xF6DAC4);
            k.skinShade = Hex(0xE8BCA2);
            k.skinLine = Hex(0xB07058);
            k.lash = Hex(0x2A2A36);
            k.brow = Hex(0x6E7080);
            k.cloth = {Hex(0x2F3F6A), Hex(0xC07A40), Hex(0xD8B050), Hex(0x8A6A50)};
            k.accent = {Hex(0xD8B050), Hex(0xC07A40), Hex(0x5AC0C8), Hex(0xB8BCC8)};
            k.metal = Hex(0xB8BCC8);
            k.styles[0] = V({5, 6, 4, 3, 0, 1, 2, 7});
            k.styles[1] = V({3, 6, 8, 4, 1, 0, 7, 2});
            k.styles[5] = V({5, 0, 1, 2, 3, 4, 6, 7});
            k.styles[6] = V({7, 1, 2, 3, 4, 5, 6, 0});
            k.styles[3] = V({4, 0, 5, 1, 2, 3, 6, 8});
            k.styles[7] = V({2, 6, 1, 0, 3, 8, 4, 7});
            k.styles[8] = V({5, 2, 0, 1, 8, 3, 7, 9});
            k.styles[9] = V({7, 4, 5, 9, 1, 6, 0, 3});
            k.styles[10] = V({4, 0, 8, 2, 1, 6, 3, 9});
            k.styles[12] = V({3, 10, 4, 0, 7, 1, 11, 6});
            k.styles[13] = V({9, 2, 0, 5, 1, 3, 4, 7});
            k.styles[15] = V({3, 7, 0, 1, 9, 5, 2, 4});
            k.styles[16] = V({10, 11, 5, 6, 1, 4, 9, 14});
            k.styles[17] = V({6, 0, 2, 4, 5, 3, 7, 9});
            k.styles[18] = V({5, 6, 0, 4, 1, 2, 3, 7});
            k.styles[19] = V({8, 0, 1, 2, 3, 4, 6, 7});
            k.styles[21] = V({5, 9, 2, 0, 4, 6, 3, 7});
            k.styles[22] = V({8, 7, 0, 1, 3, 6, 9, 2});
            k.styles[23] = V({10, 4, 8, 13, 0, 9, 3, 7});
            k.styles[24] = V({5, 1, 0, 4, 7, 9, 2, 3});
            break;
        // Reached only for template 5, as GetLook asks for 0 to 5. A seventh template needs its
        // own case, a key and a larger kTemplates, or it would take this look.
        default:
            k.face = {22, 30, -12};
            k.head = {0.93, -8, -6, 12, 20};
            k.eyes = {1.1, 0.82, 22, 1.15, 2};
            k.brows = {0.75, -10, -0.4};
            k.hairColor = 17;
            k.eyeColor = 9;
            k.skin = Hex(0xF0E6F2);
            k.skinShade = Hex(0xD8C8DE);
            k.skinLine = Hex(0x9A7894);
            k.blush = Hex(0xFF7A60, 0.35);
            k.lip = Hex(0xB84850);
            k.lash = Hex(0x3A1A20);
            k.brow = Hex(0xC8502C);
            k.cloth = {Hex(0x2C2630), Hex(0xF06A2A), Hex(0x8A2A30), Hex(0x9A90A0)};
            k.accent = {Hex(0xF06A2A), Hex(0xFFC23A), Hex(0x8A2A30), Hex(0x9A90A0)};
            k.styles[0] = V({2, 1, 0, 3, 7, 4, 5, 6});
            k.styles[1] = V({8, 4, 3, 5, 1, 9, 6, 0});
            k.styles[5] = V({1, 0, 2, 3, 4, 5, 6, 7});
            k.styles[6] = V({2, 0, 1, 3, 4, 5, 6, 9});
            k.styles[7] = V({5, 0, 1, 3, 4, 2, 7, 8});
            k.styles[3] = V({6, 4, 3, 0, 1, 2, 5, 9});
            k.styles[8] = V({3, 9, 0, 6, 2, 1, 7, 4});
            k.styles[9] = V({5, 6, 9, 4, 1, 2, 10, 0});
            k.styles[10] = V({6, 3, 0, 9, 1, 2, 4, 8});
            k.styles[12] = V({9, 6, 10, 2, 4, 1, 3, 0});
            k.styles[13] = V({1, 3, 7, 0, 4, 2, 6, 8});
            k.styles[15] = V({4, 7, 0, 1, 2, 9, 8, 3});
            k.styles[16] = V({12, 13, 1, 5, 4, 11, 6, 0});
            k.styles[17] = V({5, 3, 2, 0, 4, 1, 7, 9});
            k.styles[18] = V({8, 6, 3, 1, 0, 2, 4, 7});
            k.styles[19] = V({9, 3, 6, 2, 0, 1, 4, 7});
            k.styles[23] = V({11, 2, 3, 1, 7, 0, 6, 13});
            k.styles[24] = V({6, 1, 7, 4, 0, 2, 8, 9});
            break;
    }
    // Right-hand and second-eye slots mirror their left partner.
    k.styles[2] = k.styles[1];
    // These copies must come before firstItems is counted, or the right-hand slots would record no
    // first items at all.
    k.styles[4] = k.styles[3];
    k.styles[11] = k.styles[10];
    k.styles[14] = k.styles[13];
    k.styles[26] = k.styles[25];
    // Shared slots carry no per-template styles.
    k.styles[27] = V({0, 1, 2, 3, 4, 5, 6, 7});
    // Shared slots get the same lists for every template, because their sprites lie in one common
    // folder and an item must mean the same picture for all.
    k.styles[28] = V({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    k.styles[29] = V({0, 1, 2, 3, 4, 5, 6, 7});
    k.styles[30] = V({0, 1, 2, 3, 4, 5, 6});
    k.styles[31] = V({0, 1, 2, 3, 4, 5, 6});
    k.styles[32] = V({0, 1, 2, 3, 4, 5, 6, 7});
    k.styles[33] = V({0, 1, 2, 3, 4, 5, 6, 7});
    // Taken between the first lists and AddChoices on purpose. After AddChoices the count would
    // include the later items, and the extras would move from the indices that stored looks use.
    for (int s = 0; s < kSlots; ++s) k.firstItems[s] = int(k.styles[s].size());
    AddChoices(k);
    // Mystery-box extras: a premium design in slots without tinted variants.
    k.extras[16] = V({16});
    // None of the five slots with extras has a tint or overlay list, so those lists never need an
    // extra's variant and stay the same length as their base.
    k.extras[17] = V({10});
    k.extras[22] = V({10});
    k.extras[23] = V({14});
    k.extras[24] = V({10});
    return k;
}
}  // namespace

const Look& GetLook(int t) {
    static const std::array<Look, kTemplates> looks = [] {
        std::array<Look, kTemplates> a;
        for (int i = 0; i < kTemplates; ++i) a[i] = MakeLook(i);
        return a;
    }();
    // A template number outside 0 to 5 gets template 0's look instead of reading past the array.
    return looks[(t >= 0 && t < kTemplates) ? t : 0];
}

// Template 0's outfits have 8 first items, 12 normal ones and 1 extra. Indices 0-7 stay as they
// are, 8 gives item 12 (the extra), and 9-12 give items 8-11. In a slot without extras every index
// maps to itself, so callers need not check first.
int BoxListItem(int t, int slot, int i) {
    const Look& k = GetLook(t);
    int first = k.firstItems[slot], extras = int(k.extras[slot].size());
    int normal = int(k.styles[slot].size());
    if (i < first) return i;
    if (i < first + extras) return normal + (i - first);
    return i - extras;
}

int ItemCount(int t, int slot, bool mysteryBox) {
    const Look& k = GetLook(t);
    int n = int(k.styles[slot].size());
    if (mysteryBox) n += int(k.extras[slot].size());
    return n;
}

std::string TemplateFolder(int t) {
    return "Sprites/Char" + std::to_string(t);
}

// Tests the item index, not the design. That works because every template lists the hand designs
// in plain order, so item and design are equal; reordering slot 25 for one template would call for
// a lookup of the style here.
bool HandHasOverlay(int, int, int item) {
    // Poses 2, 4 and 6 show a bare wrist; the others carry a band or a held item.
    return !(item == 2 || item == 4 || item == 6);
}

// Template 1, list 39, item 3 gives "Sprites/Char1/BHair/b_hair_3_t". Extras are numbered from
// zero after the normal items, so necklace item 12 of 12 normal ones becomes "necklace_mb_0".
std::string SpritePath(int t, int list, int item) {
    ListRole role = RoleOfList(list);
    const SlotDef& d = kSlotDefs[role.slot];
    std::string dir = d.shared ? "Sprites/Common" : TemplateFolder(t);
    std::string name = std::string(d.tag) + "_";
    int normal = ItemCount(t, role.slot, false);
    if (item >= normal)
        name += "mb_" + std::to_string(item - normal);
    else
        name += std::to_string(item);
    if (role.kind == ListKind::Tint) name += "_t";
    if (role.kind == ListKind::Overlay) {
        // An empty path stands for an overlay with nothing to draw; SpriteList keeps it, so the
        // overlay list still lines up with the hands by index.
        if ((role.slot == 25 || role.slot == 26) && !HandHasOverlay(t, role.slot, item)) return "";
        name += "_o";
    }
    return dir + "/" + d.folder + "/" + name;
}

std::vector<std::string> SpriteList(int t, int list, bool mysteryBox) {
    ListRole role = RoleOfList(list);
    // Variants and overlays stay index-aligned with their base list, so they
    // carry no mystery-box extras (extras live only in slots without them).
    int n = ItemCount(t, role.slot, mysteryBox);
    // The result is in list order: with the mystery box on, position i holds the sprite of
    // BoxListItem(i), not of item i.
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.push_back(SpritePath(t, list, mysteryBox ? BoxListItem(t, role.slot, i) : i));
    return out;
}

IconKind IconOf(int t, int slot, int item) {
    if (slot == 1 || slot == 2) return IconKind::WholeEye;
    if (slot == 19) return IconKind::OneSide;
    if (slot == AvatarSlots::kNeonSticker) return IconKind::OnDark;
    if (slot != 8) return IconKind::Sprite;
    // Face decor: blush, blush lines, freckles, whiskers and sparkles are on
    // both cheeks, a mole is a dot; the others read alone.
    const Look& k = GetLook(t);
    // Negative indices and extras have no entry in the normal styles, so they fall back to the
    // plain sprite before the lookup.
    if (item < 0 || item >= int(k.styles[slot].size())) return IconKind::Sprite;
    // Decides by design, not by item, since templates order their face decor differently: item 0
    // is design 0 for template 0 and shows one side, but design 5 for template 2 and shows the
    // whole sprite.
    switch (k.styles[slot][size_t(item)] % 10) {
        case 0:
        case 1:
        case 2:
        case 7:
        case 9:
            return IconKind::OneSide;
        case 6:
            return IconKind::OnSkin;
        default:
            return IconKind::Sprite;
    }
}

// The slot serves as the list number, which holds for base lists. The slash stays with the file
// name, so "Sprites/Char0/Earrings/earring_2" becomes "Sprites/Char0/Earrings/Icon/earring_2".
std::string IconPath(int t, int slot, int item) {
    std::string path = SpritePath(t, slot, item);
    size_t cut = path.find_last_of('/');
    return path.substr(0, cut) + "/Icon" + path.substr(cut);
}

std::vector<std::string> GridList(int t, int list, bool mysteryBox) {
    std::vector<std::string> out = SpriteList(t, list, mysteryBox);
    // Tint and overlay lists have no thumbnails of their own and are returned unchanged.
    if (list >= kSlots) return out;
    for (size_t i = 0; i < out.size(); ++i) {
        // IconOf and IconPath take item numbers, so a list position is translated first; otherwise
        // everything from the extras onward could get another item's thumbnail.
        int item = mysteryBox ? BoxListItem(t, list, int(i)) : int(i);
        if (IconOf(t, list, item) != IconKind::Sprite) out[i] = IconPath(t, list, item);
    }
    return out;
}

const std::vector<int>& LayerOrder() {
    // Layer ids differ from list numbers above 33: layer 34 is the overlay of slot 1, which is
    // list 43, while list 34 is that slot's tint. Each hand's overlay follows its own hand
    // directly, so the right hand also covers the left one's overlay.
    static const std::vector<int> order = {
        30, 31, 29, 32,          // backgrounds: flat, gradient, scene, pattern overlay
        24,                      // wings behind everything worn
        12, 13, 14,              // back hair and braids behind the head
        0,                       // skin: body, neck, head
        16, 20, 17,              // outfit, choker, necklace
        8,  5,  6,               // face decor, nose, mouth
        1,  2,  3,  4,  34, 35,  // iris, pupils, then whites, lashes and highlights
        7,                       // eyebrows
        19, 10, 11,              // earrings, sideburns
        9,  15,                  // front hair, chop hair
        21, 22, 18, 23,          // eyeband, glasses, mask, hat
        25, 36, 26, 37,          // hands with their overlays
        27,                      // neon stickers on top
        28, 33,                  // stickers and bubbles (separate objects)
    };
    return order;
}

}  // namespace artgen
