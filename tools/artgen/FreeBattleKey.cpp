// The key popup's art: a treasure chest, the padlock that closes it and the
// golden key that opens it.
#include "tools/artgen/FreeBattle.h"
#include "tools/artgen/Gfx.h"

namespace artgen {
namespace {

constexpr int kChestW = 260, kChestH = 230;
constexpr int kLockW = 90, kLockH = 110;
constexpr int kKeyW = 160, kKeyH = 80;

const Rgba kGold = Hex(0xFFD45A), kGoldDeep = Hex(0xC98A1E);

void Chest(cairo_t* cr) {
    const Rgba wood = Hex(0xC7773A), woodDeep = Hex(0x8A4A1E), line = Hex(0x5E3012);
    // Body.
    RoundRect(cr, 14, 100, kChestW - 28, 118, 18);
    FillLinear(cr, 0, 100, 0, 218, {{0, wood}, {1, woodDeep}}, true);
    Stroke(cr, line, 6);
    // Lid: a rounded top over the body.
    cairo_move_to(cr, 10, 108);
    cairo_line_to(cr, 10, 70);
    cairo_curve_to(cr, 10, 20, 60, 10, kChestW / 2.0, 10);
    cairo_curve_to(cr, kChestW - 60.0, 10, kChestW - 10.0, 20, kChestW - 10.0, 70);
    cairo_line_to(cr, kChestW - 10.0, 108);
    cairo_close_path(cr);
    FillLinear(cr, 0, 10, 0, 108, {{0, Lighter(wood, 0.25)}, {1, wood}}, true);
    Stroke(cr, line, 6);
    // Wood grain on the lid.
    for (double y : {48.0, 80.0}) {
        cairo_move_to(cr, 26, y);
        cairo_line_to(cr, kChestW - 26.0, y);
        Stroke(cr, Hex(0x5E3012, 0.25), 3);
    }
    // Gold bands over lid and body, and the lip where they meet.
    for (double x : {52.0, kChestW - 52.0}) {
        RoundRect(cr, x - 14, 16, 28, 200, 6);
        FillLinear(cr, x - 14, 0, x + 14, 0, {{0, kGold}, {1, kGoldDeep}}, true);
        Stroke(cr, Darker(kGoldDeep, 0.7), 3);
    }
    RoundRect(cr, 8, 98, kChestW - 16, 22, 8);
    FillLinear(cr, 0, 98, 0, 120, {{0, kGold}, {1, kGoldDeep}}, true);
    Stroke(cr, Darker(kGoldDeep, 0.7), 3);
    // Top light on the lid.
    RoundRect(cr, 70, 22, kChestW - 140, 14, 7);
    Fill(cr, Hex(0xFFFFFF, 0.3));
}

void Padlock(cairo_t* cr) {
    // Shackle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, kLockW / 2.0, 42, 26, 3.14159, 0);
    Stroke(cr, Hex(0x8C8FA6), 12);
    // Body.
    RoundRect(cr, 6, 40, kLockW - 12, 64, 14);
    FillLinear(cr, 0, 40, 0, 104, {{0, kGold}, {1, kGoldDeep}}, true);
    Stroke(cr, Darker(kGoldDeep, 0.6), 4);
    // Keyhole.
    Circle(cr, kLockW / 2.0, 64, 9);
    Fill(cr, Hex(0x5E3012));
    Polygon(cr, {{kLockW / 2.0 - 5, 66},
                 {kLockW / 2.0 + 5, 66},
                 {kLockW / 2.0 + 7, 88},
                 {kLockW / 2.0 - 7, 88}});
    Fill(cr, Hex(0x5E3012));
    RoundRect(cr, 16, 46, kLockW - 32, 8, 4);
    Fill(cr, Hex(0xFFFFFF, 0.35));
}

void Key(cairo_t* cr) {
    const Rgba line = Darker(kGoldDeep, 0.6);
    // Shaft and teeth.
    cairo_rectangle(cr, 58, 32, 92, 16);
    cairo_rectangle(cr, 118, 48, 12, 18);
    cairo_rectangle(cr, 138, 48, 12, 24);
    FillLinear(cr, 0, 32, 0, 72, {{0, kGold}, {1, kGoldDeep}}, true);
    Stroke(cr, line, 3);
    // Bow: a ring with a heart cut-out.
    Circle(cr, 40, 40, 32);
    FillRadial(cr, 32, 30, 4, 36, {{0, Lighter(kGold, 0.4)}, {1, kGoldDeep}}, true);
    Stroke(cr, line, 4);
    Heart(cr, 40, 41, 30);
    FillStroke(cr, Hex(0xF2709E), line, 2.5);
}

}  // namespace

std::vector<SpriteJob> FreeBattleKeyJobs() {
    return {
        {"Sprites/FreeBattle/chest", kChestW, kChestH, 1, false, std::nullopt, Chest},
        {"Sprites/FreeBattle/padlock", kLockW, kLockH, 1, false, std::nullopt, Padlock},
        {"Sprites/FreeBattle/key", kKeyW, kKeyH, 1, false, std::nullopt, Key},
    };
}

}  // namespace artgen
