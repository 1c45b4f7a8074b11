#pragma once
// Labels whose text must show whole: the font shrinks until the text fits,
// on one line (a name in a small cell) or wrapped inside the label's rect (a
// player's message in a box).
namespace eng {

class Text;

// Sets the font size to the largest from `largest` down to `smallest` at which
// the label's text fits its rect's width on one line (`smallest` when none
// does) and returns it.
int ShrinkToFit(Text& label, int largest, int smallest = 8);

// The same for a wrapped label: the largest size at which every line of the
// text, wrapped at the rect's width without breaking a word, lies inside the
// rect, at its layout size, on screen and at the canvas's reference
// resolution.
int ShrinkToFitBox(Text& label, int largest, int smallest = 8);

}  // namespace eng
