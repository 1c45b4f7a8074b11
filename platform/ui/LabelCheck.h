#pragma once
// Whether a player can read a label: its letters against what is drawn
// behind them (the frame drawn with and without the label, compared pixel by
// pixel under its glyphs), and whether its rect holds the whole text (no line
// dropped, no word broken, nothing spilling past the rect). Screen tests and
// the scenario runner's `labels` command use it.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace eng {

class Text;

struct LabelProblem {
    std::string path;
    std::string text;
    std::string why;      // "contrast" or how the text does not fit
    float contrast = 0;   // for "contrast": the ratio found
    Color ink, backdrop;  // for "contrast": the label's colour and the median colour behind it
};

class LabelCheck {
  public:
    // Text readable against its backdrop at this ratio or more.
    static constexpr float kMinContrast = 4.5f;

    // The contrast ratio of two opaque colours (1 to 21).
    static float Ratio(Color a, Color b);
    // The ratio under the label's glyphs (a low percentile over its pixels,
    // so a small dark corner of a light backdrop counts); 0 when none of it
    // shows (hidden, covered, clipped away).
    static float Contrast(Text* text, Color* ink = nullptr, Color* backdrop = nullptr);
    // "" when the text fits its rect, else what is wrong; laid out at its
    // on-screen scale, or at `scale` pixels per layout unit when given.
    static std::string Fit(Text* text, float scale = 0);
    // Every shown, non-empty label under root (root included).
    static std::vector<Text*> Labels(GameObject* root);
    // Both checks over Labels(root); the problems, in tree order.
    static std::vector<LabelProblem> CheckAll(GameObject* root);
};

}  // namespace eng
