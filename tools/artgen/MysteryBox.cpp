/*
 * Prepares the roulette tile and its glow as sprite jobs that some caller renders later, whereas
 * the avatar portraits are rendered here at once. A portrait run loads the seeds, the palettes and
 * one configuration per template, and stops with false before drawing if any of them cannot be
 * read. Then it composes each avatar of the chosen seed list through RenderSprite, looking for
 * sprites in contentDir and outDir, so sprites that come from outDir must be written first. The
 * ranking portraits go through the same WriteSeedPortraits with another list and prefix.
 */
#include "tools/artgen/MysteryBox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tools/artgen/Catalog.h"
#include "tools/artgen/Gfx.h"
#include "tools/artgen/Sheet.h"

namespace artgen {
namespace {

using json = nlohmann::json;

constexpr int kCell = 270;
constexpr int kPortrait = 360;
// The part of the 1024 avatar frame a portrait shows: head and shoulders.
constexpr double kCropX = 152, kCropY = 70, kCropSide = 720;

bool Load(const std::string& file, json& out) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "artgen: missing %s\n", file.c_str());
        return false;
    }
    // The false argument turns exceptions off: malformed text gives a discarded value, which the
    // next test reports.
    out = json::parse(in, nullptr, false);
    if (out.is_discarded()) {
        std::fprintf(stderr, "artgen: %s is not JSON\n", file.c_str());
        return false;
    }
    return true;
}

// A gift-box tile: a pink rounded frame with a ribbon cross at the corners.
void DrawCell(cairo_t* cr) {
    const double s = kCell;
    // The shadow is the face's own rectangle moved down 6 units, so it shows only along the bottom
    // edge.
    RoundRect(cr, 6, 10, s - 12, s - 12, 40);
    Fill(cr, Hex(0xC8507E, 0.35));
    RoundRect(cr, 6, 4, s - 12, s - 12, 40);
    FillLinear(cr, 0, 0, 0, s, {{0, Hex(0xFFE3EE)}, {1, Hex(0xFFC4DA)}});
    RoundRect(cr, 20, 18, s - 40, s - 40, 28);
    Fill(cr, Hex(0xFFFFFF));
    // The outline comes last and is 8 wide around a path at y = 4, so its outer half reaches
    // exactly y = 0.
    RoundRect(cr, 6, 4, s - 12, s - 12, 40);
    Stroke(cr, Hex(0xE0679A), 8);
    // Ribbon bows on the top corners.
    for (int side : {-1, 1}) {
        const double cx = side < 0 ? 40 : s - 40, cy = 34;
        Ellipse(cr, cx - 14, cy, 16, 11);
        Ellipse(cr, cx + 14, cy, 16, 11);
        FillStroke(cr, Hex(0xFF8DB8), Hex(0xC8507E), 3);
        Circle(cr, cx, cy, 8);
        Fill(cr, Hex(0xE0679A));
    }
}

// A warm halo with sparkles, drawn behind a highlighted cell.
void DrawGlow(cairo_t* cr) {
    const double c = 165;
    Circle(cr, c, c, c);
    FillRadial(cr, c, c, 60, c,
               {{0, Hex(0xFFF4B0, 0.95)}, {0.55, Hex(0xFFD45A, 0.6)}, {1, Hex(0xFFB020, 0)}});
    Rng r("mb_glow");
    for (int i = 0; i < 8; ++i) {
        // Steps of 0.785398 are an eighth of a turn, so the eight sparkles go once round the halo.
        // Each sits 134 to 150 units from the centre, near the edge of the 330-unit sprite.
        const double a = i * 0.785398 + 0.3;
        const double d = 140 + r.Uniform(-6, 10);
        Sparkle(cr, c + d * std::cos(a), c + d * std::sin(a), r.Uniform(10, 16));
        Fill(cr, Hex(0xFFFFFF, 0.95));
    }
}

}  // namespace

std::vector<SpriteJob> MysteryBoxJobs() {
    std::vector<SpriteJob> jobs;
    SpriteJob cell;
    cell.path = "Sprites/UI/MysteryBox/mb_cell";
    cell.w = cell.h = kCell;
    cell.draw = DrawCell;
    jobs.push_back(std::move(cell));
    SpriteJob glow;
    glow.path = "Sprites/UI/MysteryBox/mb_glow";
    glow.w = glow.h = 330;
    glow.draw = DrawGlow;
    jobs.push_back(std::move(glow));
    return jobs;
}

bool WriteSeedPortraits(const std::string& contentDir, const std::string& outDir,
                        const std::string& seedKey, bool mysteryBox, const std::string& prefix) {
    json seeds, palettes;
    if (!Load(contentDir + "/Data/Seeds.json", seeds) ||
        !Load(contentDir + "/Data/Palettes.json", palettes))
        return false;
    // The seed entry is a string that itself holds JSON, hence the second parse. A missing key
    // falls back to a string that does not parse, so it ends in the same message as a broken
    // entry.
    json lib = json::parse(seeds.value(seedKey, std::string()), nullptr, false);
    if (lib.is_discarded() || !lib.contains("listCharacter")) {
        std::fprintf(stderr, "artgen: no %s avatars in the seeds\n", seedKey.c_str());
        return false;
    }
    const std::string family = mysteryBox ? "/DataConfigSpriteMysteyBox" : "/DataScripttableObjects";
    std::vector<json> configs(kTemplates);
    for (int t = 0; t < kTemplates; ++t)
        if (!Load(contentDir + family + "/Character/DataCharacter/ConfigSpriteChar" +
                      std::to_string(t) + ".json",
                  configs[size_t(t)]))
            return false;
    const std::vector<std::string> dirs = {contentDir, outDir};
    bool ok = true;
    const json& list = lib["listCharacter"];
    for (size_t i = 0; i < list.size(); ++i) {
        const json& a = list[i];
        // The clamp keeps configs[t] in range whatever the seed says; a missing index means
        // template 0.
        const int t = std::clamp(a.value("characterIndex", 0), 0, kTemplates - 1);
        const std::vector<int> sprite = a.value("indexSpritePart", std::vector<int>{});
        const std::vector<int> color = a.value("indexColorPart", std::vector<int>{});
        SpriteJob job;
        job.path = prefix + std::to_string(i);
        job.w = job.h = kPortrait;
        // dirs, configs and palettes are held by reference, which works because the job is
        // rendered within this iteration. Keeping the job beyond this function would leave them
        // dangling.
        job.draw = [&, t, sprite, color](cairo_t* cr) {
            RoundRect(cr, 0, 0, kPortrait, kPortrait, 36);
            cairo_clip(cr);
            // k is 360 / 720 = 0.5. The translation follows the scale, so it is in frame units:
            // frame point (152, 70) lands on (0, 0) and (872, 790) on (360, 360).
            const double k = kPortrait / kCropSide;
            cairo_scale(cr, k, k);
            cairo_translate(cr, -kCropX, -kCropY);
            Compose(cr, dirs, configs[size_t(t)], palettes, sprite, color);
        };
        // A failed portrait is remembered but does not stop the ones after it.
        ok &= RenderSprite(outDir, job);
    }
    return ok;
}

bool WriteBoxPortraits(const std::string& contentDir, const std::string& outDir) {
    return WriteSeedPortraits(contentDir, outDir, "dataAvatarMB", true, "Sprites/MysteryBox/avatar_");
}

}  // namespace artgen
