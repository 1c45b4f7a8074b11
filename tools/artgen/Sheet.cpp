/*
 * Draws layered avatars from sprite files and JSON data and arranges them, or the bare sprites, on
 * PNG sheets for checking by eye. Compose is the core: it turns sprite and colour indices into
 * tinted layers in a space of 1024 by 1024 units, and the preview, seed and try-on sheets scale
 * that space into their cells. The contact and interface sheets use Thumb instead, which shows a
 * sprite untinted and centred. Sprites are looked up in both the content and the output directory.
 * WriteReviewSheets loads its JSON before it queues any work, then runs the sheets as parallel
 * tasks that share this data by reference but each have their own canvas and file.
 */
#include "tools/artgen/Sheet.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/artgen/Catalog.h"
#include "tools/artgen/Gfx.h"
#include "tools/artgen/Output.h"

namespace artgen {
namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// A file that can't be opened and one that can't be parsed both end as a message on stderr and
// false, so callers can chain loads with && and stop at the first failure.
bool LoadJson(const std::string& file, json& out) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "artgen: missing %s\n", file.c_str());
        return false;
    }
    try {
        in >> out;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s: %s\n", file.c_str(), e.what());
        return false;
    }
    return true;
}

// Expects '#' and eight hex digits, with the first pair in the top byte: "#FF800040" becomes 1,
// about 0.5, 0 and about 0.25. Text of another length or without the '#' leaves the value at zero,
// which gives all-zero components; the entry still keeps its place in the palette, so later
// indices don't shift.
Rgba ParseHex(const std::string& s) {
    unsigned v = 0;
    if (s.size() == 9 && s[0] == '#') std::sscanf(s.c_str() + 1, "%8x", &v);
    return {((v >> 24) & 0xff) / 255.0, ((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0,
            (v & 0xff) / 255.0};
}

// A missing key gives an empty list, which callers see as an index out of range and answer with no
// tint. The check is needed because reading an absent key from const JSON is undefined.
std::vector<Rgba> Colors(const json& palettes, const char* key) {
    std::vector<Rgba> v;
    if (palettes.contains(key))
        for (const auto& c : palettes[key]) v.push_back(ParseHex(c.get<std::string>()));
    return v;
}

// Exact comparison works here because 255 / 255.0 is exactly 1. White stands for "leave the sprite
// as it is".
bool IsWhite(const Rgba& c) {
    return c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1;
}

// Paints a sprite into its logical rect in the current user space.
void PaintSprite(cairo_t* cr, const std::vector<std::string>& dirs, const std::string& path,
                 const Rgba& tint) {
    SpriteMeta m;
    cairo_surface_t* s = LoadSprite(dirs, path, m);
    // A sprite that can't be loaded is skipped, so the rest of the avatar still gets painted.
    if (!s) return;
    int pw = cairo_image_surface_get_width(s), ph = cairo_image_surface_get_height(s);
    if (!IsWhite(tint)) TintSurface(s, tint);
    Saved keep(cr);
    cairo_translate(cr, m.x, m.y);
    // Maps image pixels to the sprite's logical size, so the resolution of the art doesn't affect
    // its size on the avatar: 200 pixels for a logical width of 100 scale by 0.5.
    cairo_scale(cr, double(m.tw) / pw, double(m.th) / ph);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    // Gives up only this function's reference; cairo holds its own for as long as the surface is
    // the current source.
    cairo_surface_destroy(s);
}

// An index outside the list yields an empty path, which Compose takes as "nothing on this layer".
// The list number itself isn't checked and must exist in the config.
std::string Entry(const json& cfg, int list, int item) {
    const json& l = cfg["listPart"][list]["listSprite"];
    if (item < 0 || item >= int(l.size())) return "";
    return l[item].get<std::string>();
}

}  // namespace

// Works in two steps: it first fills a table of layers with paths and tints, then paints them in
// LayerOrder. sprite[s] picks an item from list s and color[s] a palette entry; negative values
// mean none, and either vector may be shorter than the slot count.
void Compose(cairo_t* cr, const std::vector<std::string>& dirs, const json& cfg,
             const json& palettes, const std::vector<int>& sprite, const std::vector<int>& color) {
    struct Layer {
        std::string path;
        Rgba tint{1, 1, 1, 1};
    };
    std::array<Layer, 38> layers;
    auto colorOf = [&](int s) { return s < int(color.size()) ? color[s] : -1; };
    for (int s = 0; s <= 32; ++s) {
        // Slot 28 is left out and the loop ends at 32, so choices for slots 28 and 33 are never
        // painted.
        if (s == 28 || s >= int(sprite.size())) continue;
        int i = sprite[s];
        if (i < 0) continue;
        layers[s].path = Entry(cfg, s, i);
        int ov = OverlayListOf(s);
        // Overlay lists are stored after the slots: list 43 goes to layer 34 and list 46 to layer
        // 37, the last one in the array. The overlay uses the same item index as its base sprite.
        if (ov >= 0) layers[34 + (ov - 43)].path = Entry(cfg, ov, i);
    }
    const std::vector<Rgba> listColor = Colors(palettes, "listColor");
    for (int s : {1, 2, 9, 10, 11, 12, 13, 14, 15}) {
        int c = colorOf(s), i = s < int(sprite.size()) ? sprite[s] : -1;
        if (c < 0 || i < 0 || c >= int(listColor.size())) continue;
        layers[s].tint = listColor[c];
        // Colour 0 keeps the sprite from the base list, while other colours take the item with the
        // same index from the tint list, so both lists must keep the same order. This replaces the
        // path set above, and an item absent from the tint list leaves the layer empty.
        layers[s].path = Entry(cfg, c == 0 ? s : TintListOf(s), i);
    }
    auto tintFrom = [&](const char* key, int c) {
        std::vector<Rgba> p = Colors(palettes, key);
        return (c >= 0 && c < int(p.size())) ? p[c] : Rgba{1, 1, 1, 1};
    };
    if (colorOf(0) >= 0)
        for (int l : {0, 25, 26}) layers[l].tint = tintFrom("listColorSkin", colorOf(0));
    if (colorOf(30) >= 0) layers[30].tint = tintFrom("listColorFlatBG", colorOf(30));
    if (colorOf(31) >= 0) layers[31].tint = tintFrom("listColorGradientBG", colorOf(31));
    for (int l : LayerOrder())
        if (l < 38 && !layers[l].path.empty())
            PaintSprite(cr, dirs, layers[l].path, layers[l].tint);
}

namespace {

// Paints the light colour everywhere, then the odd tiles in a single fill. Only whole tiles are
// drawn: a 112 unit cell gets nine per row, and the last 4 units stay plain.
void Checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    Fill(cr, Hex(0xF4F4F8));
    for (int yy = 0; yy < int(h / 12); ++yy)
        for (int xx = 0; xx < int(w / 12); ++xx)
            if ((xx + yy) % 2) cairo_rectangle(cr, x + xx * 12, y + yy * 12, 12, 12);
    Fill(cr, Hex(0xE4E4EC));
}

// A thumbnail of one sprite fitted into a cell; frame sprites show their content.
void Thumb(cairo_t* cr, const std::vector<std::string>& dirs, const std::string& path, double x,
           double y, double size) {
    Checker(cr, x, y, size, size);
    // An empty path is a deliberate blank entry, whereas a path that fails to load is marked in
    // red further down, so the two can be told apart on the sheet.
    if (path.empty()) {
        Text(cr, "(none)", x + size / 2, y + size / 2, 13, Hex(0x8888A0), false);
        return;
    }
    SpriteMeta m;
    cairo_surface_t* s = LoadSprite(dirs, path, m);
    if (!s) {
        Text(cr, "MISSING", x + size / 2, y + size / 2, 14, Hex(0xE02040));
        return;
    }
    int pw = cairo_image_surface_get_width(s), ph = cairo_image_surface_get_height(s);
    // Leaves a margin of 4 on each side and keeps the proportions. For a size of 112 and a sprite
    // of 208 by 104 the factor is 0.5, so it is drawn 104 by 52, starting 4 from the left and 30
    // from the top.
    double fit = (size - 8) / std::max(m.tw, m.th);
    Saved keep(cr);
    cairo_translate(cr, x + (size - m.tw * fit) / 2, y + (size - m.th * fit) / 2);
    cairo_scale(cr, fit * m.tw / pw, fit * m.th / ph);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_surface_destroy(s);
}

std::string ListLabel(int list) {
    static const char* names[kSlots] = {
        "skin",    "l_eye",       "r_eye",      "inner_l_eye",  "inner_r_eye", "nose",
        "mouth",   "eyebrow",     "face_decor", "f_Hair",       "l_sideburn",  "r_sideburn",
        "b_hair",  "l_braided",   "r_braided",  "chop_hair",    "outfit",      "necklace",
        "mask",    "earrings",    "choker",     "eyeband",      "glass",       "hat",
        "wing",    "l_hand",      "r_hand",     "neon_sticker", "sticker",     "decor_bg",
        "flat_bg", "gradient_bg", "pattern_bg", "bubble_chat"};
    ListRole r = RoleOfList(list);
    std::string s = std::to_string(list) + " ";
    // A base list has the same number as its slot and can index the names directly; tint and
    // overlay lists get the name of the slot they serve.
    if (r.kind == ListKind::Base) return s + names[list];
    return s + (r.kind == ListKind::Tint ? "tint " : "over ") + names[r.slot];
}

bool WriteSurface(cairo_surface_t* s, const std::string& file) {
    // Cairo doesn't create folders, so they must exist before the write.
    MakeDirsFor(file);
    return cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Draws one row per list, wide enough for the longest one. A red label marks a part that is
// locked, and a red dot marks a locked item.
bool ContactSheet(const std::vector<std::string>& dirs, const json& cfg, int t,
                  const std::string& file) {
    const double cell = 120, label = 230, head = 70;
    size_t cols = 1;
    for (int l = 0; l < kLists; ++l) cols = std::max(cols, cfg["listPart"][l]["listSprite"].size());
    Canvas c(int(label + cols * cell + 10), int(head + kLists * cell));
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, c.width(), c.height());
    Fill(cr, Hex(0xFFFFFF));
    Text(cr, "Char" + std::to_string(t) + "  " + GetLook(t).key, c.width() / 2.0, head / 2, 30,
         Hex(0x4A3A5A));
    for (int l = 0; l < kLists; ++l) {
        double y = head + l * cell;
        const json& part = cfg["listPart"][l];
        Rgba lc = part["unlockPart"].get<bool>() ? Hex(0x4A3A5A) : Hex(0xD04060);
        Saved keep(cr);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 18);
        SetColor(cr, lc);
        cairo_move_to(cr, 10, y + cell / 2 + 6);
        cairo_show_text(cr, ListLabel(l).c_str());
        const json& sprites = part["listSprite"];
        const json& status = part["statusUnlockItem"];
        for (size_t i = 0; i < sprites.size(); ++i) {
            double x = label + i * cell;
            Thumb(cr, dirs, sprites[i].get<std::string>(), x + 4, y + 4, cell - 8);
            // An item without a status entry counts as locked.
            bool open = i < status.size() && status[i].get<bool>();
            if (!open) {
                Circle(cr, x + cell - 18, y + 18, 9);
                Fill(cr, Hex(0xD04060));
            }
        }
    }
    return WriteSurface(c.surface(), file);
}

bool Preview(const std::vector<std::string>& dirs, const json& cfg, const json& palettes,
             const json& preset, const std::string& file) {
    Canvas c(512, 512);
    // Compose draws in 1024 units, so half scale fits the avatar to the 512 pixel canvas.
    cairo_scale(c.cr(), 0.5, 0.5);
    cairo_rectangle(c.cr(), 0, 0, 1024, 1024);
    Fill(c.cr(), Hex(0xFFFFFF));
    Compose(c.cr(), dirs, cfg, palettes, preset["indexSpritePart"].get<std::vector<int>>(),
            preset["indexColorPart"].get<std::vector<int>>());
    return WriteSurface(c.surface(), file);
}

// Every seed avatar of a family in one grid, for checking the seeds at a glance.
bool SeedSheet(const std::vector<std::string>& dirs, const std::array<json, kTemplates>& cfg,
               const std::array<json, kTemplates>& cfgMB, const json& palettes,
               const std::string& libText, const std::string& file) {
    // With exceptions turned off, bad text comes back as a discarded value, which the next line
    // turns into a plain failure.
    json lib = json::parse(libText, nullptr, false);
    if (lib.is_discarded() || !lib.contains("listCharacter")) return false;
    const auto& list = lib["listCharacter"];
    // The row count rounds up: 12 seeds in 5 columns need 3 rows. An empty list gives 0, which is
    // raised to 1 below so that the canvas keeps a height.
    int n = int(list.size()), cols = 5, rows = (n + cols - 1) / cols;
    const double cell = 256;
    Canvas c(int(cols * cell), int(std::max(1, rows) * cell));
    cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
    Fill(c.cr(), Hex(0xFFFFFF));
    for (int i = 0; i < n; ++i) {
        const json& a = list[i];
        // Keeps an index outside the known templates from reading past the config arrays.
        int t = std::clamp(a["characterIndex"].get<int>(), 0, kTemplates - 1);
        Saved keep(c.cr());
        // The move comes before the scaling, so it counts in sheet pixels rather than avatar
        // units.
        cairo_translate(c.cr(), (i % cols) * cell, (i / cols) * cell);
        cairo_scale(c.cr(), cell / 1024, cell / 1024);
        Compose(c.cr(), dirs, a["inMB"].get<bool>() ? cfgMB[t] : cfg[t], palettes,
                a["indexSpritePart"].get<std::vector<int>>(),
                a["indexColorPart"].get<std::vector<int>>());
    }
    return WriteSurface(c.surface(), file);
}

// All interface and postcard sprites with their names.
bool UiSheet(const std::vector<std::string>& dirs, const std::string& outDir,
             const std::string& file) {
    std::vector<std::string> paths;
    for (const char* sub :
         {"Sprites/UI", "Sprites/Postcard", "Sprites/Common/Sticker", "Sprites/Common/Bubble"}) {
        fs::path root = fs::path(outDir) / sub;
        if (!fs::exists(root)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (e.path().extension() != ".png") continue;
            std::string rel = fs::relative(e.path(), outDir).string();
            // Sprite paths are used without their extension and relative to the output directory,
            // the form LoadSprite resolves against its list of directories.
            paths.push_back(rel.substr(0, rel.size() - 4));
        }
    }
    // Directory iteration has no fixed order; sorting keeps the sheet's layout stable between
    // runs.
    std::sort(paths.begin(), paths.end());
    const int cols = 12;
    const double cell = 150;
    int rows = int((paths.size() + cols - 1) / cols);
    Canvas c(int(cols * cell), int(rows * (cell + 24)));
    cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
    Fill(c.cr(), Hex(0xFFFFFF));
    for (size_t i = 0; i < paths.size(); ++i) {
        double x = (i % cols) * cell, y = (i / cols) * (cell + 24);
        Thumb(c.cr(), dirs, paths[i], x + 5, y + 5, cell - 10);
        std::string name = paths[i].substr(paths[i].rfind('/') + 1);
        Text(c.cr(), name, x + cell / 2, y + cell + 8, 12, Hex(0x4A3A5A), false);
    }
    return WriteSurface(c.surface(), file);
}

}  // namespace

// Shows each item of slots 0 to 27 in its own cell, worn by the default avatar of template t in
// that avatar's own colours. The index t must exist in both the preset list and the config files.
bool WriteTryOnSheet(const std::string& contentDir, const std::string& outDir, int t) {
    json presets, palettes, cfg;
    std::string n = std::to_string(t);
    if (!LoadJson(contentDir + "/Data/DefaultCharacter.json", presets) ||
        !LoadJson(contentDir + "/Data/Palettes.json", palettes) ||
        !LoadJson(contentDir + "/DataScripttableObjects/Character/DataCharacter/ConfigSpriteChar" +
                      n + ".json",
                  cfg))
        return false;
    const std::vector<std::string> dirs = {contentDir, outDir};
    std::vector<int> sp = presets["listCharacter"][t]["indexSpritePart"].get<std::vector<int>>();
    std::vector<int> col = presets["listCharacter"][t]["indexColorPart"].get<std::vector<int>>();
    const double cell = 200;
    const int cols = 10;
    std::vector<std::pair<int, int>> cells;
    for (int s = 0; s <= 27; ++s) {
        int cnt = int(cfg["listPart"][s]["listSprite"].size());
        for (int i = 0; i < cnt; ++i) cells.push_back({s, i});
    }
    int rows = int((cells.size() + cols - 1) / cols);
    Canvas c(int(cols * cell), int(rows * cell));
    cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
    Fill(c.cr(), Hex(0xFFFFFF));
    std::vector<int> done(cells.size());
    for (size_t k = 0; k < cells.size(); ++k) {
        auto [s, i] = cells[k];
        // Starts again from the preset for each cell, so one try-on doesn't carry over into the
        // next.
        std::vector<int> a = sp;
        a[s] = i;
        // Left and right parts change together, so a paired item is never shown beside its default
        // partner.
        if (s == 1 || s == 2) a[1] = a[2] = i;
        if (s == 3 || s == 4) a[3] = a[4] = i;
        if (s == 10 || s == 11) a[10] = a[11] = i;
        if (s == 13 || s == 14) a[13] = a[14] = i;
        if (s == 25 || s == 26) a[25] = a[26] = i;
        if (s >= 29) a[29] = -1, a[s] = i;
        Saved keep(c.cr());
        cairo_translate(c.cr(), (k % cols) * cell, (k / cols) * cell);
        cairo_scale(c.cr(), cell / 1024, cell / 1024);
        Compose(c.cr(), dirs, cfg, palettes, a, col);
        // The label is drawn in the scaled avatar space, where a size of 40 comes out at about 8
        // pixels.
        Text(c.cr(), std::to_string(s) + ":" + std::to_string(i), 90, 40, 40, Hex(0xD04060));
    }
    return WriteSurface(c.surface(), outDir + "/contact/tryon_Char" + n + ".png");
}

// Every input must load before a sheet is started; after that all sheets are attempted, and the
// result is false if any of them fails.
bool WriteReviewSheets(const std::string& contentDir, const std::string& outDir, unsigned threads) {
    json presets, palettes, seeds;
    std::array<json, kTemplates> cfg, cfgMB;
    bool ok = LoadJson(contentDir + "/Data/DefaultCharacter.json", presets) &&
              LoadJson(contentDir + "/Data/Palettes.json", palettes) &&
              LoadJson(contentDir + "/Data/Seeds.json", seeds);
    for (int t = 0; t < kTemplates && ok; ++t) {
        ok = LoadJson(contentDir +
                          "/DataScripttableObjects/Character/DataCharacter/ConfigSpriteChar" +
                          std::to_string(t) + ".json",
                      cfg[t]) &&
             LoadJson(contentDir +
                          "/DataConfigSpriteMysteyBox/Character/DataCharacter/ConfigSpriteChar" +
                          std::to_string(t) + ".json",
                      cfgMB[t]);
    }
    if (!ok) return false;
    const std::vector<std::string> dirs = {contentDir, outDir};
    const std::string dir = outDir + "/contact/";
    std::vector<std::function<bool()>> tasks;
    for (int t = 0; t < kTemplates; ++t) {
        std::string n = std::to_string(t);
        // The loop variables are captured by value because the tasks run after the loop has ended.
        // The rest is captured by reference and must outlive the parallel run.
        tasks.push_back(
            [&, t, n] { return ContactSheet(dirs, cfg[t], t, dir + "Char" + n + ".png"); });
        tasks.push_back([&, t, n] {
            const json& list = presets["listCharacter"];
            if (t >= int(list.size())) return false;
            return Preview(dirs, cfg[t], palettes, list[t], dir + "preview_Char" + n + ".png");
        });
    }
    for (const char* family : {"dataAvatarShop", "dataAvatarFake", "dataAvatarMB", "battleStory"}) {
        std::string f = family;
        tasks.push_back([&, f] {
            return seeds.contains(f) &&
                   SeedSheet(dirs, cfg, cfgMB, palettes, seeds[f].get<std::string>(),
                             dir + "seeds_" + f + ".png");
        });
    }
    tasks.push_back([&] { return UiSheet(dirs, outDir, dir + "UI.png"); });
    // Uses char because vector<bool> packs its flags into shared words, and threads writing
    // neighbouring flags would race.
    std::vector<char> results(tasks.size(), 0);
    ParallelFor(tasks.size(), threads, [&](size_t i) { results[i] = tasks[i]() ? 1 : 0; });
    for (char r : results) ok = ok && r;
    return ok;
}

}  // namespace artgen
