// Interface sprites (panels, buttons, icons, badges, frames, tabs, loading
// bar, basic shapes) and the postcard frames with their backdrops.
#include <algorithm>
#include <cmath>

#include "tools/artgen/Art.h"
#include "tools/artgen/TabIcons.h"

namespace artgen {

namespace {

// Builds lists of sprite jobs, where a job holds a path, a pixel size and a callback that draws
// the picture later into a cairo context. UiJobs covers the interface sprites and PostcardJobs the
// seasonal cards; both hand the real drawing to the small shape helpers above them. Inside a
// helper, layers are painted back to front, so the order of calls is the stacking order. The
// callbacks run after the loops that made them have ended, so whatever they use is captured by
// value. Postcard scatter comes from a generator seeded with the season's name, which ties a
// card's layout to that name.
const Rgba kWhite = Hex(0xFFFFFF);
const Rgba kInk = Hex(0x4A3A5A);

// Leaves the border and scale fields at their defaults; Sliced and PostcardJobs set those
// afterwards on the finished job.
SpriteJob Job(const std::string& path, int w, int h, DrawFn fn) {
    SpriteJob j;
    j.path = path;
    j.w = w;
    j.h = h;
    j.draw = std::move(fn);
    return j;
}
// Adds one border width to all four sides for nine-slice stretching. The border must cover the
// rounded corners and twice its width must stay below both w and h, or no middle is left to
// stretch: loading_bg is 64 high with a border of 30, which leaves 4 rows.
SpriteJob Sliced(const std::string& path, int w, int h, int b, DrawFn fn) {
    SpriteJob j = Job(path, w, h, std::move(fn));
    j.border = std::array<int, 4>{b, b, b, b};
    return j;
}

// ---------------------------------------------------------- panels/buttons ---
void Panel(cairo_t* cr, double w, double h, const Rgba& fill, const Rgba& edge, double r) {
    // The shadow has the same size as the face but starts at y 10 instead of 4, so 6 pixels of it
    // show below.
    RoundRect(cr, 6, 10, w - 12, h - 14, r);
    Fill(cr, Hex(0x000000, 0.12));
    RoundRect(cr, 6, 4, w - 12, h - 14, r);
    FillKeep(cr, fill);
    Stroke(cr, edge, 6);
    // The inner highlight is inset 12 on all sides, and taking the same 12 off the radius keeps
    // its corners concentric with the outer ones. The radius passed in therefore has to be larger
    // than 12; the panels use 56.
    RoundRect(cr, 18, 16, w - 36, h - 38, r - 12);
    Stroke(cr, WithAlpha(kWhite, 0.6), 3);
}

void Button(cairo_t* cr, double w, double h, const Rgba& c) {
    // Half of the body height h - 16, so the ends are full half circles: for h 140 the body is 124
    // high and the radius 62.
    double r = h / 2 - 8;
    // The darker copy sits 8 pixels lower than the face and shows as the button's thick lower lip.
    // It ends at h - 4, inside the canvas.
    RoundRect(cr, 4, 12, w - 8, h - 16, r);
    Fill(cr, Darker(c, 0.7));
    RoundRect(cr, 4, 4, w - 8, h - 16, r);
    // The gradient runs over the face alone, from y 4 to h - 12, so its end colours land on the
    // face's top and bottom edges. The last argument keeps the path so that Stroke can outline the
    // same shape.
    FillLinear(cr, 0, 4, 0, h - 12, {{0, Lighter(c, 0.35)}, {0.5, c}, {1, Darker(c, 0.92)}}, true);
    Stroke(cr, Darker(c, 0.65), 4);
    RoundRect(cr, 22, 12, w - 44, (h - 16) * 0.36, r * 0.6);
    Fill(cr, WithAlpha(kWhite, 0.35));
}

void RoundButton(cairo_t* cr, double s, const Rgba& c) {
    // Centre and radius are chosen so that the dark lip ends exactly at the bottom edge: s / 2 + 4
    // plus s / 2 - 4 is s. The face with its outline stops 4 pixels higher, which is the strip of
    // lip that stays visible.
    Circle(cr, s / 2, s / 2 + 4, s / 2 - 4);
    Fill(cr, Darker(c, 0.7));
    Circle(cr, s / 2, s / 2, s / 2 - 6);
    FillLinear(cr, 0, 0, 0, s, {{0, Lighter(c, 0.35)}, {0.55, c}, {1, Darker(c, 0.9)}}, true);
    Stroke(cr, Darker(c, 0.65), 4);
    Ellipse(cr, s / 2, s * 0.3, s * 0.28, s * 0.12);
    Fill(cr, WithAlpha(kWhite, 0.35));
}

// ----------------------------------------------------------------- glyphs ---
// Glyphs are drawn white in a 100 x 100 box centred on the origin.
void Glyph(cairo_t* cr, const std::string& name) {
    // Picks a drawing by exact name. A name without a branch draws nothing and raises no error,
    // leaving a bare button. Details inside a white shape are laid over it in translucent black,
    // so they read as grey whatever the button's colour.
    const Rgba g = kWhite;
    // Round caps stay set on the context after the glyph, so the caller has to save and restore
    // around this call if later strokes need other caps.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    auto line = [&](double w) { Stroke(cr, g, w); };
    if (name == "close") {
        cairo_move_to(cr, -24, -24);
        cairo_line_to(cr, 24, 24);
        cairo_move_to(cr, 24, -24);
        cairo_line_to(cr, -24, 24);
        line(14);
    } else if (name == "back") {
        cairo_move_to(cr, 20, -28);
        cairo_line_to(cr, -14, 0);
        cairo_line_to(cr, 20, 28);
        line(14);
    } else if (name == "settings") {
        Star(cr, 0, 0, 34, 26, 8);
        Fill(cr, g);
        Circle(cr, 0, 0, 12);
        Fill(cr, Hex(0x000000, 0.25));
    } else if (name == "sound_on" || name == "sound_off") {
        Polygon(cr, {{-30, -12}, {-14, -12}, {4, -30}, {4, 30}, {-14, 12}, {-30, 12}});
        Fill(cr, g);
        if (name == "sound_on") {
            for (int i = 0; i < 2; ++i) {
                // Starts a separate piece of path; otherwise cairo would join the end of the first
                // arc to the start of the second with a straight line. The two waves have radii 16
                // and 30.
                cairo_new_sub_path(cr);
                cairo_arc(cr, 4, 0, 16 + i * 14, -0.8, 0.8);
            }
            line(7);
        } else {
            cairo_move_to(cr, 14, -14);
            cairo_line_to(cr, 36, 14);
            cairo_move_to(cr, 36, -14);
            cairo_line_to(cr, 14, 14);
            line(8);
        }
    } else if (name == "music_on" || name == "music_off") {
        Ellipse(cr, -16, 22, 12, 10);
        Ellipse(cr, 18, 16, 12, 10);
        Fill(cr, g);
        // The stems start at x -5 and 29, one unit inside the right edges of the note heads at -4
        // and 30, so stem and head join without a gap.
        cairo_move_to(cr, -5, 22);
        cairo_line_to(cr, -5, -24);
        cairo_line_to(cr, 29, -32);
        cairo_line_to(cr, 29, 16);
        line(7);
        if (name == "music_off") {
            // The slash has its own red because the note beneath it is white and a white line
            // would vanish into it.
            cairo_move_to(cr, -34, -34);
            cairo_line_to(cr, 34, 34);
            Stroke(cr, Hex(0xFF4A5A), 9);
        }
    } else if (name == "camera") {
        RoundRect(cr, -36, -20, 72, 48, 10);
        Fill(cr, g);
        RoundRect(cr, -14, -30, 28, 14, 4);
        Fill(cr, g);
        Circle(cr, 0, 4, 14);
        Fill(cr, Hex(0x000000, 0.3));
    } else if (name == "flip") {
        Polygon(cr, {{-6, -30}, {-6, 30}, {-36, 30}});
        Fill(cr, g);
        Polygon(cr, {{6, -30}, {6, 30}, {36, 30}});
        Stroke(cr, g, 6);
    } else if (name == "random") {
        RoundRect(cr, -30, -30, 60, 60, 12);
        Fill(cr, g);
        for (Pt p : {Pt{-14, -14}, Pt{14, 14}, Pt{0, 0}, Pt{14, -14}, Pt{-14, 14}})
            Circle(cr, p.x, p.y, 6);
        Fill(cr, Hex(0x000000, 0.35));
    } else if (name == "move") {
        // One arrowhead pointing up is turned by quarter turns to give four. The saved state
        // undoes the turn after each head, so the angles do not add up and the cross below is
        // drawn unrotated.
        for (int i = 0; i < 4; ++i) {
            Saved s(cr);
            cairo_rotate(cr, i * M_PI / 2);
            Polygon(cr, {{0, -36}, {-12, -22}, {12, -22}});
            Fill(cr, g);
        }
        cairo_move_to(cr, 0, -24);
        cairo_line_to(cr, 0, 24);
        cairo_move_to(cr, -24, 0);
        cairo_line_to(cr, 24, 0);
        line(7);
    } else if (name == "color" || name == "replace_color") {
        static const uint32_t c[4] = {0xFF6A8A, 0xFFD24A, 0x6AD0FF, 0x9AE07A};
        for (int i = 0; i < 4; ++i) {
            // The index is split into column and row: i % 2 picks left or right and i / 2 picks
            // top or bottom, so i = 2 lands at (-14, 14).
            Circle(cr, (i % 2 ? 14 : -14), (i / 2 ? 14 : -14), 14);
            FillStroke(cr, Hex(c[i]), g, 4);
        }
        if (name == "replace_color") {
            cairo_new_sub_path(cr);
            // With y pointing down, angles grow clockwise, so this arc from 0.3 to 2.4 radians
            // sweeps under the four dots from the right to the lower left.
            cairo_arc(cr, 0, 0, 36, 0.3, 2.4);
            line(5);
        }
    } else if (name == "save") {
        cairo_move_to(cr, 0, -30);
        cairo_line_to(cr, 0, 14);
        line(10);
        Polygon(cr, {{-20, 2}, {20, 2}, {0, 24}});
        Fill(cr, g);
        cairo_move_to(cr, -30, 20);
        cairo_line_to(cr, -30, 32);
        cairo_line_to(cr, 30, 32);
        cairo_line_to(cr, 30, 20);
        line(8);
    } else if (name == "share") {
        for (Pt p : {Pt{-22, 0}, Pt{20, -22}, Pt{20, 22}}) Circle(cr, p.x, p.y, 11);
        Fill(cr, g);
        cairo_move_to(cr, 20, -22);
        cairo_line_to(cr, -22, 0);
        cairo_line_to(cr, 20, 22);
        line(6);
    } else if (name == "gallery") {
        RoundRect(cr, -34, -28, 68, 56, 8);
        Stroke(cr, g, 7);
        Polygon(cr, {{-28, 22}, {-8, -4}, {6, 12}, {14, 2}, {28, 22}});
        Fill(cr, g);
        Circle(cr, 14, -12, 6);
        Fill(cr, g);
    } else if (name == "home") {
        Polygon(cr, {{0, -34}, {36, 0}, {24, 0}, {24, 30}, {-24, 30}, {-24, 0}, {-36, 0}});
        Fill(cr, g);
        cairo_rectangle(cr, -8, 10, 16, 20);
        Fill(cr, Hex(0x000000, 0.3));
    } else if (name == "video") {
        RoundRect(cr, -34, -22, 50, 44, 8);
        Fill(cr, g);
        Polygon(cr, {{18, -6}, {36, -18}, {36, 18}, {18, 6}});
        Fill(cr, g);
    } else if (name == "reset") {
        Circle(cr, 0, 0, 32);
        Stroke(cr, g, 7);
        cairo_move_to(cr, -22, 22);
        cairo_line_to(cr, 22, -22);
        line(7);
    } else if (name == "edit") {
        Saved s(cr);
        // The pencil is drawn upright, tip down, and turned as a whole by 45 degrees, which keeps
        // its coordinates simple. The tip starts 4 units below the shaft, leaving a gap between
        // wood and point.
        cairo_rotate(cr, M_PI / 4);
        RoundRect(cr, -10, -36, 20, 58, 4);
        Fill(cr, g);
        Polygon(cr, {{-10, 26}, {10, 26}, {0, 40}});
        Fill(cr, g);
    } else if (name == "delete") {
        RoundRect(cr, -24, -18, 48, 52, 6);
        Fill(cr, g);
        cairo_move_to(cr, -32, -24);
        cairo_line_to(cr, 32, -24);
        line(7);
        cairo_rectangle(cr, -8, -34, 16, 8);
        Fill(cr, g);
    } else if (name == "shop") {
        Polygon(cr, {{-30, -10}, {30, -10}, {24, 30}, {-24, 30}});
        Fill(cr, g);
        cairo_new_sub_path(cr);
        // From pi to 2 pi is the upper half circle, as y points down. Centred on the bag's top
        // edge at y -10, it forms the handle.
        cairo_arc(cr, 0, -10, 16, M_PI, 2 * M_PI);
        line(6);
    } else if (name == "battle") {
        // The same upright sword is turned 45 degrees to either side to make the crossed pair; the
        // state is saved per sword so the second turn starts from upright.
        for (int s : {-1, 1}) {
            Saved k(cr);
            cairo_rotate(cr, s * M_PI / 4);
            RoundRect(cr, -5, -38, 10, 56, 3);
            Fill(cr, g);
            cairo_rectangle(cr, -16, 16, 32, 8);
            Fill(cr, g);
        }
    } else if (name == "trophy") {
        Polygon(cr, {{-24, -30}, {24, -30}, {18, 4}, {-18, 4}});
        Fill(cr, g);
        cairo_rectangle(cr, -6, 4, 12, 16);
        cairo_rectangle(cr, -20, 20, 40, 10);
        Fill(cr, g);
        for (int s : {-1, 1}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, s * 26, -16, 10, 0, 2 * M_PI);
        }
        line(5);
    } else if (name == "box") {
        cairo_rectangle(cr, -30, -10, 60, 40);
        Fill(cr, g);
        cairo_rectangle(cr, -34, -22, 68, 14);
        Fill(cr, g);
        cairo_rectangle(cr, -5, -22, 10, 52);
        Fill(cr, Hex(0x000000, 0.3));
        Text(cr, "?", 0, 8, 30, Hex(0x000000, 0.35));
    } else if (name == "calendar") {
        RoundRect(cr, -30, -24, 60, 54, 8);
        Fill(cr, g);
        cairo_rectangle(cr, -30, -24, 60, 14);
        Fill(cr, Hex(0x000000, 0.25));
        Text(cr, "7", 0, 10, 30, Hex(0x000000, 0.4));
    } else if (name == "check") {
        cairo_move_to(cr, -26, 0);
        cairo_line_to(cr, -6, 20);
        cairo_line_to(cr, 28, -20);
        line(13);
    } else if (name == "plus") {
        cairo_move_to(cr, 0, -28);
        cairo_line_to(cr, 0, 28);
        cairo_move_to(cr, -28, 0);
        cairo_line_to(cr, 28, 0);
        line(13);
    } else if (name == "info") {
        Circle(cr, 0, -22, 7);
        Fill(cr, g);
        cairo_move_to(cr, 0, -6);
        cairo_line_to(cr, 0, 28);
        line(11);
    } else if (name == "gift") {
        cairo_rectangle(cr, -28, -6, 56, 36);
        cairo_rectangle(cr, -32, -18, 64, 14);
        Fill(cr, g);
        cairo_rectangle(cr, -5, -18, 10, 48);
        Fill(cr, Hex(0x000000, 0.3));
        for (int s : {-1, 1}) {
            Ellipse(cr, s * 12, -26, 12, 8);
            Stroke(cr, g, 5);
        }
    } else if (name == "archive") {
        // Four squares of 26 at -30 and 4 leave a gutter of 8 between them, and a single Fill
        // paints them together.
        for (int i = 0; i < 4; ++i) RoundRect(cr, (i % 2 ? 4 : -30), (i / 2 ? 4 : -30), 26, 26, 6);
        Fill(cr, g);
    } else if (name == "create") {
        Circle(cr, 0, -10, 16);
        Fill(cr, g);
        cairo_new_sub_path(cr);
        // Filling closes the open arc with a straight line, so the upper half circle becomes a
        // pair of shoulders with a flat base at y 34.
        cairo_arc(cr, 0, 34, 30, M_PI, 2 * M_PI);
        Fill(cr, g);
        cairo_move_to(cr, 24, -28);
        cairo_line_to(cr, 24, -8);
        cairo_move_to(cr, 14, -18);
        cairo_line_to(cr, 34, -18);
        line(6);
    } else if (name == "rate") {
        Star(cr, 0, 2, 36, 16, 5);
        Fill(cr, g);
    } else if (name == "heart") {
        Heart(cr, 0, -2, 64);
        Fill(cr, g);
    } else if (name == "coin") {
        Circle(cr, 0, 0, 30);
        Stroke(cr, g, 7);
        Text(cr, "$", 0, 0, 34, g);
    } else if (name == "rank") {
        cairo_rectangle(cr, -30, 0, 18, 30);
        cairo_rectangle(cr, -9, -20, 18, 50);
        cairo_rectangle(cr, 12, -8, 18, 38);
        Fill(cr, g);
    }
}

// The list UiJobs walks to make the icon sprites. An entry serves as the file name after ic_, as
// the branch chosen in Glyph and as the key in IconColor, so a new icon needs an entry here and a
// branch in Glyph.
const char* kIcons[] = {
    "close",         "back",     "settings", "sound_on", "sound_off", "music_on",
    "music_off",     "camera",   "flip",     "random",   "move",      "color",
    "replace_color", "save",     "share",    "gallery",  "home",      "video",
    "reset",         "edit",     "delete",   "shop",     "battle",    "trophy",
    "box",           "calendar", "check",    "plus",     "info",      "gift",
    "archive",       "create",   "rate",     "heart",    "coin",      "rank"};

// Groups icons by button colour. Names not listed fall through to blue, so a new icon gets a
// usable colour without a change here.
Rgba IconColor(const std::string& n) {
    if (n == "close" || n == "delete" || n == "music_off" || n == "sound_off") return Hex(0xF2708A);
    if (n == "video" || n == "gift" || n == "box" || n == "coin" || n == "rate")
        return Hex(0xFFB84A);
    if (n == "check" || n == "save" || n == "home" || n == "archive") return Hex(0x5CC88A);
    if (n == "battle" || n == "trophy" || n == "rank" || n == "heart") return Hex(0xB07AF0);
    return Hex(0x6AB4F8);
}

// --------------------------------------------------------------- badges ---
void CoinShape(cairo_t* cr, double cx, double cy, double r) {
    // A darker disc of the same size 3 pixels lower gives the coin its thickness. Callers must
    // leave room for it and for the outline: with centre 50 and radius 44 the dark disc ends at y
    // 97 of the badge's 104.
    Circle(cr, cx, cy + 3, r);
    Fill(cr, Hex(0xC8862A));
    Circle(cr, cx, cy, r);
    // The gradient's centre is moved up and to the left by 0.3 of the radius, so the light seems
    // to come from that side.
    FillRadial(cr, cx - r * 0.3, cy - r * 0.3, 2, r * 1.3, {{0, Hex(0xFFF2A0)}, {1, Hex(0xF2B234)}},
               true);
    Stroke(cr, Hex(0xB07020), 4);
    Circle(cr, cx, cy, r * 0.68);
    Stroke(cr, Hex(0xFFF6C8, 0.8), 3);
    Star(cr, cx, cy, r * 0.42, r * 0.2, 5);
    Fill(cr, Hex(0xD8922A));
}

void HeartShape(cairo_t* cr, double cx, double cy, double s) {
    Heart(cr, cx, cy + 3, s);
    Fill(cr, Hex(0xB02050));
    Heart(cr, cx, cy, s);
    // The gradient spans s / 2 above and below the centre, so its colours scale with the heart
    // instead of being tied to the canvas.
    FillLinear(cr, 0, cy - s / 2, 0, cy + s / 2, {{0, Hex(0xFF8AB0)}, {1, Hex(0xF0386E)}}, true);
    Stroke(cr, Hex(0xB02050), 4);
    Ellipse(cr, cx - s * 0.2, cy - s * 0.14, s * 0.12, s * 0.08);
    Fill(cr, WithAlpha(kWhite, 0.7));
}

// Lit and unlit stars share the same geometry and differ in colours alone, so star_on and star_off
// can replace each other in place without a shift.
void StarShape(cairo_t* cr, double cx, double cy, double r, bool on) {
    Star(cr, cx, cy + 3, r, r * 0.48, 5);
    Fill(cr, on ? Hex(0xC08A20) : Hex(0x8A8A9A));
    Star(cr, cx, cy, r, r * 0.48, 5);
    if (on)
        FillLinear(cr, 0, cy - r, 0, cy + r, {{0, Hex(0xFFF2A0)}, {1, Hex(0xF6B830)}}, true);
    else
        FillLinear(cr, 0, cy - r, 0, cy + r, {{0, Hex(0xE6E6EE)}, {1, Hex(0xB8B8C8)}}, true);
    Stroke(cr, on ? Hex(0xB07A20) : Hex(0x7A7A8A), 4);
}

void LockShape(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    // The shackle is drawn before the body so the body hides its open ends. They stop at cy - 0.08
    // s and the body starts at cy - 0.1 s; at s = 64 that is an overlap of about 1.3 pixels.
    cairo_arc(cr, cx, cy - s * 0.08, s * 0.22, M_PI, 2 * M_PI);
    Stroke(cr, Hex(0x8A8A9A), s * 0.1);
    RoundRect(cr, cx - s * 0.34, cy - s * 0.1, s * 0.68, s * 0.5, s * 0.1);
    FillLinear(cr, 0, cy - s * 0.1, 0, cy + s * 0.4, {{0, Hex(0xFFD86A)}, {1, Hex(0xE8A030)}},
               true);
    Stroke(cr, Hex(0xA8701A), 4);
    Circle(cr, cx, cy + s * 0.12, s * 0.07);
    Fill(cr, Hex(0x8A5A1A));
}

// ------------------------------------------------------------ postcards ---
struct Season {
    const char* name;
    uint32_t frame, edge, paper;
    int motif;  // 0 leaves, 1 pumpkins, 2 bats, 3 ghosts, 4 candy, 5 flowers, 6 sun, 7 snow, 8
                // holly, 9 gifts
};
// PostcardJobs makes two sprites from a row, a frame and a backdrop, so these ten rows give twenty
// jobs. Names must differ, or two seasons would share a path.
const Season kSeasons[] = {
    {"autumn", 0xF2A05A, 0xB0602A, 0xFFF4E6, 0},
    {"halloween_1", 0xF28A2A, 0x6A2A8A, 0xFFF0E0, 1},
    {"halloween_2", 0x5A3A8A, 0x2A1A4A, 0xF4EEFF, 2},
    {"halloween_3", 0x6A6A8A, 0x3A3A5A, 0xF6F6FF, 3},
    {"halloween_4", 0xF26AA0, 0x8A2A6A, 0xFFF0F6, 4},
    {"spring", 0xFFB0CC, 0xD0608A, 0xFFF8FA, 5},
    {"summer", 0x5AC8F0, 0x2A88B8, 0xF0FCFF, 6},
    {"winter", 0xA8D0F8, 0x4A78B8, 0xF4FAFF, 7},
    {"xmas_1", 0xD83A4A, 0x2A7A4A, 0xFFF8F0, 8},
    {"xmas_2", 0x3A8A5A, 0xC82A3A, 0xF6FFF6, 9},
};
// Drawing units of both card sprites. The window below ends at y 996, which leaves 284 units
// beneath it for the text band and the margins.
constexpr int kCardW = 1024, kCardH = 1280;
// Transparent window where the avatar shows, and the text band below it.
constexpr double kWinX = 96, kWinY = 96, kWinW = 832, kWinH = 900;

// Draws one decoration around the origin and places it at (x, y) with scale s. It takes a random
// tilt first, and some motifs then take one more value for a colour or shape. Changing how many
// values a motif draws therefore shifts the position and look of all that follow on the same card.
void Motif(cairo_t* cr, int motif, double x, double y, double s, Rng& r) {
    Saved keep(cr);
    cairo_translate(cr, x, y);
    // A tilt of up to 0.4 radians, about 23 degrees, either way. It comes after the translation,
    // so the motif turns about its own centre and stays at (x, y).
    cairo_rotate(cr, r.Uniform(-0.4, 0.4));
    // The strokes below are made under this scale too, so outlines grow and shrink with the motif:
    // a width of 3 becomes 4.5 at scale 1.5.
    cairo_scale(cr, s, s);
    switch (motif) {
        case 0:
            Polygon(cr, {{0, -40},
                         {12, -14},
                         {40, -18},
                         {22, 4},
                         {34, 30},
                         {6, 20},
                         {0, 44},
                         {-6, 20},
                         {-34, 30},
                         {-22, 4},
                         {-40, -18},
                         {-12, -14}});
            // Zero picks the yellow leaf and any other value the orange one.
            FillStroke(cr, r.Int(0, 2) ? Hex(0xE8602A) : Hex(0xF2B23A), Hex(0x9A3A1A), 3);
            break;
        case 1:
            Ellipse(cr, 0, 0, 44, 36);
            FillStroke(cr, Hex(0xF28A2A), Hex(0xA04A10), 4);
            cairo_move_to(cr, 0, -34);
            cairo_line_to(cr, 4, -48);
            Stroke(cr, Hex(0x4A8A3A), 7);
            // Both eyes go into one path, and the single Fill paints them together.
            Polygon(cr, {{-20, -6}, {-8, -6}, {-14, -16}});
            Polygon(cr, {{20, -6}, {8, -6}, {14, -16}});
            Fill(cr, Hex(0x3A1A0A));
            cairo_move_to(cr, -20, 12);
            cairo_curve_to(cr, -6, 22, 6, 22, 20, 12);
            Stroke(cr, Hex(0x3A1A0A), 4);
            break;
        case 2:
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 0, 8);
            cairo_curve_to(cr, -20, -20, -40, -10, -56, -20);
            cairo_curve_to(cr, -46, 0, -40, 10, -30, 14);
            cairo_curve_to(cr, -20, 6, -10, 14, 0, 20);
            cairo_curve_to(cr, 10, 14, 20, 6, 30, 14);
            cairo_curve_to(cr, 40, 10, 46, 0, 56, -20);
            cairo_curve_to(cr, 40, -10, 20, -20, 0, 8);
            cairo_close_path(cr);
            Fill(cr, Hex(0x2A1A3A));
            break;
        case 3:
            cairo_new_sub_path(cr);
            cairo_move_to(cr, -30, 30);
            // The control points at y -50 pull the curve up without being reached: halfway along,
            // y is (30 - 150 - 150 + 30) / 8 = -30, which is the top of the ghost's head.
            cairo_curve_to(cr, -34, -50, 34, -50, 30, 30);
            cairo_line_to(cr, 18, 20);
            cairo_line_to(cr, 6, 30);
            cairo_line_to(cr, -6, 20);
            cairo_line_to(cr, -18, 30);
            cairo_close_path(cr);
            FillStroke(cr, kWhite, Hex(0x8A8AAA), 3);
            Circle(cr, -10, -8, 5);
            Circle(cr, 10, -8, 5);
            Fill(cr, Hex(0x2A2A3A));
            break;
        case 4:
            Circle(cr, 0, 0, 24);
            FillStroke(cr, Hex(0xFF8AC0), Hex(0xB03A7A), 3);
            Polygon(cr, {{-24, 0}, {-44, -14}, {-44, 14}});
            Polygon(cr, {{24, 0}, {44, -14}, {44, 14}});
            Fill(cr, Hex(0xFFD24A));
            break;
        case 5:
            // Five petals, 72 degrees apart, with radius 18 at distance 20. Their outlines run to
            // within 2 units of the middle and cross there, so the yellow disc has to be drawn
            // after them to cover the crossings.
            for (int p = 0; p < 5; ++p) {
                double a = p * 2 * M_PI / 5;
                Circle(cr, std::cos(a) * 20, std::sin(a) * 20, 18);
            }
            FillStroke(cr, r.Int(0, 2) ? Hex(0xFFB8D2) : Hex(0xFFF0A0), Hex(0xD06A8A), 3);
            Circle(cr, 0, 0, 12);
            Fill(cr, Hex(0xFFD24A));
            break;
        case 6:
            // The summer motif is one of two pictures, a sun for a nonzero value or a shell for
            // zero, so a card can mix both.
            if (r.Int(0, 2)) {
                Circle(cr, 0, 0, 26);
                Fill(cr, Hex(0xFFD84A));
                for (int i = 0; i < 8; ++i) {
                    double a = i * M_PI / 4;
                    cairo_move_to(cr, std::cos(a) * 34, std::sin(a) * 34);
                    cairo_line_to(cr, std::cos(a) * 46, std::sin(a) * 46);
                }
                Stroke(cr, Hex(0xFFB82A), 6);
            } else {
                cairo_new_sub_path(cr);
                cairo_move_to(cr, -30, 20);
                cairo_curve_to(cr, -30, -30, 30, -30, 30, 20);
                cairo_close_path(cr);
                FillStroke(cr, Hex(0xFFD8C8), Hex(0xD08A6A), 3);
                // The shell's ribs fan out from one point in the middle of its base to x -24, -12,
                // 0, 12 and 24.
                for (int i = -2; i <= 2; ++i) {
                    cairo_move_to(cr, 0, 20);
                    cairo_line_to(cr, i * 12, -16);
                }
                Stroke(cr, Hex(0xD08A6A), 2.5);
            }
            break;
        case 7:
            // Six arms at 60 degrees. A side branch is a V whose point sits on the arm at distance
            // 20, with two prongs 10 long that lean 0.6 radians to either side of the arm's
            // direction. All arms collect in one path and are stroked once.
            for (int i = 0; i < 6; ++i) {
                double a = i * M_PI / 3;
                cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, std::cos(a) * 36, std::sin(a) * 36);
                cairo_move_to(cr, std::cos(a) * 20 + std::cos(a + 0.6) * 10,
                              std::sin(a) * 20 + std::sin(a + 0.6) * 10);
                cairo_line_to(cr, std::cos(a) * 20, std::sin(a) * 20);
                cairo_line_to(cr, std::cos(a) * 20 + std::cos(a - 0.6) * 10,
                              std::sin(a) * 20 + std::sin(a - 0.6) * 10);
            }
            Stroke(cr, kWhite, 6);
            break;
        case 8:
            for (int s2 : {-1, 1}) {
                // The leaves reach 26 units from centres at -24 and 24, so they overlap by 4
                // across the middle, where the berries then cover the join.
                Ellipse(cr, s2 * 24, 0, 26, 12);
                FillStroke(cr, Hex(0x3A9A4A), Hex(0x1A5A2A), 3);
            }
            for (int i = 0; i < 3; ++i) {
                Circle(cr, -8 + i * 8, -8 + (i % 2) * 6, 8);
            }
            Fill(cr, Hex(0xE02A3A));
            break;
        // Serves motif 9 and also any number without a case of its own, so an unknown motif shows
        // up as a gift instead of nothing.
        default:
            RoundRect(cr, -30, -20, 60, 50, 6);
            FillStroke(cr, r.Int(0, 2) ? Hex(0xE02A3A) : Hex(0x3A9A4A), Hex(0x6A1A1A), 3);
            cairo_rectangle(cr, -5, -20, 10, 50);
            cairo_rectangle(cr, -30, 0, 60, 8);
            Fill(cr, Hex(0xFFD24A));
            for (int s2 : {-1, 1}) {
                Ellipse(cr, s2 * 12, -26, 12, 8);
                Stroke(cr, Hex(0xFFD24A), 5);
            }
            break;
    }
}

// Paints a season's frame, leaving the window open so that what lies behind the sprite shows
// through. The frame comes first, then the text band and edge lines, and the decorations last so
// that they overlap both.
void Postcard(cairo_t* cr, const Season& s) {
    Rng r(std::string("postcard_") + s.name);
    // Card with a window cut out for the avatar.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // Under the even-odd rule a point inside both rectangles counts as outside, so one fill leaves
    // a hole at the window. The rule stays set on the context, which is why it goes back to
    // winding right after the fill; overlapping shapes in later paths would otherwise get holes
    // too.
    RoundRect(cr, 0, 0, kCardW, kCardH, 48);
    RoundRect(cr, kWinX, kWinY, kWinW, kWinH, 36);
    FillLinear(cr, 0, 0, kCardW, kCardH, {{0, Hex(s.frame)}, {1, Darker(Hex(s.frame), 0.85)}});
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Text band.
    RoundRect(cr, kWinX, kWinY + kWinH + 28, kWinW, kCardH - kWinY - kWinH - 80, 30);
    // The band runs from y 1024 to 1228: it starts 28 units below the window and leaves 52 units
    // above the card's bottom edge.
    FillStroke(cr, Hex(s.paper), Hex(s.edge), 5);
    // The coloured edge is centred 6 units outside the window and is 10 wide, so it covers 1 to 11
    // units outside and leaves the opening itself free. The thin white line after it lies inside
    // the opening, 6 to 10 units from its border.
    RoundRect(cr, kWinX - 6, kWinY - 6, kWinW + 12, kWinH + 12, 40);
    Stroke(cr, Hex(s.edge), 10);
    RoundRect(cr, kWinX + 8, kWinY + 8, kWinW - 16, kWinH - 16, 30);
    Stroke(cr, WithAlpha(kWhite, 0.7), 4);
    RoundRect(cr, 14, 14, kCardW - 28, kCardH - 28, 40);
    Stroke(cr, WithAlpha(kWhite, 0.5), 6);
    // Decorations spaced evenly around the window, overlapping its edge a little.
    const double per = 2 * (kWinW + kWinH);
    // The perimeter is 2 * (832 + 900) = 3464, so 22 motifs sit about 157 units apart.
    const int n = 22;
    for (int i = 0; i < n; ++i) {
        // The half step keeps the first motif off the corner, as corners get their own motifs
        // afterwards.
        double d = (i + 0.5) * per / n, x, y;
        // Turns a distance along the perimeter into a point, going clockwise from the top left.
        // The tests subtract a finished side from d as they fall through, so their order must
        // follow the sides. For i = 5, d is 866: past the top's 832 it becomes 34, which gives x
        // 928 and y 130 on the right side.
        if (d < kWinW)
            x = kWinX + d, y = kWinY;
        else if ((d -= kWinW) < kWinH)
            x = kWinX + kWinW, y = kWinY + d;
        else if ((d -= kWinH) < kWinW)
            x = kWinX + kWinW - d, y = kWinY + kWinH;
        else
            x = kWinX, y = kWinY + kWinH - (d - kWinW);
        // Shifts the motif by up to 14 units on both axes so the row looks hand placed; it stays
        // well below the spacing of 157, so the order along the edge holds.
        x += r.Uniform(-14, 14);
        y += r.Uniform(-14, 14);
        // Indexes divisible by 3 get the larger size, which is 8 of the 22.
        Motif(cr, s.motif, x, y, (i % 3 == 0) ? 1.25 : 0.85, r);
    }
    // The corner motifs are the largest and come after the edge ones, so they lie on top where
    // neighbours meet.
    for (Pt c : {Pt{kWinX, kWinY}, Pt{kWinX + kWinW, kWinY}, Pt{kWinX, kWinY + kWinH},
                 Pt{kWinX + kWinW, kWinY + kWinH}})
        Motif(cr, s.motif, c.x, c.y, 1.5, r);
    // Only the snow motif adds loose flakes. They are spread over the whole card, so some can land
    // in the window and on the text band.
    if (s.motif == 7) {
        for (int i = 0; i < 30; ++i) {
            Circle(cr, r.Uniform(0, kCardW), r.Uniform(0, kCardH), r.Uniform(3, 8));
            Fill(cr, Hex(0xFFFFFF, 0.9));
        }
    }
}

// The full-card picture that belongs to a frame: same motif and tones of the same frame colour,
// but no opening. Its seed has a different prefix from the frame's, so the two layouts are drawn
// independently.
void Backdrop(cairo_t* cr, const Season& s) {
    Rng r(std::string("backdrop_") + s.name);
    cairo_rectangle(cr, 0, 0, kCardW, kCardH);
    FillLinear(cr, 0, 0, 0, kCardH,
               {{0, Lighter(Hex(s.frame), 0.75)}, {1, Lighter(Hex(s.frame), 0.45)}});
    for (int i = 0; i < 40; ++i) {
        Circle(cr, r.Uniform(0, kCardW), r.Uniform(0, kCardH), r.Uniform(20, 70));
        Fill(cr, Hex(0xFFFFFF, r.Uniform(0.12, 0.3)));
    }
    // Centres keep 60 units from the card's edges. The bat's wing tips lie about 59 units from its
    // centre, or 48 at scale 0.8, so motifs are not cut off.
    for (int i = 0; i < 10; ++i)
        Motif(cr, s.motif, r.Uniform(60, kCardW - 60), r.Uniform(60, kCardH - 60), 0.8, r);
    // A white veil over the whole card mutes discs and motifs alike, so it has to come last.
    cairo_rectangle(cr, 0, 0, kCardW, kCardH);
    Fill(cr, Hex(0xFFFFFF, 0.35));
}

}  // namespace

// Collects the jobs for the interface sprites without drawing anything. The size given to a job
// and the numbers inside its callback are written separately, so changing a canvas size means
// changing the callback too.
std::vector<SpriteJob> UiJobs() {
    std::vector<SpriteJob> jobs;
    const std::string ui = "Sprites/UI/";
    struct Named {
        const char* name;
        uint32_t fill, edge;
    };
    for (Named p :
         {Named{"panel_white", 0xFFFDFB, 0xF2A8C4}, Named{"panel_pink", 0xFFE4EE, 0xE87AA4},
          Named{"panel_blue", 0xE2F0FF, 0x6AA4E0}, Named{"panel_purple", 0xEEE4FF, 0x9A7AE0},
          Named{"panel_yellow", 0xFFF6D8, 0xE8B84A}}) {
        // Colours are converted here and copied into the callback, because the row p is gone by
        // the time the callback runs.
        Rgba f = Hex(p.fill), e = Hex(p.edge);
        // The corner arcs end at 6 + 56 = 62, inside the border of 72, so they keep their shape;
        // the middle 112 pixels are what stretches.
        jobs.push_back(Sliced(ui + "Panel/" + p.name, 256, 256, 72,
                              [f, e](cairo_t* cr) { Panel(cr, 256, 256, f, e, 56); }));
    }
    jobs.push_back(Sliced(ui + "Panel/panel_dark", 192, 192, 64, [](cairo_t* cr) {
        RoundRect(cr, 0, 0, 192, 192, 48);
        Fill(cr, Hex(0x1E1828, 0.8));
    }));
    jobs.push_back(Sliced(ui + "Panel/panel_title", 480, 150, 70, [](cairo_t* cr) {
        // The ribbon's tails are drawn first and mirrored by s. They reach 70 pixels in from
        // either end, equal to the border, so stretching leaves their notches alone. The title
        // plate starts at x 40 and hides the inner 30 pixels of them.
        for (int s : {-1, 1}) {
            double x = s < 0 ? 0 : 480;
            Polygon(cr, {{x, 40}, {x - s * 70, 40}, {x - s * 70, 130}, {x, 130}, {x - s * 26, 85}});
            Fill(cr, Hex(0xD0507A));
        }
        RoundRect(cr, 40, 14, 400, 104, 30);
        FillLinear(cr, 0, 14, 0, 118, {{0, Hex(0xFF9AC0)}, {1, Hex(0xF0608E)}}, true);
        Stroke(cr, Hex(0xB83A68), 5);
    }));
    jobs.push_back(Sliced(ui + "Panel/panel_cell", 160, 160, 44, [](cairo_t* cr) {
        RoundRect(cr, 6, 6, 148, 148, 30);
        FillLinear(cr, 0, 0, 0, 160, {{0, Hex(0xFFFFFF)}, {1, Hex(0xFCEFF5)}}, true);
        Stroke(cr, Hex(0xF2B8CE), 5);
    }));
    jobs.push_back(Sliced(ui + "Panel/panel_bar", 256, 200, 60, [](cairo_t* cr) {
        // The rectangle is 40 taller than the canvas, so its bottom edge is cut off and the lower
        // side looks almost square. The lower corners begin at y 180 and have moved in by about 3
        // pixels at y 200.
        RoundRect(cr, 0, 0, 256, 240, 60);
        FillLinear(cr, 0, 0, 0, 200, {{0, Hex(0xFFF4F8)}, {1, Hex(0xFFE4EE)}}, true);
        Stroke(cr, Hex(0xF2A8C4), 6);
    }));
    jobs.push_back(Job(ui + "Panel/tab_bg", 140, 140, [](cairo_t* cr) {
        RoundRect(cr, 6, 6, 128, 128, 32);
        FillStroke(cr, Hex(0xFFFFFF), Hex(0xF2C4D6), 5);
    }));
    jobs.push_back(Job(ui + "Panel/tab_bg_on", 140, 140, [](cairo_t* cr) {
        // Same rectangle as tab_bg, so switching a tab between its two states changes its colours
        // and not its outline.
        RoundRect(cr, 6, 6, 128, 128, 32);
        FillLinear(cr, 0, 0, 0, 140, {{0, Hex(0xFFB8D2)}, {1, Hex(0xF27BA6)}}, true);
        Stroke(cr, Hex(0xC8507E), 5);
    }));

    struct Col {
        const char* name;
        uint32_t c;
    };
    const Col buttons[] = {{"pink", 0xF27BA6},   {"blue", 0x5AA8F0},   {"green", 0x5CC88A},
                           {"yellow", 0xFFBE3A}, {"purple", 0xA47AF0}, {"grey", 0xB4B4C4},
                           {"white", 0xFFFFFF},  {"red", 0xF2605A}};
    // A colour gives two sprites, a stretchable wide button and a fixed round one, and both shade
    // themselves from the same base colour.
    for (const Col& b : buttons) {
        Rgba c = Hex(b.c);
        jobs.push_back(Sliced(ui + "Button/bt_" + b.name, 360, 140, 64,
                              [c](cairo_t* cr) { Button(cr, 360, 140, c); }));
        jobs.push_back(Job(ui + "Button/bt_round_" + b.name, 140, 140,
                           [c](cairo_t* cr) { RoundButton(cr, 140, c); }));
    }

    for (const char* n : kIcons) {
        std::string name = n;
        // The name is copied into a string that the callback owns, so it can select both the
        // colour and the glyph later on.
        jobs.push_back(Job(ui + "Icon/ic_" + name, 128, 128, [name](cairo_t* cr) {
            RoundButton(cr, 128, IconColor(name));
            Saved keep(cr);
            cairo_translate(cr, 64, 62);
            // Shrinks the glyph's 100-unit box to 90 pixels, which leaves the rim of the 128-pixel
            // button free.
            cairo_scale(cr, 0.9, 0.9);
            {
                Saved s(cr);
                cairo_translate(cr, 0, 3);
                Glyph(cr, name);  // drawn twice: a soft shadow first
            }
            // The path is not part of the state cairo saves, so leaving the block does not clear
            // it. Starting a new one keeps leftovers of the first pass out of the second.
            cairo_new_path(cr);
            Glyph(cr, name);
        }));
    }

    jobs.push_back(Job(ui + "Badge/lock", 88, 88, [](cairo_t* cr) {
        Circle(cr, 44, 44, 40);
        FillStroke(cr, Hex(0x4A3A5A, 0.85), Hex(0xFFFFFF), 4);
        LockShape(cr, 44, 40, 64);
    }));
    jobs.push_back(Job(ui + "Badge/new", 128, 64, [](cairo_t* cr) {
        RoundRect(cr, 4, 4, 120, 56, 28);
        FillLinear(cr, 0, 4, 0, 60, {{0, Hex(0xFF7A8A)}, {1, Hex(0xE8384E)}}, true);
        Stroke(cr, Hex(0xFFFFFF), 4);
        Text(cr, "NEW", 64, 32, 30, Hex(0xFFFFFF));
    }));
    jobs.push_back(Job(ui + "Badge/ad", 104, 64, [](cairo_t* cr) {
        RoundRect(cr, 4, 4, 96, 56, 16);
        FillLinear(cr, 0, 4, 0, 60, {{0, Hex(0xFFD24A)}, {1, Hex(0xF2A02A)}}, true);
        Stroke(cr, Hex(0xFFFFFF), 4);
        Polygon(cr, {{18, 18}, {18, 46}, {40, 32}});
        Fill(cr, Hex(0xFFFFFF));
        Text(cr, "AD", 68, 32, 28, Hex(0xFFFFFF));
    }));
    jobs.push_back(Job(ui + "Badge/count", 64, 64, [](cairo_t* cr) {
        // Just the disc: no digit is drawn into it.
        Circle(cr, 32, 32, 28);
        FillStroke(cr, Hex(0xF2405A), Hex(0xFFFFFF), 4);
    }));
    jobs.push_back(
        Job(ui + "Badge/star_on", 112, 112, [](cairo_t* cr) { StarShape(cr, 56, 56, 50, true); }));
    jobs.push_back(Job(ui + "Badge/star_off", 112, 112,
                       [](cairo_t* cr) { StarShape(cr, 56, 56, 50, false); }));
    jobs.push_back(
        Job(ui + "Badge/coin", 104, 104, [](cairo_t* cr) { CoinShape(cr, 52, 50, 44); }));
    jobs.push_back(
        Job(ui + "Badge/heart", 112, 104, [](cairo_t* cr) { HeartShape(cr, 56, 52, 96); }));
    jobs.push_back(Job(ui + "Badge/coin_pile", 200, 160, [](cairo_t* cr) {
        // Coins listed later cover earlier ones, so the bottom row comes first and the upper coins
        // rest on it.
        for (Pt p : {Pt{60, 110}, Pt{140, 110}, Pt{100, 96}, Pt{80, 62}, Pt{124, 56}})
            CoinShape(cr, p.x, p.y, 40);
    }));
    for (const char* dir : {"left", "right", "up", "down"}) {
        std::string d = dir;
        jobs.push_back(Job(ui + "Badge/arrow_" + d, 112, 112, [d](cairo_t* cr) {
            // The button is painted before the rotation so its light stays at the top; only the
            // arrow turns.
            RoundButton(cr, 112, Hex(0xFFFFFF));
            Saved keep(cr);
            cairo_translate(cr, 56, 54);
            // The arrow is drawn pointing right, so right needs no turn. With y pointing down, a
            // positive quarter turn points down. Up is the final case and would also take any
            // direction not named here.
            double a = d == "right" ? 0 : d == "down" ? M_PI / 2 : d == "left" ? M_PI : -M_PI / 2;
            cairo_rotate(cr, a);
            Polygon(cr, {{26, 0}, {-14, -28}, {-14, 28}});
            FillStroke(cr, Hex(0xF27BA6), Hex(0xC8507E), 4);
        }));
    }

    jobs.push_back(Sliced(ui + "Frame/frame_avatar", 240, 280, 60, [](cairo_t* cr) {
        RoundRect(cr, 6, 6, 228, 268, 36);
        FillLinear(cr, 0, 0, 0, 280, {{0, Hex(0xFFF6FA)}, {1, Hex(0xFFE4EE)}}, true);
        Stroke(cr, Hex(0xF2A8C4), 6);
    }));
    jobs.push_back(Sliced(ui + "Frame/frame_select", 180, 180, 50, [](cairo_t* cr) {
        // Stroked without a fill, so the middle stays transparent and the selected item shows
        // through.
        RoundRect(cr, 8, 8, 164, 164, 36);
        Stroke(cr, Hex(0xFFD24A), 10);
        // Stroke uses up the path, so the rectangle is built again for the thin white line along
        // the middle of the gold one.
        RoundRect(cr, 8, 8, 164, 164, 36);
        Stroke(cr, Hex(0xFFFFFF, 0.7), 3);
    }));
    jobs.push_back(Sliced(ui + "Frame/frame_photo", 256, 256, 64, [](cairo_t* cr) {
        // The same cut-out method as in Postcard: even-odd for the ring, then back to winding. The
        // ring is 26 wide and the hole's corner radius 24, so the corners end at 50, inside the
        // border of 64.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        RoundRect(cr, 0, 0, 256, 256, 40);
        RoundRect(cr, 26, 26, 204, 204, 24);
        FillLinear(cr, 0, 0, 256, 256, {{0, Hex(0xFFFFFF)}, {1, Hex(0xF6E4EE)}});
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        RoundRect(cr, 3, 3, 250, 250, 38);
        Stroke(cr, Hex(0xE8A0BE), 5);
    }));
    jobs.push_back(Sliced(ui + "Frame/frame_gold", 256, 256, 64, [](cairo_t* cr) {
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        RoundRect(cr, 0, 0, 256, 256, 40);
        RoundRect(cr, 22, 22, 212, 212, 26);
        FillLinear(cr, 0, 0, 256, 256,
                   {{0, Hex(0xFFF2A0)}, {0.5, Hex(0xF2B234)}, {1, Hex(0xFFE07A)}});
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        RoundRect(cr, 3, 3, 250, 250, 38);
        Stroke(cr, Hex(0xB07A20), 5);
    }));

    // One tab per slot, named by the slot's tag, so tags must be unique for the paths to stay
    // apart. The 128 passed to DrawTabIcon is the side of the square it fills and has to match the
    // canvas size.
    for (int s = 0; s < kSlots; ++s) {
        jobs.push_back(Job(ui + "Tab/tab_" + kSlotDefs[s].tag, 128, 128,
                           [s](cairo_t* cr) { DrawTabIcon(cr, s, 128); }));
    }

    jobs.push_back(Sliced(ui + "Loading/loading_bg", 240, 64, 30, [](cairo_t* cr) {
        RoundRect(cr, 2, 2, 236, 60, 30);
        FillStroke(cr, Hex(0xFFFFFF, 0.9), Hex(0xF2A8C4), 4);
    }));
    // At 200 x 48 the fill is smaller than the 240 x 64 track, so the track's rim can stay visible
    // around it. Its radius of 22 is half its height of 44, which gives round ends.
    jobs.push_back(Sliced(ui + "Loading/loading_fill", 200, 48, 22, [](cairo_t* cr) {
        RoundRect(cr, 2, 2, 196, 44, 22);
        FillLinear(cr, 0, 2, 0, 46, {{0, Hex(0xFFB8D2)}, {1, Hex(0xF26A9C)}}, true);
        RoundRect(cr, 12, 6, 176, 12, 6);
        Fill(cr, Hex(0xFFFFFF, 0.45));
    }));
    jobs.push_back(Job(ui + "Loading/spinner", 128, 128, [](cairo_t* cr) {
        // Dots grow and become more opaque clockwise, from radius 6 and alpha 0.25 to 13.2 and
        // 0.925, which makes a comet tail that suggests turning. The largest dot reaches 57.2 from
        // the centre, so nothing is clipped at 64 when the sprite rotates.
        for (int i = 0; i < 10; ++i) {
            double a = i * 2 * M_PI / 10;
            Circle(cr, 64 + std::cos(a) * 44, 64 + std::sin(a) * 44, 6 + i * 0.8);
            Fill(cr, Hex(0xF27BA6, 0.25 + i * 0.075));
        }
    }));

    jobs.push_back(Job(ui + "Basic/white_square", 64, 64, [](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 64, 64);
        Fill(cr, kWhite);
    }));
    jobs.push_back(Job(ui + "Basic/white_circle", 128, 128, [](cairo_t* cr) {
        Circle(cr, 64, 64, 64);
        Fill(cr, kWhite);
    }));
    // A gradient background's swatch: tinted by the palette colour like the
    // backgrounds, it shows that colour's gradient rather than a flat disc.
    jobs.push_back(Job(ui + "Basic/gradient_circle", 128, 128, [](cairo_t* cr) {
        Circle(cr, 64, 64, 64);
        // Runs from white to grey, so multiplying by a tint gives the full colour at the top and a
        // darker shade of it below.
        FillLinear(cr, 0, 0, 0, 128, {{0, kWhite}, {0.45, Hex(0xE8E8EC)}, {1, Hex(0x8C8C9A)}});
    }));
    jobs.push_back(Sliced(ui + "Basic/white_round", 96, 96, 40, [](cairo_t* cr) {
        RoundRect(cr, 0, 0, 96, 96, 40);
        Fill(cr, kWhite);
    }));
    jobs.push_back(Job(ui + "Basic/glow", 256, 256, [](cairo_t* cr) {
        Circle(cr, 128, 128, 128);
        // Fades to alpha 0 exactly at the circle's rim, so the glow has no visible edge.
        FillRadial(cr, 128, 128, 0, 128, {{0, Hex(0xFFFFFF, 0.9)}, {1, Hex(0xFFFFFF, 0)}});
    }));
    jobs.push_back(Job(ui + "Basic/shadow", 256, 64, [](cairo_t* cr) {
        Ellipse(cr, 128, 32, 124, 28);
        // The fade is circular while the shape is a flat ellipse, so it follows the long axis:
        // alpha falls from 0.3 in the middle to 0 at the left and right ends.
        FillRadial(cr, 128, 32, 0, 124, {{0, Hex(0x000000, 0.3)}, {1, Hex(0x000000, 0)}});
    }));

    // Level map buttons: passed, current, locked.
    const uint32_t lv[3] = {0x5CC88A, 0xF27BA6, 0xB4B4C4};
    // Runs parallel to the colours above, index by index. The loop also treats index 2 as the
    // locked level and puts a padlock on it, so reordering means changing both arrays and that
    // test.
    const char* lvName[3] = {"level_passed", "level_current", "level_locked"};
    for (int i = 0; i < 3; ++i) {
        Rgba c = Hex(lv[i]);
        bool locked = i == 2;
        jobs.push_back(Job(ui + "Level/" + lvName[i], 160, 160, [c, locked](cairo_t* cr) {
            RoundButton(cr, 160, c);
            if (locked) LockShape(cr, 80, 78, 80);
        }));
    }
    return jobs;
}

// Makes two jobs per season, the frame with its window and the matching backdrop.
std::vector<SpriteJob> PostcardJobs() {
    std::vector<SpriteJob> jobs;
    for (const Season& s : kSeasons) {
        SpriteJob f;
        f.path = std::string("Sprites/Postcard/pc_") + s.name;
        f.w = kCardW;
        f.h = kCardH;
        f.scale = 0.5;
        // Copies the whole row into the callback, so it does not depend on the loop's reference.
        f.draw = [s](cairo_t* cr) { Postcard(cr, s); };
        jobs.push_back(f);
        // Copied once size and scale are set, so the backdrop shares them with its frame and the
        // pair lines up; the path and the drawing are all that is replaced.
        SpriteJob b = f;
        b.path = std::string("Sprites/Postcard/pc_bg_") + s.name;
        b.draw = [s](cairo_t* cr) { Backdrop(cr, s); };
        jobs.push_back(b);
    }
    return jobs;
}

}  // namespace artgen
