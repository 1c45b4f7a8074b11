#pragma once
// What the game's art consists of: slots, templates, item styles, palettes,
// sprite paths and the lists of each sprite configuration.
#include <array>
#include <string>
#include <vector>

#include "editor/AvatarSlots.h"
#include "tools/artgen/Gfx.h"

namespace artgen {

constexpr int kSlots = AvatarSlots::kSlotCount;
constexpr int kLists = AvatarSlots::kListCount;
constexpr int kTemplates = 6;

struct SlotDef {
    const char* folder;  // folder under Sprites/Char<t>/ (or Sprites/Common/)
    const char* tag;     // sprite name stem
    bool shared;         // one set for every template
};
extern const SlotDef kSlotDefs[kSlots];

// The slot a list belongs to and its role.
enum class ListKind { Base, Tint, Overlay };
struct ListRole {
    int slot;
    ListKind kind;
};
ListRole RoleOfList(int list);
int TintListOf(int slot);     // 34..42, or -1
int OverlayListOf(int slot);  // 43..46, or -1

struct Palettes {
    std::vector<Rgba> color;  // 0 white, 1..11 eyes, 12.. hair
    std::vector<Rgba> skin;   // 0 white
    std::vector<Rgba> flatBG;
    std::vector<Rgba> gradientBG;
    std::vector<Rgba> filter;
};
const Palettes& GetPalettes();
constexpr int kFirstEyeColor = AvatarSlots::kFirstEyeColor;
constexpr int kFirstHairColor = AvatarSlots::kFirstHairColor;

// A template's own face: how far the chin drops, how much the jaw narrows
// toward it and how full the cheeks are, in frame units.
struct FaceForm {
    double chin = 0, jaw = 0, cheek = 0;
};
// A template's own eyes: every eye design of the template is scaled by these.
struct EyeForm {
    double width = 1, open = 1, tilt = 0, lid = 1;
    int lashes = 0;  // extra lashes at the outer corner
};
// A template's own brows: thickness, height above the eyes (negative: raised)
// and slant (positive: inner ends lowered, a frown).
struct BrowForm {
    double weight = 1, lift = 0, slant = 0;
};

// A template's own head: the skull's width as a factor, how far its eye line,
// nose and mouth sit below the shared ones, and how much wider its eyes are
// set per side (frame units). Every part worn on the head follows it (Parts.cpp).
struct HeadForm {
    double width = 1, eyeY = 0, eyeGap = 0, noseY = 0, mouthY = 0;
};

// One character template's look: colours and the style of every item.
struct Look {
    int index = 0;
    std::string key;
    bool boy = false;
    int hairColor = 12;  // listColor index the plain hair sprites are drawn in
    int eyeColor = 1;    // listColor index the plain eye sprites are drawn in
    Rgba skin, skinShade, skinLine, blush;
    Rgba lash, brow, lip;
    std::array<Rgba, 4> cloth;   // main outfit colours
    std::array<Rgba, 4> accent;  // accessory colours
    Rgba metal;
    FaceForm face;
    HeadForm head;
    EyeForm eyes;
    BrowForm brows;
    // Style id of every item per slot (index = item index).
    std::array<std::vector<int>, kSlots> styles;
    // Mystery-box extras per slot (style ids appended after the normal items).
    std::array<std::vector<int>, kSlots> extras;
    // Normal items per slot when the extras were added. Stored looks and the
    // seeds name items by index, so in a mystery-box list the extras stay
    // right after these and later items follow them.
    std::array<int, kSlots> firstItems{};
};
const Look& GetLook(int t);

// Items per slot and template (normal configurations; the mystery box adds extras).
int ItemCount(int t, int slot, bool mysteryBox = false);
// The item (normal ones first, then the extras: the order sprites are drawn
// and named in) at index i of a mystery-box list.
int BoxListItem(int t, int slot, int i);

// Resource path of a sprite: base item, tinted variant or overlay ("" when an
// overlay is empty).
std::string SpritePath(int t, int list, int item);
std::vector<std::string> SpriteList(int t, int list, bool mysteryBox);

// What an item's grid thumbnail shows. The thumbnail is cropped to what its
// sprite draws, so a pair worn on both sides of the head (every earring, blush
// and freckles on both cheeks) shows one side, else each piece is a speck in a
// crop that spans the head; a piece too small to read alone (a mole) shows on
// a faint patch of skin; an eye, whose sprite is the iris under a second
// layer of whites and lashes, shows both layers and a plain pupil; a neon
// sticker, a glow meant for the picture's colours, shows on a dark tile.
// (`item` as in the sprite names: normal items first, then the extras.)
enum class IconKind { Sprite, OneSide, OnSkin, WholeEye, OnDark };
IconKind IconOf(int t, int slot, int item);
// Resource path of an item's own thumbnail (same sprite name, in an Icon
// folder beside the item's sprite).
std::string IconPath(int t, int slot, int item);
// A list of the editor's grids: the avatar's list, with the own thumbnails of
// the items that have one.
std::vector<std::string> GridList(int t, int list, bool mysteryBox);
std::string TemplateFolder(int t);

// The order in which the avatar's 38 layers stack, bottom first (layer ids:
// 0..33 slots, 34..37 overlays of slots 1, 2, 25, 26).
const std::vector<int>& LayerOrder();

// Hand items whose overlay is empty.
bool HandHasOverlay(int t, int slot, int item);

}  // namespace artgen
