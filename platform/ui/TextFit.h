#pragma once
// A label whose text must show whole on one line (a name in a small cell):
// the font shrinks until the text fits the label's width.
namespace eng {

class Text;

// Sets the font size to the largest from `largest` down to `smallest` at which
// the label's text fits its rect's width on one line (`smallest` when none
// does) and returns it.
int ShrinkToFit(Text& label, int largest, int smallest = 8);

}  // namespace eng
