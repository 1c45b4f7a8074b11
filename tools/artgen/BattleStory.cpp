// Battle-story sprites: the level map (background, level buttons, stars,
// path dots), the rival chat (bubbles, intro card, name plates), the level
// backgrounds in five looks, the dress-up room and the flying gift box.
#include <cmath>
#include <string>

#include "tools/artgen/Art.h"

namespace artgen {

namespace {

const Rgba kWhite = Hex(0xFFFFFF);

// Fills in a SpriteJob and stores the draw function without calling it, so the function must own
// what it needs. The lambdas in BattleStoryJobs capture by value for that reason. w and h are the
// units the drawing code uses for its coordinates; change them together with that code.
SpriteJob Job(const std::string& path, int w, int h, DrawFn fn, double scale = 1) {
    SpriteJob j;
    j.path = path;
    j.w = w;
    j.h = h;
    j.scale = scale;
    j.draw = std::move(fn);
    return j;
}
// Uses one border width on all four sides. The width must cover corners and other details that may
// not stretch: a 400 by 300 sprite with border 110 leaves a plain middle of 180 by 80.
SpriteJob Sliced(const std::string& path, int w, int h, int b, DrawFn fn) {
    SpriteJob j = Job(path, w, h, std::move(fn));
    j.border = std::array<int, 4>{b, b, b, b};
    return j;
}

// Canvas of the level backgrounds and the room. Many coordinates below are plain numbers picked
// for 1080 by 1920, so changing these two constants alone would not rescale the pictures.
constexpr double kW = 1080, kH = 1920;

// Covers the whole canvas, so it has to be the first thing a background draws.
void Sky(cairo_t* cr, uint32_t top, uint32_t bottom) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    FillLinear(cr, 0, 0, 0, kH, {{0, Hex(top)}, {1, Hex(bottom)}});
}

// The five circles are gathered into one path and filled once. Filling them one by one would make
// a translucent cloud denser wherever two circles overlap. The shape reaches about 1.45 times s to
// the left of x.
void Cloud(cairo_t* cr, double x, double y, double s, const Rgba& c) {
    for (Pt p : {Pt{-0.9, 0.15}, Pt{-0.35, -0.25}, Pt{0.3, -0.3}, Pt{0.85, 0.1}, Pt{0, 0.2}})
        Circle(cr, x + p.x * s, y + p.y * s, s * 0.55);
    Fill(cr, c);
}

// Each circle gets its own fill, so overlapping spots add up. The generator is taken by reference
// and moves on with every circle, so a new n changes what the caller draws from it afterwards.
void Bokeh(cairo_t* cr, Rng& r, int n, const Rgba& c) {
    for (int i = 0; i < n; ++i) {
        Circle(cr, r.Uniform(0, kW), r.Uniform(0, kH), r.Uniform(12, 60));
        Fill(cr, WithAlpha(c, r.Uniform(0.1, 0.35)));
    }
}

// The five level looks; levels reuse them in turn.
void Stage(cairo_t* cr) {
    // Each picture has its own generator, and its numbers are used up in drawing order. Adding or
    // removing a random draw therefore shifts the values of the ones after it in the same picture.
    Rng r("bs_stage");
    Sky(cr, 0x4A2A6A, 0x2A1640);
    for (int i = 0; i < 7; ++i) {  // spotlights
        double x = 90 + i * 150;
        // Each beam is 60 wide at the top and leans toward the middle. The first starts at x 90
        // and lands between -50 and 350; the last starts at 990 and lands between 610 and 830.
        Polygon(cr, {{x - 30, 0}, {x + 30, 0}, {x + 260 - i * 70, 1500}, {x - 140 - i * 40, 1500}});
        Fill(cr, Hex(0xFFE8FF, 0.07));
    }
    Bokeh(cr, r, 40, Hex(0xFFB8E8));
    // Curtains.
    for (int s : {-1, 1}) {
        // The side s mirrors the curtain: folds start at an outer edge and step 55 inward. On the
        // left the fourth fold starts at 165, on the right at 915. Folds are 70 wide at the top,
        // so neighbours overlap by 15 and leave no gap.
        double x0 = s < 0 ? 0 : kW;
        for (int k = 0; k < 4; ++k) {
            double x = x0 - s * (k * 55);
            Polygon(cr,
                    {{x, 0}, {x - s * 70, 0}, {x - s * (140 - k * 20), kH * 0.75}, {x, kH * 0.8}});
            FillLinear(cr, x, 0, x - s * 70, 0, {{0, Hex(0xB8204A)}, {1, Hex(0xE0406A)}});
        }
    }
    cairo_rectangle(cr, 0, 0, kW, 120);
    FillLinear(cr, 0, 0, 0, 120, {{0, Hex(0xC02850)}, {1, Hex(0x8A1838)}});
    // Twelve scallops, 90 wide, span the 1080 canvas exactly. Their colour equals the last
    // gradient stop of the bar above, so their upper halves blend into it.
    for (int i = 0; i < 12; ++i) {
        Circle(cr, 45 + i * 90, 120, 45);
        Fill(cr, Hex(0x8A1838));
    }
    // Stage floor.
    cairo_rectangle(cr, 0, 1500, kW, kH - 1500);
    FillLinear(cr, 0, 1500, 0, kH, {{0, Hex(0xC88A5A)}, {1, Hex(0x7A4A2A)}});
    // Board seams spread toward the viewer. The bottom end works out as i * 180 - 200, so the
    // first seam runs from 0 to -200, the middle one from 540 to 520 and the last from 1080 to
    // 1240.
    for (int i = 0; i < 9; ++i) {
        cairo_move_to(cr, i * 135, 1500);
        cairo_line_to(cr, i * 135 - 200 + i * 45, kH);
        Stroke(cr, Hex(0x6A3A1A, 0.35), 4);
    }
    Ellipse(cr, kW / 2, 1560, 420, 70);
    Fill(cr, Hex(0xFFF4D0, 0.35));
}

void Garden(cairo_t* cr) {
    Rng r("bs_garden");
    Sky(cr, 0x9AD8FF, 0xE8F8FF);
    Cloud(cr, 230, 260, 110, Hex(0xFFFFFF, 0.9));
    Cloud(cr, 820, 420, 90, Hex(0xFFFFFF, 0.85));
    // The curve ends at the right edge, so the outline goes on to the bottom right corner, then
    // the bottom left. Swapping the two corners would make the outline cross itself.
    SmoothOpen(cr, {{0, 1180}, {300, 1080}, {650, 1160}, {1080, 1060}});
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    FillLinear(cr, 0, 1060, 0, kH, {{0, Hex(0x8AD86A)}, {1, Hex(0x4AA84A)}});
    for (int i = 0; i < 70; ++i) {  // flowers
        // Flowers start at 1250, below the lowest control point of the hill line at 1180, so they
        // stand on grass.
        double x = r.Uniform(0, kW), y = r.Uniform(1250, kH - 20), s = r.Uniform(10, 22);
        uint32_t petals[] = {0xFF8AB8, 0xFFFFFF, 0xFFD24A, 0xC8A0FF};
        for (int k = 0; k < 5; ++k) {
            double a = k * 2 * M_PI / 5;
            Circle(cr, x + std::cos(a) * s, y + std::sin(a) * s, s * 0.7);
        }
        // One fill colours all five petals alike. The index must stay between 0 and 3, so a change
        // to the petals array also needs a change to this bound.
        Fill(cr, Hex(petals[r.Int(0, 4)]));
        Circle(cr, x, y, s * 0.5);
        Fill(cr, Hex(0xFFB830));
    }
    // An arch of roses.
    cairo_new_sub_path(cr);
    // Y grows downward in cairo, so going from pi to 2 pi passes over the top: from (120, 1250)
    // through (540, 830) to (960, 1250).
    cairo_arc(cr, kW / 2, 1250, 420, M_PI, 2 * M_PI);
    Stroke(cr, Hex(0x3A8A3A), 34);
    // Seventeen roses give both feet of the arch one, with 11.25 degrees between them. The centre
    // and the radius of 420 repeat those of the arc and must change with it.
    for (int i = 0; i <= 16; ++i) {
        double a = M_PI + i * M_PI / 16;
        Circle(cr, kW / 2 + std::cos(a) * 420, 1250 + std::sin(a) * 420, 26);
        Fill(cr, Hex(i % 2 ? 0xFF6A9A : 0xFFB8D2));
    }
}

void Beach(cairo_t* cr) {
    Rng r("bs_beach");
    Sky(cr, 0xFFB88A, 0xFFE8C8);
    Circle(cr, 760, 900, 170);
    FillRadial(cr, 760, 900, 20, 170, {{0, Hex(0xFFF6C8)}, {1, Hex(0xFFC860)}});
    // Drawn after the sun, whose disc reaches down to 1070, so the sea hides its lower 110 units
    // and it looks half set.
    cairo_rectangle(cr, 0, 960, kW, 420);
    FillLinear(cr, 0, 960, 0, 1380, {{0, Hex(0x3AA8D8)}, {1, Hex(0x8AD8F0)}});
    for (int i = 0; i < 14; ++i) {
        double y = 1000 + i * 28;
        cairo_move_to(cr, r.Uniform(0, 400), y);
        // The random number is a length, not an end position, because the line is relative to the
        // point just set.
        cairo_rel_line_to(cr, r.Uniform(120, 420), 0);
        Stroke(cr, Hex(0xFFFFFF, 0.45), 5);
    }
    SmoothOpen(cr, {{0, 1380}, {400, 1340}, {800, 1400}, {1080, 1360}});
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    FillLinear(cr, 0, 1340, 0, kH, {{0, Hex(0xFFE6B0)}, {1, Hex(0xF0C888)}});
    // A palm.
    cairo_move_to(cr, 120, kH);
    cairo_curve_to(cr, 140, 1500, 200, 1000, 250, 760);
    Stroke(cr, Hex(0x8A5A2A), 36);
    for (int k = 0; k < 6; ++k) {
        // Six leaves fan out from -18 degrees in steps of about 33. The first ends near x 554 and
        // the last near -14, just past the left edge. The first control point lies 120 above the
        // crown for all of them, so leaves rise before they droop.
        double a = -M_PI * 0.1 + k * M_PI / 5.5;
        cairo_move_to(cr, 250, 760);
        cairo_curve_to(cr, 250 + std::cos(a) * 140, 760 - 120, 250 + std::cos(a) * 260,
                       760 + std::sin(a) * 80, 250 + std::cos(a) * 320, 800 + std::sin(a) * 140);
        Stroke(cr, Hex(0x3A9A4A), 26);
    }
    for (int i = 0; i < 8; ++i) {
        Star(cr, r.Uniform(300, 1000), r.Uniform(1500, 1850), 18, 8, 5, r.Uniform(0, 1));
        Fill(cr, Hex(0xFF9A6A));
    }
}

void City(cairo_t* cr) {
    Rng r("bs_city");
    Sky(cr, 0x1A1A4A, 0x6A3A8A);
    for (int i = 0; i < 80; ++i) {
        Circle(cr, r.Uniform(0, kW), r.Uniform(0, 900), r.Uniform(1.5, 4));
        Fill(cr, Hex(0xFFFFFF, r.Uniform(0.4, 0.9)));
    }
    Circle(cr, 830, 300, 90);
    Fill(cr, Hex(0xFFF4D8));
    double x = 0;
    // Buildings are laid from left to right until the canvas is full; the last may run past the
    // right edge. Each pass advances x by at least 96, so the loop ends.
    while (x < kW) {
        double w = r.Uniform(90, 190), h = r.Uniform(500, 1000);
        // The extra 300 carries the wall down to the canvas bottom, where the street painted later
        // covers it. A height of 500 puts the roof at 1120, a height of 1000 at 620.
        cairo_rectangle(cr, x, kH - h - 300, w, h + 300);
        Fill(cr, Hex(r.Int(0, 2) ? 0x2A2050 : 0x34285E));
        // Window rows begin 40 below the roof, and columns stop so that a 20 wide window keeps at
        // least 10 from the right wall. Windows skipped at random stay dark.
        for (double wy = kH - h - 260; wy < kH - 320; wy += 60)
            for (double wx = x + 16; wx < x + w - 30; wx += 40)
                if (r.Int(0, 3)) {
                    cairo_rectangle(cr, wx, wy, 20, 30);
                    Fill(cr, Hex(r.Int(0, 2) ? 0xFFD88A : 0xFF9AD8, 0.85));
                }
        x += w + r.Uniform(6, 20);
    }
    cairo_rectangle(cr, 0, kH - 300, kW, 300);
    FillLinear(cr, 0, kH - 300, 0, kH, {{0, Hex(0x4A3A6A)}, {1, Hex(0x2A2040)}});
    Bokeh(cr, r, 25, Hex(0xFF8AD8));
}

void Castle(cairo_t* cr) {
    Rng r("bs_castle");
    Sky(cr, 0xC8A8FF, 0xFFE0F0);
    Cloud(cr, 180, 380, 90, Hex(0xFFFFFF, 0.8));
    Cloud(cr, 900, 240, 120, Hex(0xFFFFFF, 0.8));
    // Towers run down to the canvas bottom and rely on the wall and lawn drawn later to hide their
    // feet. The roof overhangs by 20 on each side and rises 1.3 times the width: the middle tower,
    // 220 wide with its top at 560, peaks at 274.
    auto tower = [&](double cx, double w, double top) {
        cairo_rectangle(cr, cx - w / 2, top, w, kH - top);
        FillLinear(cr, cx - w / 2, 0, cx + w / 2, 0, {{0, Hex(0xFFF0FA)}, {1, Hex(0xE8C8E8)}});
        Polygon(cr, {{cx - w / 2 - 20, top}, {cx + w / 2 + 20, top}, {cx, top - w * 1.3}});
        Fill(cr, Hex(0xA070D0));
        RoundRect(cr, cx - 18, top + 80, 36, 70, 18);
        Fill(cr, Hex(0x7A5AA8));
    };
    tower(200, 150, 700);
    tower(880, 150, 760);
    tower(540, 220, 560);
    cairo_rectangle(cr, 150, 1000, 780, kH - 1000);
    FillLinear(cr, 0, 1000, 0, kH, {{0, Hex(0xFFF4FA)}, {1, Hex(0xE0C0E0)}});
    cairo_new_sub_path(cr);
    // The arc ends at the right side of the gate, (660, 1250), so the lines go down that side
    // first, along the ground and back up by closing the path. The foot at 1400 meets the lawn.
    cairo_arc(cr, 540, 1250, 120, M_PI, 2 * M_PI);
    cairo_line_to(cr, 660, 1400);
    cairo_line_to(cr, 420, 1400);
    cairo_close_path(cr);
    Fill(cr, Hex(0x7A5AA8));
    cairo_rectangle(cr, 0, 1400, kW, kH - 1400);
    FillLinear(cr, 0, 1400, 0, kH, {{0, Hex(0x9AD88A)}, {1, Hex(0x5AB85A)}});
    for (int i = 0; i < 30; ++i) {
        Sparkle(cr, r.Uniform(0, kW), r.Uniform(100, 1300), r.Uniform(8, 20));
        Fill(cr, Hex(0xFFFFFF, 0.8));
    }
}

// The dress-up room behind the avatar: soft wall, mirror light, floor.
void Room(cairo_t* cr) {
    Rng r("bs_room");
    cairo_rectangle(cr, 0, 0, kW, kH);
    FillLinear(cr, 0, 0, 0, kH, {{0, Hex(0xFFE8F2)}, {1, Hex(0xF6D0E4)}});
    for (int i = 0; i < 9; ++i) {
        cairo_rectangle(cr, i * 130, 0, 60, 1400);
        Fill(cr, Hex(0xFFFFFF, 0.25));
    }
    Ellipse(cr, kW / 2, 700, 430, 560);
    // Both stops are white and only the alpha falls, so the light fades without tinting the wall.
    FillRadial(cr, kW / 2, 700, 40, 560, {{0, Hex(0xFFFFFF, 0.8)}, {1, Hex(0xFFFFFF, 0)}});
    cairo_rectangle(cr, 0, 1400, kW, kH - 1400);
    FillLinear(cr, 0, 1400, 0, kH, {{0, Hex(0xE8B8D0)}, {1, Hex(0xC890B0)}});
    Ellipse(cr, kW / 2, 1450, 380, 60);
    Fill(cr, Hex(0xFFFFFF, 0.35));
    for (int i = 0; i < 24; ++i) {
        Sparkle(cr, r.Uniform(0, kW), r.Uniform(60, 1300), r.Uniform(6, 16));
        Fill(cr, Hex(0xFFFFFF, 0.7));
    }
}

// The level map: a winding road up a tall pastel land.
void MapBg(cairo_t* cr, double h) {
    // The height comes from the caller, and everything below spreads over it or steps from its
    // bottom edge.
    Rng r("bs_map");
    cairo_rectangle(cr, 0, 0, kW, h);
    FillLinear(
        cr, 0, 0, 0, h,
        {{0, Hex(0xB8A8FF)}, {0.35, Hex(0xFFC8E0)}, {0.7, Hex(0xB8F0D0)}, {1, Hex(0x9AE0B0)}});
    for (int i = 0; i < 22; ++i)
        Cloud(cr, r.Uniform(0, kW), r.Uniform(0, h), r.Uniform(50, 110), Hex(0xFFFFFF, 0.55));
    for (int i = 0; i < 60; ++i) {
        Sparkle(cr, r.Uniform(0, kW), r.Uniform(0, h), r.Uniform(6, 16));
        Fill(cr, Hex(0xFFFFFF, 0.7));
    }
    // Hills along the way.
    for (int i = 0; i < 12; ++i) {
        // Hills climb from the bottom in twelve equal steps, on alternating sides. With h at 4200
        // the step is 350: the first lies at 4160 on the right, the last at 310 on the left.
        double y = h - i * (h / 12) - 40;
        Ellipse(cr, i % 2 ? 120 : kW - 120, y, 260, 120);
        Fill(cr, Hex(i % 2 ? 0x8AD8A0 : 0xF0B8D8, 0.6));
    }
}

void GiftBox(cairo_t* cr) {
    // Must match the 240 by 240 size given to the gift box job in BattleStoryJobs.
    const double s = 240;
    Ellipse(cr, s / 2, s - 18, 90, 14);
    Fill(cr, Hex(0x000000, 0.18));
    RoundRect(cr, 36, 100, 168, 120, 16);
    FillLinear(cr, 0, 100, 0, 220, {{0, Hex(0xFF7AA8)}, {1, Hex(0xE0407A)}});
    RoundRect(cr, 24, 72, 192, 44, 14);
    FillLinear(cr, 0, 72, 0, 116, {{0, Hex(0xFF9ABE)}, {1, Hex(0xF05A8E)}});
    cairo_rectangle(cr, 106, 72, 28, 148);
    Fill(cr, Hex(0xFFD24A));
    // The sign mirrors one bow loop around x 120. Each loop starts at the knot and closes back to
    // it, and the circle drawn afterwards covers the joint.
    for (int sd : {-1, 1}) {
        cairo_move_to(cr, 120, 72);
        cairo_curve_to(cr, 120 + sd * 20, 20, 120 + sd * 90, 24, 120 + sd * 60, 70);
        cairo_close_path(cr);
        FillStroke(cr, Hex(0xFFD24A), Hex(0xD0A020), 4);
    }
    Circle(cr, 120, 72, 14);
    Fill(cr, Hex(0xF0B830));
    Sparkle(cr, 40, 40, 18);
    Fill(cr, kWhite);
    Sparkle(cr, 206, 96, 12);
    Fill(cr, kWhite);
}

// A speech bubble whose tail points to the speaker's side (-1 left, 1 right).
void Bubble(cairo_t* cr, double w, double h, int side, const Rgba& fill, const Rgba& edge) {
    RoundRect(cr, 8, 14, w - 16, h - 48, 44);
    Fill(cr, Hex(0x000000, 0.12));
    double tx = side < 0 ? 70 : w - 70;
    RoundRect(cr, 8, 6, w - 16, h - 48, 44);
    // The tail begins at h - 44, two units inside the body, so the fills join. Its path stays
    // open, so the stroke draws the two slanted sides but no line across the base.
    cairo_move_to(cr, tx - side * 10, h - 44);
    cairo_line_to(cr, tx - side * 30, h - 4);
    cairo_line_to(cr, tx + side * 40, h - 44);
    FillKeep(cr, fill);
    Stroke(cr, edge, 6);
}

}  // namespace

// Builds the list of jobs only; painting happens when a job's draw function is called. Paths are
// unique per job, so a new entry needs a name of its own.
std::vector<SpriteJob> BattleStoryJobs() {
    std::vector<SpriteJob> jobs;
    const std::string bs = "Sprites/BattleStory/";
    struct Look {
        const char* name;
        void (*draw)(cairo_t*);
    };
    for (Look l : {Look{"bg_stage", Stage}, Look{"bg_garden", Garden}, Look{"bg_beach", Beach},
                   Look{"bg_city", City}, Look{"bg_castle", Castle}, Look{"bg_room", Room}}) {
        // Copied out of the loop variable because the lambda lives on after this pass of the loop
        // has ended.
        auto draw = l.draw;
        jobs.push_back(Job(
            bs + "Bg/" + l.name, int(kW), int(kH), [draw](cairo_t* cr) { draw(cr); }, 0.5));
    }
    // Sets both the sprite height and the height passed to MapBg, so the two cannot drift apart.
    const double mapH = 4200;
    jobs.push_back(Job(
        bs + "Map/map_bg", int(kW), int(mapH), [mapH](cairo_t* cr) { MapBg(cr, mapH); }, 0.5));

    // Map buttons: passed (green), current (pink, glowing), locked (grey with a lock).
    struct Lv {
        const char* name;
        uint32_t c;
        bool glow, lock;
    };
    for (Lv l : {Lv{"bt_level_passed", 0x5CC88A, false, false},
                 Lv{"bt_level_current", 0xF27BA6, true, false},
                 Lv{"bt_level_locked", 0xB4B4C4, false, true}}) {
        Rgba c = Hex(l.c);
        bool glow = l.glow, lock = l.lock;
        jobs.push_back(Job(bs + "Map/" + l.name, 220, 220, [c, glow, lock](cairo_t* cr) {
            // The glow goes first. The disc of radius 82 then covers its strong centre, and only
            // the fading ring out to 108 shows, just inside the 220 canvas.
            if (glow) {
                Circle(cr, 110, 110, 108);
                FillRadial(cr, 110, 110, 60, 108, {{0, Hex(0xFFF6A0, 0.9)}, {1, Hex(0xFFF6A0, 0)}});
            }
            // The same disc in a darker shade, 8 units lower, shows as a thick lower edge under
            // the button.
            Circle(cr, 110, 118, 82);
            Fill(cr, Darker(c, 0.7));
            Circle(cr, 110, 110, 82);
            FillRadial(cr, 96, 86, 10, 90, {{0, Lighter(c, 0.45)}, {1, c}});
            Circle(cr, 110, 110, 82);
            Stroke(cr, kWhite, 8);
            Ellipse(cr, 92, 78, 34, 16);
            Fill(cr, Hex(0xFFFFFF, 0.45));
            if (lock) {  // a small padlock badge, clear of the level number
                Circle(cr, 168, 168, 36);
                FillStroke(cr, Hex(0x6A6A7A), kWhite, 5);
                cairo_new_sub_path(cr);
                cairo_arc(cr, 168, 160, 11, M_PI, 2 * M_PI);
                Stroke(cr, kWhite, 5);
                // The lock body starts at 159, one unit above the ends of the shackle at 160, so
                // no gap shows between them.
                RoundRect(cr, 153, 159, 30, 24, 5);
                Fill(cr, kWhite);
            }
        }));
    }
    for (int on = 0; on < 2; ++on) {
        jobs.push_back(
            Job(bs + "Map/" + (on ? "star_won" : "star_not_won"), 120, 120, [on](cairo_t* cr) {
                Star(cr, 60, 64, 54, 26, 5);
                Fill(cr, on ? Hex(0xC08A20) : Hex(0x7A7A8A));
                Star(cr, 60, 60, 54, 26, 5);
                if (on)
                    FillLinear(cr, 0, 6, 0, 114, {{0, Hex(0xFFF2A0)}, {1, Hex(0xFFC230)}}, true);
                else
                    FillLinear(cr, 0, 6, 0, 114, {{0, Hex(0xE8E8F0)}, {1, Hex(0xB8B8C8)}}, true);
                Star(cr, 60, 60, 54, 26, 5);
                Stroke(cr, kWhite, 5);
            }));
    }
    jobs.push_back(Job(bs + "Map/road_dot", 48, 48, [](cairo_t* cr) {
        Circle(cr, 24, 24, 18);
        FillStroke(cr, Hex(0xFFFFFF, 0.9), Hex(0xF2A8C4), 4);
    }));

    // Chat.
    jobs.push_back(Sliced(bs + "Chat/bubble_rival", 400, 300, 110, [](cairo_t* cr) {
        Bubble(cr, 400, 300, -1, Hex(0xFFFFFF), Hex(0xC88AE8));
    }));
    jobs.push_back(Sliced(bs + "Chat/bubble_me", 400, 300, 110, [](cairo_t* cr) {
        Bubble(cr, 400, 300, 1, Hex(0xFFF0F6), Hex(0xF27BA6));
    }));
    jobs.push_back(Sliced(bs + "Chat/intro_card", 400, 300, 100, [](cairo_t* cr) {
        RoundRect(cr, 8, 14, 384, 278, 50);
        Fill(cr, Hex(0x000000, 0.15));
        RoundRect(cr, 8, 6, 384, 278, 50);
        // The last argument keeps the path, so the stroke that follows outlines the same card.
        FillLinear(cr, 0, 6, 0, 284, {{0, Hex(0xFFFFFF)}, {1, Hex(0xF6ECFF)}}, true);
        Stroke(cr, Hex(0xA47AF0), 6);
        RoundRect(cr, 22, 20, 356, 250, 38);
        Stroke(cr, Hex(0xFFFFFF, 0.8), 3);
    }));
    for (int me = 0; me < 2; ++me) {
        Rgba c = Hex(me ? 0xF27BA6 : 0xA47AF0);
        jobs.push_back(
            Job(bs + "Chat/" + (me ? "portrait_me" : "portrait_rival"), 320, 320, [c](cairo_t* cr) {
                Circle(cr, 160, 166, 152);
                Fill(cr, Darker(c, 0.7));
                Circle(cr, 160, 160, 152);
                FillRadial(cr, 140, 120, 20, 160, {{0, Lighter(c, 0.7)}, {1, Lighter(c, 0.2)}});
                Circle(cr, 160, 160, 146);
                Stroke(cr, kWhite, 10);
            }));
        // The border of 44 is the corner radius of 40 plus the inset of 4, so the round ends fall
        // wholly inside it.
        jobs.push_back(
            Sliced(bs + "Chat/" + (me ? "plate_me" : "plate_rival"), 240, 96, 44, [c](cairo_t* cr) {
                RoundRect(cr, 4, 8, 232, 84, 40);
                Fill(cr, Darker(c, 0.7));
                RoundRect(cr, 4, 4, 232, 82, 40);
                FillLinear(cr, 0, 4, 0, 86, {{0, Lighter(c, 0.3)}, {1, c}}, true);
                Stroke(cr, kWhite, 4);
            }));
    }

    jobs.push_back(Job("Sprites/UI/Box/gift_box", 240, 240, [](cairo_t* cr) { GiftBox(cr); }));
    return jobs;
}

}  // namespace artgen
