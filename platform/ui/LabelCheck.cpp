/*
 * Judges whether labels can be read, by comparing rendered frames and by laying the text out again
 * to see if it fits. CheckAll collects the labels under a root and runs Fit, then Contrast, on
 * each, so one label can yield two problems. Contrast works on the live UI: it hides the letters
 * for a second readback, then shows them again.
 */
#include "platform/ui/LabelCheck.h"

#include <algorithm>
#include <cmath>

#include "platform/Dirty.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"

namespace eng {

namespace {

// Undoes the sRGB transfer curve, because the luminance weights apply to linear light.
float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

// The label's colour and the alpha it is drawn with (canvas groups included).
float DrawnAlpha(Text* t) {
    // The state above the object leaves out its own canvas group, so that is applied before the
    // alpha is read.
    UiState st = UiTree::StateAbove(t->gameObject());
    UiTree::ApplyGroup(t->gameObject(), st);
    return t->drawColor().a * st.alpha;
}

bool Blank(const std::string& s) {
    return s.find_first_not_of(" \t\r\n") == std::string::npos;
}

// An inactive or dying object ends the walk for its whole subtree, while a text that fails the
// later tests is skipped and its children are still visited.
void Collect(GameObject* g, std::vector<Text*>& out) {
    if (!g->activeInHierarchy() || g->destroyPending()) return;
    if (auto* t = g->GetComponent<Text>();
        t && t->isActiveAndEnabled() && !Blank(t->text()) && DrawnAlpha(t) > 0.01f)
        out.push_back(t);
    for (auto& c : g->children()) Collect(c.get(), out);
}

// Words of a text as wrapping sees them, one space between.
std::string Words(const std::string& s) {
    std::string out;
    // Starts true, but the check on out drops leading separators: "  a\n b" becomes "a b".
    bool space = true;
    for (char c : s) {
        bool sep = c == ' ' || c == '\n' || c == '\r';
        if (sep) {
            space = true;
            continue;
        }
        if (space && !out.empty()) out += ' ';
        out += c;
        space = false;
    }
    return out;
}

}  // namespace

float LabelCheck::Ratio(Color a, Color b) {
    float la = Luminance(a), lb = Luminance(b);
    // White on black gives 1.05 / 0.05 = 21; equal colours give 1. Taking max and min makes the
    // argument order irrelevant.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

float LabelCheck::Contrast(Text* text, Color* ink, Color* backdrop) {
    if (!text) return 0;
    Canvas::ForceUpdateCanvases();
    Renderer& r = Renderer::Get();
    const Pixels with = r.ReadPixels(false);
    // Only the letters' alpha changes (an outline stays, it is their
    // backdrop), so nothing around them moves.
    text->lettersHidden_ = true;
    MarkDirty();
    const Pixels without = r.ReadPixels(false);
    // Restored before the early returns below, so the label does not stay hidden when a readback
    // fails.
    text->lettersHidden_ = false;
    MarkDirty();
    if (with.empty() || with.data.size() != without.data.size()) return 0;

    // Where the letters can be: the rect, widened by what spills past it.
    const Rect box = UiTree::WorldBounds(text->gameObject());
    // A 200x40 rect with font size 30 is widened by 100 + 30 = 130 pixels on each side.
    const float spill = std::max(box.width, box.height) * 0.5f + float(text->fontSize());
    const int x0 = std::max(0, int(box.x - spill));
    const int x1 = std::min(with.width, int(box.max().x + spill));
    // Rows count down from the top while world y goes up, so the box's upper edge gives the first
    // row.
    const int y0 = std::max(0, with.height - int(box.max().y + spill));
    const int y1 = std::min(with.height, with.height - int(box.y - spill));
    std::vector<std::pair<size_t, int>> diffs;  // pixel, largest channel change
    int most = 0;
    size_t core = 0;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) {
            const size_t i = (size_t(y) * size_t(with.width) + size_t(x)) * 3;
            int diff = 0;
            for (size_t k = 0; k < 3; k++)
                diff = std::max(diff, std::abs(int(with.data[i + k]) - int(without.data[i + k])));
            if (diff < 2) continue;
            diffs.push_back({i, diff});
            if (diff > most) most = diff, core = i;
        }
    // The letters as drawn (groups, dimming and tints above them included)
    // are the colour where they changed the frame most. Pixels they barely
    // touch (faint edges, a layer recomposed a few steps off) say little.
    std::vector<size_t> changed;
    // With a peak change of 200, pixels that changed by 50 or more are kept.
    for (auto [i, diff] : diffs)
        if (diff * 4 >= most) changed.push_back(i);
    if (changed.size() < 4) return 0;
    auto at = [](const Pixels& px, size_t i) {
        return Color{px.data[i] / 255.f, px.data[i + 1] / 255.f, px.data[i + 2] / 255.f};
    };
    const Color drawn = at(with, core);
    std::vector<float> ratios;
    std::vector<std::pair<float, Color>> behind;
    for (size_t i : changed) {
        const Color bg = at(without, i);
        ratios.push_back(Ratio(drawn, bg));
        behind.push_back({Luminance(bg), bg});
    }
    std::sort(ratios.begin(), ratios.end());
    auto mid = behind.begin() + std::ptrdiff_t(behind.size() / 2);
    // Only the middle element has to be in its sorted place to give the median backdrop.
    std::nth_element(behind.begin(), mid, behind.end(),
                     [](auto& x, auto& y) { return x.first < y.first; });
    if (ink) *ink = drawn;
    if (backdrop) *backdrop = mid->second;
    // The tenth percentile: of 200 sorted ratios this is index 20, and with fewer than 10 it is
    // the lowest.
    return ratios[ratios.size() / 10];
}

std::string LabelCheck::Fit(Text* text, float scale) {
    if (!text) return "";
    Canvas::ForceUpdateCanvases();
    const Rect rect = text->transform().rect();
    const Affine m = text->transform().localToWorld();
    // The geometric mean of the two axis scales: 2 and 8 give 4.
    if (scale <= 0) scale = std::sqrt(std::hypot(m.a, m.b) * std::hypot(m.c, m.d));
    if (scale <= 1e-4f || rect.width <= 0) return "";
    TextStyle style = text->style();
    const float maxW = style.wrap ? std::max(1.f, rect.width * scale) : 0;
    TextStyle whole = style;
    // Laid out without truncation first, so the full set of lines is there to compare with what
    // the rect keeps.
    whole.truncate = false;
    const TextBlock all = LayoutText(whole, text->text(), scale, maxW, 0);
    if (!all.ok) return "";
    // One pixel beyond the rounded-up width is tolerated.
    if (all.width > int(std::ceil(rect.width * scale)) + 1)
        return "spills past its rect (" + std::to_string(all.width) + " px in " +
               std::to_string(int(rect.width * scale)) + ")";
    std::string shown;
    for (auto& l : all.lines) shown += (shown.empty() ? "" : " ") + l.text;
    // Joining lines with a space exposes a split word: "read" and "able" give "read able", which
    // differs from "readable".
    if (Words(shown) != Words(text->text())) return "a word is broken across lines";
    if (style.truncate) {
        const TextBlock kept = LayoutText(style, text->text(), scale, maxW, rect.height * scale);
        if (kept.lines.size() < all.lines.size())
            return "shows " + std::to_string(kept.lines.size()) + " of " +
                   std::to_string(all.lines.size()) + " lines";
    }
    return "";
}

std::vector<Text*> LabelCheck::Labels(GameObject* root) {
    std::vector<Text*> out;
    if (root) Collect(root, out);
    return out;
}

std::vector<LabelProblem> LabelCheck::CheckAll(GameObject* root) {
    std::vector<LabelProblem> problems;
    for (Text* t : Labels(root)) {
        const std::string path = t->gameObject()->Path();
        if (std::string why = Fit(t); !why.empty())
            problems.push_back({path, t->text(), why, 0, {}, {}});
        Color ink, backdrop;
        const float ratio = Contrast(t, &ink, &backdrop);
        // A ratio of 0 means nothing could be measured, so it is not reported as poor contrast.
        if (ratio > 0 && ratio < kMinContrast)
            problems.push_back({path, t->text(), "contrast", ratio, ink, backdrop});
    }
    return problems;
}

}  // namespace eng
