#include "platform/ui/TextFit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/GameObject.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace eng {

int ShrinkToFit(Text& label, int largest, int smallest) {
    const float width = label.transform().rect().width;
    smallest = std::max(1, std::min(smallest, largest));
    int size = largest;
    label.SetFontSize(size);
    // Text widths grow about in proportion to the size: start from that
    // guess and step down where rounding and kerning leave it too wide.
    const float wide = label.preferredWidth();
    if (wide > width && wide > 0) size = std::max(smallest, std::min(largest, int(largest * width / wide)));
    for (;; --size) {
        label.SetFontSize(size);
        if (size <= smallest || label.preferredWidth() <= width) return size;
    }
}

namespace {

size_t WordCount(const std::string& s) {
    size_t n = 0;
    bool inWord = false;
    for (char c : s) {
        const bool sep = c == ' ' || c == '\n' || c == '\r';
        if (!sep && !inWord) n++;
        inWord = !sep;
    }
    return n;
}

// Whether the text at this style lies inside w × h layout units when drawn
// at `scale` pixels a unit.
bool FitsBox(const TextStyle& style, const std::string& text, float w, float h, float scale) {
    const TextBlock b = LayoutText(style, text, scale, w * scale, 0);
    if (!b.ok) return true;
    size_t words = 0;
    for (const TextLine& l : b.lines) words += WordCount(l.text);
    return words == WordCount(text) && float(b.width) <= w * scale &&
           float(b.height()) <= h * scale;
}

}  // namespace

int ShrinkToFitBox(Text& label, int largest, int smallest) {
    const Rect rect = label.transform().rect();
    const Affine m = label.transform().localToWorld();
    // Pixel fonts round differently at each size, so the text must fit where
    // it is drawn: on screen, and at the reference resolution (a full-size
    // screen, a picture taken at the canvas's own size).
    const float onScreen = std::sqrt(std::hypot(m.a, m.b) * std::hypot(m.c, m.d));
    float scales[] = {1, onScreen, onScreen};
    if (Canvas* canvas = label.gameObject()->GetComponentInParent<Canvas>())
        if (const float f = canvas->scaleFactor(); f > 1e-4f) scales[2] = onScreen / f;
    smallest = std::max(1, std::min(smallest, largest));
    TextStyle style = label.style();
    style.wrap = true;
    style.truncate = false;
    int size = largest;
    for (; size > smallest; --size) {
        style.fontSize = size;
        bool fits = true;
        for (float scale : scales)
            if (scale > 1e-4f && !FitsBox(style, label.text(), rect.width, rect.height, scale)) fits = false;
        if (fits) break;
    }
    label.SetFontSize(size);
    return size;
}

}  // namespace eng
