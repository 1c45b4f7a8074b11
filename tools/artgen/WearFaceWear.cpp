// What the face wears: masks, eyebands and glasses.
#include <cmath>

#include "tools/artgen/Wear.h"

namespace artgen::wear {
using namespace geo;

// ---------------------------------------------------------------- masks ---
void DrawMask(cairo_t* cr, const Look& k, int style) {
    const auto& a = k.accent;
    // A mask over both eyes with holes for them; `wing` lifts its outer corners.
    auto eyeMask = [&](double wing, double holeW, double holeH, const Rgba& top, const Rgba& bottom,
                       const Rgba& line) {
        // The mirrored halves go into one path before the fill. Each starts and ends on the centre
        // line, at y 436 - wing * 0.1 and at y 479, so they meet there without a gap. With wing 20
        // the outer corner sits at y 400 and 96 out from the eye; with wing -10 it drops to y 430
        // and 90 out.
        for (int side : {-1, 1}) {
            double x = EyeX(side);
            cairo_new_sub_path(cr);
            cairo_move_to(cr, kCX, 436 - wing * 0.1);
            cairo_curve_to(cr, x - side * 24, 390 - wing * 0.2, x + side * (64 + wing * 0.2),
                           396 - wing * 0.2, x + side * (92 + wing * 0.2), 420 - wing);
            cairo_curve_to(cr, x + side * 78, 500, x + side * 10, 522, kCX, 479);
            cairo_close_path(cr);
            // The eye hole belongs to the same path as the mask half around it. A point inside it
            // is enclosed by two outlines, an even count, so the even-odd rule leaves it
            // unpainted.
            Ellipse(cr, x, 464, holeW, holeH);
        }
        // Must be set before the fill. Under the winding rule the holes could be painted over,
        // depending on the direction in which each outline runs.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        FillLinear(cr, 0, 390, 0, 522, {{0, top}, {1, bottom}}, true);
        // The fill rule stays on the context after the fill, and no Saved guards it here, so it is
        // put back to winding before other shapes are drawn.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // Strokes the whole path that the fill left in place, so the rims of the eye holes get the
        // line as well as the outer edge.
        Stroke(cr, line, 4);
    };
    auto lowerMask = [&](const Rgba& c) {
        cairo_new_sub_path(cr);
        // The upper edge runs from y 520 at the sides to about y 505 in the middle: a curve with
        // both controls at 500 goes three quarters of the way towards them. Details that the
        // styles add on top are placed against this outline, so moving it means checking them too.
        cairo_move_to(cr, kCX - 176, 520);
        cairo_curve_to(cr, kCX - 80, 500, kCX + 80, 500, kCX + 176, 520);
        cairo_curve_to(cr, kCX + 170, 600, kCX + 100, 660, kCX, 664);
        cairo_curve_to(cr, kCX - 100, 660, kCX - 170, 600, kCX - 176, 520);
        cairo_close_path(cr);
        FillLinear(cr, 0, 500, 0, 664, {{0, c}, {1, Darker(c, 0.88)}}, true);
        Stroke(cr, LineOf(c), 4);
        // Ear loops, from just inside the upper corners up to y 446. They come after the fill and
        // outline so that their lower ends lie on top of the mask.
        for (int side : {-1, 1}) {
            cairo_move_to(cr, kCX + side * 174, 530);
            cairo_curve_to(cr, kCX + side * 200, 500, kCX + side * 214, 470, kCX + side * 212, 446);
        }
        Stroke(cr, Darker(c, 0.8), 4);
    };
    // Styles draw their base shape first and the details over it, so the order of calls within a
    // case matters. A number without a case of its own, such as 8, gets the veil in default.
    switch (style) {
        case 0:
            lowerMask(kWhite);
            // Three pleats whose ends lie at y 560, 586 and 612. They gather in one path and share
            // the Stroke after the loop.
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, kCX - 150, 560 + i * 26);
                cairo_curve_to(cr, kCX - 50, 550 + i * 26, kCX + 50, 550 + i * 26, kCX + 150,
                               560 + i * 26);
            }
            Stroke(cr, Hex(0xC8CCD8), 3);
            break;
        case 1:
            lowerMask(Hex(0x2E2A36));
            cairo_move_to(cr, kCX - 26, 590);
            // The second curve carries on from the end of the first at (kCX, 594), with no move
            // between them, which makes the mouth one unbroken line with a peak in the middle.
            cairo_curve_to(cr, kCX - 22, 604, kCX - 6, 604, kCX, 594);
            cairo_curve_to(cr, kCX + 6, 604, kCX + 22, 604, kCX + 26, 590);
            Stroke(cr, kWhite, 4);
            break;
        case 2: {  // fox mask worn on the side of the head
            // Taken before the translate and rotate, as nothing else in this case undoes them. The
            // braces of the case bound its lifetime.
            Saved keep(cr);
            // Translate comes before rotate, so the mask turns about its own middle and the points
            // below are offsets from it. In the other order the tilt would also swing its position
            // around the canvas origin. 0.45 radians is about 26 degrees, clockwise with y
            // pointing down.
            cairo_translate(cr, kCX + 190, 250);
            cairo_rotate(cr, 0.45);
            cairo_new_sub_path(cr);
            cairo_move_to(cr, -70, -40);
            cairo_line_to(cr, -60, -110);
            cairo_line_to(cr, -20, -60);
            cairo_line_to(cr, 20, -60);
            cairo_line_to(cr, 60, -110);
            cairo_line_to(cr, 70, -40);
            cairo_curve_to(cr, 76, 20, 30, 80, 0, 100);
            cairo_curve_to(cr, -30, 80, -76, 20, -70, -40);
            cairo_close_path(cr);
            FillStroke(cr, kWhite, Hex(0x9A8A9A), 4);
            for (int side : {-1, 1}) {
                // The .0 makes the product a double, because brace initialisation refuses to
                // narrow a non-constant int. Plain call arguments, such as those of Ellipse,
                // convert without it.
                Polygon(cr, {{side * 50.0, -30}, {side * 20.0, -10}, {side * 44.0, -2}});
                Fill(cr, Hex(0xE03040));
                Polygon(cr, {{side * 56.0, -90}, {side * 28.0, -62}, {side * 50.0, -56}});
                Fill(cr, Hex(0xF07890));
            }
            Ellipse(cr, 0, 84, 10, 8);
            Fill(cr, Hex(0x2E2A36));
            break;
        }
        case 3:  // masquerade
            // The positive wing sweeps the outer corners up; style 11 passes a negative one to let
            // them droop.
            eyeMask(20, 42, 30, a[2], Darker(a[2], 0.7), kGold);
            break;
        case 4: {  // bandana
            lowerMask(a[0]);
            Rng r("bandana");
            for (int i = 0; i < 12; ++i) {
                Circle(cr, kCX + r.Uniform(-140, 140), r.Uniform(530, 640), 6);
                Fill(cr, WithAlpha(kWhite, 0.9));
            }
            break;
        }
        case 5: {  // brass respirator
            lowerMask(Hex(0x4A4650));
            for (int side : {-1, 1}) {
                Circle(cr, kCX + side * 86, 596, 34);
                FillStroke(cr, k.accent[0], LineOf(k.accent[0]), 4);
                // Grille bars at y 584, 596 and 608, centred on the disc at 596. Their ends are a
                // plain -20 and +20, not scaled by side, since a level bar mirrors onto itself.
                for (int i = 0; i < 3; ++i) {
                    cairo_move_to(cr, kCX + side * 86 - 20, 584 + i * 12);
                    cairo_line_to(cr, kCX + side * 86 + 20, 584 + i * 12);
                }
                Stroke(cr, LineOf(k.accent[0]), 3);
            }
            break;
        }
        case 6: {  // oni half mask on the side
            Saved keep(cr);
            cairo_translate(cr, kCX - 200, 240);
            // The opposite sign to the fox mask's tilt: this one hangs on the other side of the
            // head and leans outwards the other way, by about 23 degrees.
            cairo_rotate(cr, -0.4);
            Ellipse(cr, 0, 0, 70, 86);
            FillStroke(cr, Hex(0xE03A3A), Hex(0x7A1A1A), 4);
            for (int side : {-1, 1}) {
                Polygon(cr, {{side * 30.0, -70}, {side * 52.0, -130}, {side * 56.0, -60}});
                FillStroke(cr, Hex(0xFFF4D8), Hex(0xA08050), 3);
                Ellipse(cr, side * 26, -10, 16, 10);
                Fill(cr, Hex(0xFFE04A));
            }
            cairo_move_to(cr, -30, 40);
            cairo_line_to(cr, 30, 40);
            Stroke(cr, Hex(0x7A1A1A), 5);
            break;
        }
        case 7:
            lowerMask(Hex(0xFFC4DA));
            Heart(cr, kCX, 590, 48);
            Fill(cr, Hex(0xFF6FA6));
            break;
        case 9:  // cat mask over nose and mouth
            lowerMask(Hex(0xE8E4EE));
            // The lower tip of the nose, (kCX, 574), is also the point where both mouth curves
            // begin, so the two have to move together.
            Polygon(cr, {{kCX - 12, 560}, {kCX + 12, 560}, {kCX, 574}});
            Fill(cr, Hex(0xF07A9A));
            cairo_move_to(cr, kCX, 574);
            cairo_curve_to(cr, kCX - 4, 590, kCX - 18, 592, kCX - 24, 582);
            // Goes back to the nose tip. Without this move the right curve would start where the
            // left one ended, at (kCX - 24, 582).
            cairo_move_to(cr, kCX, 574);
            cairo_curve_to(cr, kCX + 4, 590, kCX + 18, 592, kCX + 24, 582);
            // Whiskers fan out because the outer ends are spaced 18 apart and the inner ones 12:
            // the top one rises by 10, the middle one by 4, and the lowest falls by 2. They join
            // the mouth's path and are stroked with it.
            for (int side : {-1, 1})
                for (int i = 0; i < 3; ++i) {
                    cairo_move_to(cr, kCX + side * 50, 570 + i * 12);
                    cairo_line_to(cr, kCX + side * 120, 560 + i * 18);
                }
            Stroke(cr, Hex(0x6A5A7A), 3);
            break;
        case 10: {  // ninja wrap with its knot tails
            lowerMask(Hex(0x2E3A5A));
            cairo_move_to(cr, kCX - 170, 540);
            cairo_curve_to(cr, kCX - 60, 528, kCX + 60, 528, kCX + 170, 540);
            Stroke(cr, Hex(0x4A5A80), 5);
            // Both tails leave the same knot point. The factors of i grow along the curve, 30, 40,
            // then 50, so the tails part gradually and end at y 620 and 670.
            for (int i = 0; i < 2; ++i) {
                cairo_move_to(cr, kCX + 200, 520);
                cairo_curve_to(cr, kCX + 250, 540 + i * 30, kCX + 270, 590 + i * 40,
                               kCX + 300, 620 + i * 50);
            }
            Stroke(cr, Hex(0x2E3A5A), 14);
            break;
        }
        case 11:  // a gold domino mask with stars at its corners
            eyeMask(-10, 40, 28, Hex(0xFFE07A), Hex(0xE0A030), kGoldLine);
            for (int side : {-1, 1}) {
                // Follows the corner that eyeMask works out for wing -10, which is 90 out from the
                // eye at y 430. A change of wing needs a matching change here. The star is drawn
                // after the mask so that it covers the corner's outline.
                Star(cr, EyeX(side) + side * 86, 426, 16, 7, 5);
                FillStroke(cr, Hex(0xFFF4B0), kGoldLine, 2.5);
            }
            break;
        default: {  // ember veil
            cairo_new_sub_path(cr);
            cairo_move_to(cr, kCX - 190, 510);
            cairo_curve_to(cr, kCX - 80, 496, kCX + 80, 496, kCX + 190, 510);
            cairo_line_to(cr, kCX + 150, 700);
            cairo_curve_to(cr, kCX + 50, 730, kCX - 50, 730, kCX - 150, 700);
            cairo_close_path(cr);
            // Both stops are translucent, and the lower one more so (0.7 against 0.85), so what
            // was drawn beneath shows through more towards the hem.
            FillLinear(cr, 0, 500, 0, 720, {{0, Hex(0x2C2630, 0.85)}, {1, Hex(0x8A2A30, 0.7)}},
                       true);
            Stroke(cr, k.accent[0], 4);
            Rng r("veil");
            for (int i = 0; i < 10; ++i) {
                // The veil narrows to 150 either side of the centre at y 700, the lowest an ember
                // can be, so the centres of the embers stay within it.
                Circle(cr, kCX + r.Uniform(-150, 150), r.Uniform(560, 700), r.Uniform(2, 5));
                Fill(cr, Hex(0xFFB84A, 0.9));
            }
            break;
        }
    }
}

// -------------------------------------------------------------- eyebands ---
void DrawEyeband(cairo_t* cr, const Look& k, int style) {
    const auto& a = k.accent;
    // A band across the head, its ends at y, h tall, arched up by lift.
    auto headBand = [&](double halfW, double y, double h, double lift, const Rgba& c) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, kCX - halfW, y);
        // lift moves just the control points, so the middle rises by three quarters of it. For
        // headBand(232, 300, 52, 30, ...) the middle of the upper edge is at y 277.5 while its
        // ends stay at 300.
        cairo_curve_to(cr, kCX - 100, y - lift, kCX + 100, y - lift, kCX + halfW, y);
        cairo_line_to(cr, kCX + halfW, y + h);
        // The lower edge runs back from right to left, so the outline does not cross itself. It
        // uses the same lift as the upper edge, which keeps the band h tall along its whole
        // length.
        cairo_curve_to(cr, kCX + 100, y + h - lift, kCX - 100, y + h - lift, kCX - halfW, y + h);
        cairo_close_path(cr);
        FillStroke(cr, c, LineOf(c), 4);
    };
    auto strap = [&](int side, const Rgba& c, double w) {
        double x = EyeX(side);
        // side names the covered eye. The strap comes down from the opposite side of the head to
        // that eye, then a second piece runs from the eye to the near side. Both inner ends stop
        // where the patch will be, so the strap has to be drawn before the patch.
        cairo_move_to(cr, kCX - side * 210, 330);
        cairo_curve_to(cr, kCX, 340, x - side * 40, 400, x, 440);
        cairo_move_to(cr, x + side * 40, 470);
        cairo_line_to(cr, kCX + side * 214, 500);
        Stroke(cr, c, w);
    };
    switch (style) {
        case 0:
            // The side given to strap has to match the EyeX of the patch, or the strap leads to
            // the bare eye.
            strap(-1, kWhite, 8);
            Ellipse(cr, EyeX(-1), 466, 58, 50);
            FillStroke(cr, kWhite, Hex(0xB8BCC8), 4);
            cairo_move_to(cr, EyeX(-1) - 24, 466);
            cairo_line_to(cr, EyeX(-1) + 24, 466);
            cairo_move_to(cr, EyeX(-1), 442);
            cairo_line_to(cr, EyeX(-1), 490);
            Stroke(cr, Hex(0xF0A0B0), 6);
            break;
        case 1:
            strap(1, a[0], 7);
            Heart(cr, EyeX(1), 462, 116);
            FillStroke(cr, a[0], LineOf(a[0]), 4);
            break;
        case 2:
            strap(-1, Hex(0x2E2A36), 5);
            Ellipse(cr, EyeX(-1), 466, 54, 46);
            FillStroke(cr, Hex(0x2E2A36), Hex(0x111018), 3);
            break;
        case 3:
            // Not a headBand shape: the lower edge is a little narrower (218 against 222 either
            // side), and the fill is a gradient.
            cairo_new_sub_path(cr);
            cairo_move_to(cr, kCX - 222, 420);
            cairo_curve_to(cr, kCX - 80, 410, kCX + 80, 410, kCX + 222, 420);
            cairo_line_to(cr, kCX + 218, 506);
            cairo_curve_to(cr, kCX + 80, 496, kCX - 80, 496, kCX - 218, 506);
            cairo_close_path(cr);
            FillLinear(cr, 0, 410, 0, 506, {{0, a[2]}, {1, Darker(a[2], 0.8)}}, true);
            Stroke(cr, LineOf(a[2]), 4);
            Bow(cr, kCX + 222, 456, 0.55, a[2]);
            break;
        case 4:
            headBand(232, 300, 52, 30, a[1]);
            Star(cr, kCX, 312, 16, 7, 5);
            Fill(cr, kWhite);
            break;
        case 5:
            cairo_new_sub_path(cr);
            // The same outline headBand(234, 312, 40, 28, kWhite) would trace; what differs is the
            // pale grey line, 3.5 wide, in place of LineOf(c) at 4.
            cairo_move_to(cr, kCX - 234, 312);
            cairo_curve_to(cr, kCX - 100, 284, kCX + 100, 284, kCX + 234, 312);
            cairo_line_to(cr, kCX + 234, 352);
            cairo_curve_to(cr, kCX + 100, 324, kCX - 100, 324, kCX - 234, 352);
            cairo_close_path(cr);
            FillStroke(cr, kWhite, Hex(0xB8BCC8), 3.5);
            Circle(cr, kCX, 318, 18);
            Fill(cr, Hex(0xE03040));
            for (int i = 0; i < 2; ++i) {
                cairo_move_to(cr, kCX + 234, 330);
                cairo_curve_to(cr, kCX + 270, 340 + i * 30, kCX + 280, 380 + i * 40,
                               kCX + 300 - i * 10, 420 + i * 50);
            }
            Stroke(cr, kWhite, 14);
            break;
        case 6: {
            Saved keep(cr);
            cairo_translate(cr, kCX, 320);
            // Turns about the middle of the strip, about 10 degrees anticlockwise, which lifts its
            // right end by roughly 43.
            cairo_rotate(cr, -0.18);
            RoundRect(cr, -240, -20, 480, 40, 14);
            FillStroke(cr, Hex(0xF8F2EA), Hex(0xC0B4A4), 3);
            // Nine slanted weave lines from x -200 to 200. They span y -18 to 18, just short of
            // the strip's edges at -20 and 20.
            for (int i = 0; i < 9; ++i) {
                cairo_move_to(cr, -200 + i * 50, -18);
                cairo_line_to(cr, -210 + i * 50, 18);
            }
            Stroke(cr, Hex(0xDDD2C4), 2.5);
            break;
        }
        case 7:
            // Sits at y 250 to 350, above the eyes, so the face stays uncovered; the two arcs
            // drawn on it are closed lids.
            RoundRect(cr, kCX - 170, 250, 340, 100, 46);
            FillStroke(cr, a[3], LineOf(a[3]), 4);
            for (int side : {-1, 1}) {
                cairo_move_to(cr, kCX + side * 90 - 30, 300);
                cairo_curve_to(cr, kCX + side * 90 - 10, 320, kCX + side * 90 + 10, 320,
                               kCX + side * 90 + 30, 300);
                Stroke(cr, LineOf(a[3]), 5);
            }
            break;
        case 8:
            cairo_rectangle(cr, kCX - 220, 420, 440, 80);
            Fill(cr, Hex(0x1E1A24, 0.55));
            // Scalloped edging: 22 dots a side, from 210 left of centre to 210 right. At a spacing
            // of 20 and radius 8 they leave gaps of 4. Where a dot overlaps the band the two
            // translucent fills add up, 0.8 over 0.55 giving about 0.91 opacity.
            for (int i = 0; i < 22; ++i) {
                Circle(cr, kCX - 210 + i * 20, 420, 8);
                Circle(cr, kCX - 210 + i * 20, 500, 8);
            }
            Fill(cr, Hex(0x1E1A24, 0.8));
            break;
        case 10:  // a cloth headband across the brow with a bow
            headBand(220, 360, 32, 24, a[0]);
            Bow(cr, kCX + 150, 362, 0.5, a[0]);
            break;
        case 11:  // a monocle on a chain over the right eye
            Circle(cr, EyeX(1), 466, 60);
            FillKeep(cr, Hex(0xD8ECFF, 0.2));
            Stroke(cr, kGoldLine, 9);
            // The same ring again, narrower: gold 5 wide over the darker 9 leaves a dark border of
            // 2 on both sides. Swapping the two strokes would hide the gold.
            Circle(cr, EyeX(1), 466, 60);
            Stroke(cr, kGold, 5);
            // The chain starts on the rim: 50 across and 34 down from the centre is about 60, the
            // radius.
            cairo_move_to(cr, EyeX(1) + 50, 500);
            cairo_curve_to(cr, EyeX(1) + 70, 570, EyeX(1) + 100, 620, EyeX(1) + 120, 690);
            Stroke(cr, kGold, 3);
            break;
        default:
            RoundRect(cr, kCX - 226, 414, 452, 96, 40);
            // Both y values are 0, so the colour shifts from left to right, and the end stops fall
            // exactly on the visor's sides.
            FillLinear(cr, kCX - 226, 0, kCX + 226, 0,
                       {{0, Hex(0x3AE0F0, 0.55)}, {1, Hex(0x8A5AF0, 0.55)}}, true);
            Stroke(cr, Hex(0x2A3A5A), 5);
            cairo_move_to(cr, kCX - 190, 440);
            cairo_line_to(cr, kCX - 60, 440);
            Stroke(cr, Hex(0xFFFFFF, 0.7), 5);
            break;
    }
}

// -------------------------------------------------------------- glasses ---
void DrawGlasses(cairo_t* cr, const Look& k, int style) {
    const auto& a = k.accent;
    auto temples = [&](const Rgba& c) {
        for (int side : {-1, 1}) {
            // Runs from near the lens's outer edge to the side of the head. Where the lenses are
            // drawn afterwards, their frames cover the inner ends.
            cairo_move_to(cr, EyeX(side) + side * 74, 446);
            cairo_line_to(cr, kCX + side * 214, 440);
        }
        Stroke(cr, c, 5);
    };
    auto bridge = [&](const Rgba& c) {
        cairo_move_to(cr, EyeX(-1) + 60, 450);
        cairo_curve_to(cr, kCX - 20, 436, kCX + 20, 436, EyeX(1) - 60, 450);
        Stroke(cr, c, 5);
    };
    // shape receives the eye centre and the side, and should add a path without painting it, since
    // the fill and the frame stroke here share that path. side is -1 or 1, so multiplying an x
    // offset by it mirrors a lopsided lens.
    auto lenses = [&](auto shape, const Rgba& glass, const Rgba& frame, double w) {
        for (int side : {-1, 1}) {
            shape(EyeX(side), 466.0, side);
            FillKeep(cr, glass);
            Stroke(cr, frame, w);
        }
    };
    const Rgba clear = Hex(0xD8ECFF, 0.18);
    switch (style) {
        case 0: {
            temples(Hex(0x5A4A3A));
            bridge(Hex(0x5A4A3A));
            lenses([&](double x, double y, int) { Circle(cr, x, y, 62); }, clear, Hex(0x5A4A3A), 6);
            break;
        }
        case 1:
            temples(Hex(0x2E2A36));
            bridge(Hex(0x2E2A36));
            lenses([&](double x, double y, int) { RoundRect(cr, x - 70, y - 48, 140, 96, 18); },
                   clear, Hex(0x2E2A36), 8);
            break;
        case 2:
            temples(a[0]);
            bridge(a[0]);
            lenses(
                [&](double x, double y, int s) {
                    cairo_new_sub_path(cr);
                    // x - s * 66 is the nose side and x + s * 86 the outer tip for both eyes. The
                    // tip is at y - 62, or 404, well above the inner corner at 436, which gives
                    // the upswept shape.
                    cairo_move_to(cr, x - s * 66, y - 30);
                    cairo_curve_to(cr, x - s * 20, y - 56, x + s * 50, y - 60, x + s * 86, y - 62);
                    cairo_curve_to(cr, x + s * 70, y + 30, x + s * 20, y + 50, x - s * 20, y + 46);
                    cairo_curve_to(cr, x - s * 60, y + 40, x - s * 74, y, x - s * 66, y - 30);
                    cairo_close_path(cr);
                },
                clear, a[0], 6);
            break;
        case 3:
            temples(Hex(0x1E1A24));
            bridge(Hex(0x1E1A24));
            lenses([&](double x, double y, int) { RoundRect(cr, x - 72, y - 46, 144, 92, 40); },
                   Hex(0x1E1A24, 0.88), Hex(0x111018), 6);
            // Glints go on after the lenses, whose nearly opaque glass would cover them. Their
            // offsets are not mirrored, so both lenses catch the light on the same side.
            for (int side : {-1, 1}) {
                cairo_move_to(cr, EyeX(side) - 40, 440);
                cairo_line_to(cr, EyeX(side) - 10, 440);
            }
            Stroke(cr, Hex(0xFFFFFF, 0.6), 6);
            break;
        case 4:
            temples(Hex(0xE03A7A));
            bridge(Hex(0xE03A7A));
            lenses([&](double x, double y, int) { Heart(cr, x, y - 6, 140); }, Hex(0xFF6FA6, 0.7),
                   Hex(0xB02060), 5);
            break;
        case 5:
            temples(a[1]);
            bridge(a[1]);
            lenses([&](double x, double y, int) { Star(cr, x, y, 80, 40, 5); }, Hex(0xFFE89A, 0.45),
                   LineOf(a[1]), 5);
            break;
        case 6:
            temples(Hex(0x8A5A3A));
            // Drawn without lenses, which would frame the whole outline. The glass gets a fill
            // alone, and a thick curve along its top serves as the rim, leaving the lower edge
            // bare.
            for (int side : {-1, 1}) {
                double x = EyeX(side);
                RoundRect(cr, x - 70, 426, 140, 80, 20);
                Fill(cr, clear);
                cairo_move_to(cr, x - 70, 446);
                cairo_curve_to(cr, x - 70, 424, x + 70, 424, x + 70, 446);
                Stroke(cr, Hex(0x8A5A3A), 8);
            }
            bridge(Hex(0x8A5A3A));
            break;
        case 7:
            Circle(cr, EyeX(1), 466, 60);
            FillKeep(cr, clear);
            Stroke(cr, kGold, 6);
            cairo_move_to(cr, EyeX(1) + 40, 510);
            cairo_curve_to(cr, EyeX(1) + 60, 580, EyeX(1) + 100, 620, EyeX(1) + 110, 700);
            Stroke(cr, kGoldLine, 3);
            break;
        case 8:  // goggles
            // The strap goes first so the goggles lie over it; it still shows faintly through the
            // translucent glass.
            cairo_move_to(cr, kCX - 220, 452);
            cairo_line_to(cr, kCX + 220, 452);
            Stroke(cr, Hex(0x5A3E2E), 24);
            for (int side : {-1, 1}) {
                Circle(cr, EyeX(side), 462, 70);
                FillStroke(cr, Hex(0x8ADCE8, 0.45), k.accent[0], 14);
                // Edges the thick rim: a stroke 14 wide on radius 70 reaches out to 77, and this
                // line, 3 wide on radius 78, starts at 76.5, so no gap appears between them.
                Circle(cr, EyeX(side), 462, 78);
                Stroke(cr, LineOf(k.accent[0]), 3);
            }
            break;
        case 9:  // shutter shades
            temples(a[2]);
            for (int side : {-1, 1}) {
                double x = EyeX(side);
                RoundRect(cr, x - 72, 418, 144, 92, 16);
                Stroke(cr, a[2], 7);
                // Slats at y 430 to 502 in steps of 18, each 6 wide, leave openings of 12. No
                // glass is filled in, so the eyes show between them.
                for (int i = 0; i < 5; ++i) {
                    cairo_move_to(cr, x - 70, 430 + i * 18);
                    cairo_line_to(cr, x + 70, 430 + i * 18);
                }
                Stroke(cr, a[2], 6);
            }
            bridge(a[2]);
            break;
        case 11:  // aviators: tinted teardrop lenses under a double bridge
            temples(kGoldLine);
            bridge(kGold);
            // The upper bar of the double bridge, level with the top edge of the lenses; the
            // curved lower one comes from bridge and passes the middle at about y 439.
            cairo_move_to(cr, EyeX(-1) + 56, 428);
            cairo_line_to(cr, EyeX(1) - 56, 428);
            Stroke(cr, kGold, 4);
            lenses(
                [&](double x, double y, int s) {
                    cairo_new_sub_path(cr);
                    cairo_move_to(cr, x - s * 60, y - 36);
                    // The straight top edge is at y 430. Below it the outer side bulges to the
                    // lowest part, 50 under the eye centre, and s mirrors the slant for the other
                    // eye.
                    cairo_line_to(cr, x + s * 66, y - 36);
                    cairo_curve_to(cr, x + s * 72, y + 20, x + s * 40, y + 54, x, y + 50);
                    cairo_curve_to(cr, x - s * 46, y + 46, x - s * 66, y + 4, x - s * 60, y - 36);
                    cairo_close_path(cr);
                },
                Hex(0x5A6A8A, 0.45), kGold, 5);
            break;
        case 12:  // half-rim reading glasses
            temples(Hex(0x6A4A3A));
            bridge(Hex(0x6A4A3A));
            for (int side : {-1, 1}) {
                RoundRect(cr, EyeX(side) - 66, 430, 132, 80, 26);
                FillKeep(cr, clear);
                Stroke(cr, Hex(0xB8A890), 2.5);
                // The thick brow line goes over the thin pale outline, so the rim looks heavy
                // above and light below.
                cairo_move_to(cr, EyeX(side) - 66, 452);
                cairo_curve_to(cr, EyeX(side) - 60, 430, EyeX(side) + 60, 430, EyeX(side) + 66, 452);
                Stroke(cr, Hex(0x6A4A3A), 8);
            }
            break;
        // Also taken by numbers without their own case, such as 10.
        default:  // golden round (mystery box)
            temples(kGoldLine);
            bridge(kGold);
            lenses([&](double x, double y, int) { Circle(cr, x, y, 64); }, Hex(0xFFE0A0, 0.25),
                   kGold, 8);
            // Sparkles come last so that the tinted glass and the frame do not cover them.
            for (int side : {-1, 1}) {
                Sparkle(cr, EyeX(side) + 40, 420, 16);
                Fill(cr, kWhite);
            }
            break;
    }
}

}  // namespace artgen::wear
