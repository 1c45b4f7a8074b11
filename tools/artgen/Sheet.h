#pragma once
// Review images written next to the generated content: a labelled contact
// sheet of every list per template and a composite of each preset look.
#include <cairo.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace artgen {

// Draws a look the way an archive cell does (sprites, eye and hair colours,
// then skin and background colours) into the 1024 frame of the current user
// space; sprites are read from dirs in order.
void Compose(cairo_t* cr, const std::vector<std::string>& dirs, const nlohmann::json& cfg,
             const nlohmann::json& palettes, const std::vector<int>& sprite,
             const std::vector<int>& color);

// Reads the committed data assets from contentDir and the sprites from
// contentDir then outDir (as the game does); writes into outDir/contact.
// Returns false when a data asset could not be read.
bool WriteReviewSheets(const std::string& contentDir, const std::string& outDir, unsigned threads);

// Debug aid: template t's preset with every item of every slot tried on,
// written to outDir/contact/tryon_Char<t>.png.
bool WriteTryOnSheet(const std::string& contentDir, const std::string& outDir, int t);

}  // namespace artgen
