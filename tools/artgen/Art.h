#pragma once
// Drawing entry points of the art modules. Part sprites draw into the
// 1024 x 1024 avatar frame; every template shares the geometry below so that
// all layers line up at one start position.
#include <cairo.h>

#include <string>
#include <vector>

#include "tools/artgen/Catalog.h"
#include "tools/artgen/Gfx.h"
#include "tools/artgen/Output.h"

namespace artgen {

namespace geo {
constexpr double kFrame = 1024;
constexpr double kCX = 512;
constexpr double kHeadCY = 372, kHeadR = 214;  // skull circle
constexpr double kEyeY = 462, kEyeDX = 92;     // eye centres at kCX -/+ kEyeDX
constexpr double kIrisDY = 8, kIrisRX = 40, kIrisRY = 50;
constexpr double kBrowY = 374;
constexpr double kNoseY = 540, kMouthY = 592, kChinY = 648;
constexpr double kEarY = 478, kEarDX = 214;
constexpr double kNeckTop = 600, kNeckHalf = 46, kShoulderY = 740;
constexpr double kHandY = 842, kHandDX = 230;
// Outfits keep the band between the body's edge and the sleeve seam plain
// cloth: it is the sleeve, and the hands' forearms lie over it (Hands.cpp).
constexpr double kSeamDX = 196;
inline double EyeX(int side) {
    return kCX + side * kEyeDX;
}
}  // namespace geo

// How much wider than the girls' the boys' shoulders are, per side; body,
// outfits and hands all follow it.
inline double ShoulderExtra(const Look& k) {
    return k.boy ? 26 : 0;
}

// Where a template's head puts what is worn on it (Catalog.h, HeadForm):
// HeadSpace widens or narrows about the face's middle; EyeSpace moves to the
// eye line, shifting one eye (side -1, +1) or spreading both (side 0).
void HeadSpace(cairo_t* cr, const Look& k);
void EyeSpace(cairo_t* cr, const Look& k, int side);

enum class Variant { Plain, Tint, Overlay };

// Neutral ramps: near-white materials that a multiplying tint colours.
Ramp NeutralHair();
Ramp NeutralIris();
Ramp HairRamp(const Look& k, Variant v);
Ramp IrisRamp(const Look& k, Variant v);

// One part sprite: item `item` of slot `slot`, drawn for template t.
void DrawPart(cairo_t* cr, int t, int slot, int item, Variant v);
// Logical size of an item's sprite (1024 frame except stickers and bubbles).
void PartSize(int slot, int item, int& w, int& h);

// Module entry points (style = the item's style id from the look).
void DrawFacePart(cairo_t* cr, const Look& k, int slot, int style, Variant v);
void DrawHairPart(cairo_t* cr, const Look& k, int slot, int style, Variant v);
void DrawWearPart(cairo_t* cr, const Look& k, int slot, int style, Variant v);
void DrawHandPart(cairo_t* cr, const Look& k, int slot, int style, Variant v);
void DrawScenePart(cairo_t* cr, int slot, int style);
void StickerSize(int style, int& w, int& h);
void BubbleSize(int style, int& w, int& h);

// Everything under Sprites/UI and Sprites/Postcard.
std::vector<SpriteJob> UiJobs();
std::vector<SpriteJob> PostcardJobs();
// Everything under Sprites/UI/Daily, Sprites/UI/Shop and Sprites/UI/Store.
std::vector<SpriteJob> RewardScreenJobs();
// Everything under Sprites/BattleStory, and the flying gift box.
std::vector<SpriteJob> BattleStoryJobs();
// Sprites/BattleStory/Result: the result screen's show counter.
std::vector<SpriteJob> BattleResultJobs();
// Sprites/UI/Shop/avatar_<i>: the shop seeds composed from the part sprites
// already in outDir.
bool WriteShopPortraits(const std::string& contentDir, const std::string& outDir);

// Sounds under Sounds/.
struct SoundJob {
    std::string name;
    std::vector<int16_t> (*make)();
};
std::vector<SoundJob> SoundJobs();
constexpr int kSampleRate = 22050;

// Cubic Bezier helpers used by several modules.
Pt Bez(const Pt& a, const Pt& b, const Pt& c, const Pt& d, double t);
std::vector<Pt> BezPoints(const Pt& a, const Pt& b, const Pt& c, const Pt& d, int n);
Pt MirrorX(const Pt& p);

}  // namespace artgen
