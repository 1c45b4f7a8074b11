#pragma once
// What the wear files share (WearOutfits, WearJewellery, WearFaceWear,
// WearHats, WearWings; Wear.cpp picks one by slot).
#include "tools/artgen/Art.h"

namespace artgen::wear {

inline Rgba LineOf(const Rgba& c) {
    return Darker(c, 0.55);
}
inline const Rgba kGold = Hex(0xF2C14E), kGoldLine = Hex(0xB07A20), kWhite = Hex(0xFFFFFF);
inline const Rgba kSilver = Hex(0xDDE2EA), kSilverLine = Hex(0x8890A0);

// A bow of scale s centred at (x, y): outfits, chokers, eyebands and hats tie it.
void Bow(cairo_t* cr, double x, double y, double s, const Rgba& c);

void DrawOutfit(cairo_t* cr, const Look& k, int style);
void DrawNecklace(cairo_t* cr, const Look& k, int style);
void DrawEarrings(cairo_t* cr, const Look& k, int style);
void DrawChoker(cairo_t* cr, const Look& k, int style);
void DrawMask(cairo_t* cr, const Look& k, int style);
void DrawEyeband(cairo_t* cr, const Look& k, int style);
void DrawGlasses(cairo_t* cr, const Look& k, int style);
void DrawHat(cairo_t* cr, const Look& k, int style);
void DrawWings(cairo_t* cr, const Look& k, int style);

}  // namespace artgen::wear
