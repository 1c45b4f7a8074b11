// Sprites of the reward screens: the daily reward's day cells, titles and
// gifts, the avatar shop's cells and the store's deal cards.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tools/artgen/Art.h"
#include "tools/artgen/Sheet.h"

namespace artgen {

namespace {

const Rgba kWhite = Hex(0xFFFFFF);
// Shop portraits: the upper body of the 1024 frame, from (112, 40), 800 wide.
constexpr int kPortraitW = 400, kPortraitH = 480;
// The portrait's scale is 400 / 800 = 0.5, so its height of 480 covers 960 frame units, from y =
// 40 to 1000.
constexpr double kCropX = 112, kCropY = 40, kCropW = 800;

// One message serves both a missing file and bad JSON, since parsing a stream that did not open
// also yields a discarded value instead of throwing.
bool LoadJson(const std::string& file, nlohmann::json& out) {
    std::ifstream in(file);
    out = nlohmann::json::parse(in, nullptr, false);
    if (in && !out.is_discarded()) return true;
    std::fprintf(stderr, "artgen: cannot read %s\n", file.c_str());
    return false;
}

// The border is the same on all four sides. Passing 0 leaves it unset, and such a sprite,
// untrimmed and at scale 1, gets no sidecar. A border of 56 on a cell 220 wide leaves 108 units in
// the middle to stretch.
SpriteJob Sprite(const std::string& path, int w, int h, int border, DrawFn fn) {
    SpriteJob j;
    j.path = path;
    j.w = w;
    j.h = h;
    if (border > 0) j.border = std::array<int, 4>{border, border, border, border};
    j.draw = std::move(fn);
    return j;
}

// A card with a soft drop shadow and an inner highlight line.
void Card(cairo_t* cr, double w, double h, double r, const Rgba& top, const Rgba& bottom,
          const Rgba& edge) {
    // The shadow has the face's size but lies 6 units lower: on a 280-high card the face spans 6
    // to 270 and the shadow 12 to 276.
    RoundRect(cr, 6, 12, w - 12, h - 16, r);
    Fill(cr, Hex(0x000000, 0.10));
    RoundRect(cr, 6, 6, w - 12, h - 16, r);
    // The closing true keeps the path after filling, so the edge stroke can follow without
    // building it again.
    FillLinear(cr, 0, 6, 0, h - 10, {{0, top}, {1, bottom}}, true);
    Stroke(cr, edge, 6);
    // This line lies 10 units inside the face on every side, and its radius is smaller by the same
    // 10 so the corners stay parallel. r must therefore be above 10.
    RoundRect(cr, 16, 16, w - 32, h - 36, r - 10);
    Stroke(cr, WithAlpha(kWhite, 0.55), 3);
}

// A ribbon banner with folded ends.
void Banner(cairo_t* cr, double w, double h, const Rgba& c) {
    const Rgba dark = Darker(c, 0.72);
    // The tails are drawn first so the front panel covers their inner ends. Multiplying by s
    // mirrors the shape: on the left x runs from 4 to 50 with the notch at 22, and for w = 240 on
    // the right from 236 to 190 with the notch at 218. The notch height h / 2 + 7 is midway
    // between 18 and h - 4.
    for (int s : {-1, 1}) {
        double x = s < 0 ? 4 : w - 4;
        Polygon(cr, {{x, 18}, {x - s * 46, 18}, {x - s * 46, h - 4}, {x, h - 4}, {x - s * 18, h / 2 + 7}});
        Fill(cr, dark);
    }
    RoundRect(cr, 26, 4, w - 52, h - 16, 14);
    FillLinear(cr, 0, 4, 0, h - 12, {{0, Lighter(c, 0.3)}, {1, c}}, true);
    Stroke(cr, dark, 4);
    RoundRect(cr, 38, 10, w - 76, (h - 16) * 0.3, 8);
    Fill(cr, WithAlpha(kWhite, 0.35));
}

void CheckMark(cairo_t* cr, double s) {
    // A darker disc 4 units lower serves as the rim's shadow. For s = 120 the radius is 54, so it
    // ends at y = 118, just within the sprite.
    Circle(cr, s / 2, s / 2 + 4, s / 2 - 6);
    Fill(cr, Hex(0x2E8A58));
    Circle(cr, s / 2, s / 2, s / 2 - 6);
    FillLinear(cr, 0, 0, 0, s, {{0, Hex(0x8CE6AE)}, {1, Hex(0x3CB070)}}, true);
    Stroke(cr, kWhite, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, s * 0.28, s * 0.52);
    cairo_line_to(cr, s * 0.44, s * 0.68);
    cairo_line_to(cr, s * 0.73, s * 0.34);
    Stroke(cr, kWhite, s * 0.11);
}

// A wrapped present: box, lid, ribbon and bow.
void Gift(cairo_t* cr, double w, double h, const Rgba& paper, const Rgba& band) {
    // Nearly all measures are fractions of w and h, so the present scales with its sprite. At 200
    // by 200 the box is 144 wide from x = 28, and the lid spans y = 84 to 116.
    const double bx = w * 0.14, bw = w * 0.72, top = h * 0.42, lidH = h * 0.16;
    Ellipse(cr, w / 2, h - 10, w * 0.42, 10);
    Fill(cr, Hex(0x000000, 0.12));
    // The box begins 4 units above the lid's lower edge, so the lid, painted afterwards, hides the
    // joint.
    RoundRect(cr, bx, top + lidH - 4, bw, h - top - lidH - 10, 12);
    FillLinear(cr, 0, top, 0, h, {{0, paper}, {1, Darker(paper, 0.82)}}, true);
    Stroke(cr, Darker(paper, 0.6), 4);
    RoundRect(cr, bx - w * 0.05, top, bw + w * 0.1, lidH, 10);
    FillLinear(cr, 0, top, 0, top + lidH, {{0, Lighter(paper, 0.3)}, {1, paper}}, true);
    Stroke(cr, Darker(paper, 0.6), 4);
    // Painted after box and lid so that one band crosses both.
    cairo_rectangle(cr, w / 2 - w * 0.07, top, w * 0.14, h - top - 10);
    FillStroke(cr, band, Darker(band, 0.7), 3);
    for (int s : {-1, 1}) {
        // Each loop starts and ends at the same point under the knot, with s flipping it to the
        // other side. The knot is drawn later to hide where they meet.
        cairo_move_to(cr, w / 2, top + 2);
        cairo_curve_to(cr, w / 2 + s * w * 0.36, top - h * 0.34, w / 2 + s * w * 0.42, top + 4,
                       w / 2, top + 2);
        FillStroke(cr, band, Darker(band, 0.7), 4);
    }
    Circle(cr, w / 2, top, w * 0.06);
    FillStroke(cr, Lighter(band, 0.2), Darker(band, 0.7), 3);
    Sparkle(cr, w * 0.84, h * 0.22, w * 0.07);
    Fill(cr, Hex(0xFFF6B0));
}

// A treasure chest, open, with coins and light spilling out.
void Chest(cairo_t* cr, double w, double h) {
    const Rgba wood = Hex(0xC27A44), band = Hex(0xF2C14A);
    // The chest is layered from back to front: light, ground shadow, lid, coins, then the body.
    // Changing the order would put the coins in front of the box or behind the lid.
    Circle(cr, w / 2, h * 0.42, h * 0.4);
    FillRadial(cr, w / 2, h * 0.42, 0, h * 0.4, {{0, Hex(0xFFF4B0, 0.9)}, {1, Hex(0xFFF4B0, 0)}});
    Ellipse(cr, w / 2, h - 10, w * 0.4, 10);
    Fill(cr, Hex(0x000000, 0.12));
    // lid, tipped back
    RoundRect(cr, w * 0.16, h * 0.14, w * 0.68, h * 0.26, 30);
    FillLinear(cr, 0, h * 0.14, 0, h * 0.4, {{0, Lighter(wood, 0.2)}, {1, Darker(wood, 0.8)}}, true);
    Stroke(cr, Darker(wood, 0.55), 5);
    // coins inside
    for (int i = 0; i < 5; ++i) {
        // Odd coins sit higher, which makes the heap uneven. At 320 by 240 the centres are 32
        // apart with a radius of 22.4, so neighbours overlap. The even ones are centred at y =
        // 110.4, exactly the body's top edge, so their lower halves disappear behind it.
        double cx = w * (0.3 + i * 0.1), cy = h * (0.46 - (i % 2) * 0.05);
        Circle(cr, cx, cy, w * 0.07);
        FillStroke(cr, Hex(0xFFD84A), Hex(0xB07A20), 3);
    }
    // body
    RoundRect(cr, w * 0.12, h * 0.46, w * 0.76, h * 0.46, 18);
    FillLinear(cr, 0, h * 0.46, 0, h * 0.92, {{0, wood}, {1, Darker(wood, 0.75)}}, true);
    Stroke(cr, Darker(wood, 0.55), 5);
    // The left edges 0.2 and 0.74 with a width of 0.06 leave both straps equally far from the
    // middle.
    for (double x : {0.2, 0.74}) {
        cairo_rectangle(cr, w * x, h * 0.46, w * 0.06, h * 0.46);
        FillStroke(cr, band, Darker(band, 0.7), 3);
    }
    RoundRect(cr, w * 0.44, h * 0.52, w * 0.12, h * 0.16, 6);
    FillStroke(cr, band, Darker(band, 0.7), 3);
    Sparkle(cr, w * 0.2, h * 0.2, w * 0.05);
    Fill(cr, kWhite);
    Sparkle(cr, w * 0.82, h * 0.3, w * 0.04);
    Fill(cr, kWhite);
}

// Light rays behind a won item.
void Rays(cairo_t* cr, double s) {
    Saved keep(cr);
    // The origin moves to the centre so that rays and gradient share it; keep undoes the move on
    // return.
    cairo_translate(cr, s / 2, s / 2);
    for (int i = 0; i < 16; ++i) {
        // Rays repeat every 22.5 degrees and are 9 degrees wide, which leaves gaps of 13.5.
        double a0 = i * M_PI / 8, a1 = a0 + M_PI / 20;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, std::cos(a0) * s / 2, std::sin(a0) * s / 2);
        cairo_line_to(cr, std::cos(a1) * s / 2, std::sin(a1) * s / 2);
        cairo_close_path(cr);
    }
    // All sixteen wedges are in one path, so a single fill fades them together towards the rim.
    SetRadial(cr, 0, 0, 0, s / 2, {{0, Hex(0xFFF2B0, 0.9)}, {1, Hex(0xFFF2B0, 0)}});
    cairo_fill(cr);
}

void AddDaily(std::vector<SpriteJob>& jobs) {
    const std::string d = "Sprites/UI/Daily/";
    // The size is given twice, once for the canvas and once inside the drawing. The two must
    // agree, or the card is cut off or leaves a blank strip.
    jobs.push_back(Sprite(d + "cell", 220, 280, 56, [](cairo_t* cr) {
        Card(cr, 220, 280, 40, Hex(0xFFFFFF), Hex(0xFCEAF2), Hex(0xF2B8CE));
    }));
    jobs.push_back(Sprite(d + "cell_today", 220, 280, 56, [](cairo_t* cr) {
        Card(cr, 220, 280, 40, Hex(0xFFF6D8), Hex(0xFFD88A), Hex(0xF29A3A));
    }));
    const struct {
        const char* name;
        uint32_t c;
    } titles[] = {{"title_next", 0xB4A8C8}, {"title_current", 0xF26A9C}, {"title_completed", 0x4CBA7E}};
    for (const auto& t : titles) {
        Rgba c = Hex(t.c);
        // The colour is captured by value because the drawing runs long after this loop variable
        // is gone.
        jobs.push_back(Sprite(d + t.name, 240, 80, 0, [c](cairo_t* cr) { Banner(cr, 240, 80, c); }));
    }
    jobs.push_back(Sprite(d + "check", 120, 120, 0, [](cairo_t* cr) { CheckMark(cr, 120); }));
    jobs.push_back(Sprite(d + "gift", 200, 200, 0, [](cairo_t* cr) {
        Gift(cr, 200, 200, Hex(0x8AC8F8), Hex(0xF26A9C));
    }));
    jobs.push_back(Sprite(d + "chest", 320, 240, 0, [](cairo_t* cr) { Chest(cr, 320, 240); }));
    jobs.push_back(Sprite(d + "rays", 512, 512, 0, [](cairo_t* cr) { Rays(cr, 512); }));
}

void AddStore(std::vector<SpriteJob>& jobs) {
    jobs.push_back(Sprite("Sprites/UI/Store/deal_card", 220, 280, 60, [](cairo_t* cr) {
        Card(cr, 220, 280, 40, Hex(0xFFFBEA), Hex(0xFFE6B0), Hex(0xF2B84A));
        // The sparkle stays within the top right 60 by 60 corner set by the border, so stretching
        // the card as a 9-slice does not distort it.
        Sparkle(cr, 188, 40, 12);
        Fill(cr, Hex(0xFFFFFF, 0.9));
    }));
}

}  // namespace

std::vector<SpriteJob> RewardScreenJobs() {
    // Nothing is drawn yet: the jobs only carry their drawing functions until RenderSprite calls
    // them.
    std::vector<SpriteJob> jobs;
    AddDaily(jobs);
    AddStore(jobs);
    return jobs;
}

bool WriteShopPortraits(const std::string& contentDir, const std::string& outDir) {
    nlohmann::json seeds, palettes;
    // Every input is loaded before the first portrait, so an unreadable file returns false with
    // none written.
    if (!LoadJson(contentDir + "/Data/Seeds.json", seeds) ||
        !LoadJson(contentDir + "/Data/Palettes.json", palettes))
        return false;
    // The shop list is stored as JSON text inside a JSON string and has to be parsed separately.
    nlohmann::json shop =
        nlohmann::json::parse(seeds.value("dataAvatarShop", std::string()), nullptr, false);
    if (shop.is_discarded() || !shop.contains("listCharacter")) {
        std::fprintf(stderr, "artgen: no shop avatars in the seeds\n");
        return false;
    }
    std::vector<nlohmann::json> configs(kTemplates);
    for (int t = 0; t < kTemplates; ++t)
        if (!LoadJson(contentDir + "/DataScripttableObjects/Character/DataCharacter/ConfigSpriteChar" +
                          std::to_string(t) + ".json",
                      configs[size_t(t)]))
            return false;
    const std::vector<std::string> dirs = {contentDir, outDir};
    bool ok = true;
    const nlohmann::json& list = shop["listCharacter"];
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& a = list[i];
        // Out-of-range template numbers are pulled to the nearest valid one, so an index of -1
        // uses template 0.
        const int t = std::clamp(a.value("characterIndex", 0), 0, kTemplates - 1);
        const std::vector<int> sprite = a.value("indexSpritePart", std::vector<int>{});
        const std::vector<int> color = a.value("indexColorPart", std::vector<int>{});
        SpriteJob job;
        job.path = "Sprites/UI/Shop/avatar_" + std::to_string(i);
        job.w = kPortraitW;
        job.h = kPortraitH;
        // The per-avatar values are copied, while the shared tables are referenced and must stay
        // alive until RenderSprite returns below.
        job.draw = [&, t, sprite, color](cairo_t* cr) {
            RoundRect(cr, 0, 0, kPortraitW, kPortraitH, 40);
            cairo_clip(cr);
            // Clipping used up the rounded path, so a plain rectangle is laid for the background.
            // The clip stays in force and rounds the corners of both background and avatar.
            cairo_rectangle(cr, 0, 0, kPortraitW, kPortraitH);
            FillLinear(cr, 0, 0, 0, kPortraitH, {{0, Hex(0xFFF4F8)}, {1, Hex(0xFFD6E8)}});
            const double k = kPortraitW / kCropW;
            cairo_scale(cr, k, k);
            // Applied after the scale, so the offset counts in frame units and the crop's corner
            // lands on the portrait's origin.
            cairo_translate(cr, -kCropX, -kCropY);
            Compose(cr, dirs, configs[size_t(t)], palettes, sprite, color);
        };
        // RenderSprite runs even after an earlier failure, so one bad portrait does not cost the
        // others.
        ok &= RenderSprite(outDir, job);
    }
    return ok;
}

}  // namespace artgen
