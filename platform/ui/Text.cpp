/*
 * Keeps a label's text and look, measures it for the layout and draws it. The setters compare
 * first and mark dirty only on a real change, so setting the same value again is cheap. Measuring
 * and drawing both start from style(), and the measuring methods switch off wrapping or truncation
 * in their own copy.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/Dirty.h"
#include "platform/Layout.h"
#include "platform/render/Painter.h"

namespace eng {

ENG_REGISTER_COMPONENT(Text);

Text::Text() {
    color_ = Color(50 / 255.f, 50 / 255.f, 50 / 255.f, 1);
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MarkDirty();
}
void Text::SetFont(std::string font) {
    if (font == font_) return;
    font_ = std::move(font);
    MarkDirty();
}
void Text::SetFontSize(int size) {
    // Clamped before the comparison, so a negative size on a label already at 0 counts as no
    // change.
    size = std::max(0, size);
    if (size == fontSize_) return;
    fontSize_ = size;
    MarkDirty();
}
void Text::SetFontStyle(FontStyle style) {
    if (style == fontStyle_) return;
    fontStyle_ = style;
    MarkDirty();
}
void Text::SetAlignment(TextAnchor a) {
    if (a == alignment_) return;
    alignment_ = a;
    MarkDirty();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    if (m == horizontalOverflow_) return;
    horizontalOverflow_ = m;
    MarkDirty();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
    if (m == verticalOverflow_) return;
    verticalOverflow_ = m;
    MarkDirty();
}
void Text::SetLineSpacing(float s) {
    if (s == lineSpacing_) return;
    lineSpacing_ = s;
    MarkDirty();
}
void Text::SetOutline(Color color, float width) {
    if (color == outlineColor_ && width == outlineWidth_) return;
    outlineColor_ = color;
    outlineWidth_ = width;
    MarkDirty();
}
void Text::SetCaret(bool visible, Color color) {
    if (visible == caret_ && color == caretColor_) return;
    caret_ = visible;
    caretColor_ = color;
    MarkDirty();
}

TextStyle Text::style() const {
    TextStyle s;
    s.font = font_;
    s.fontSize = fontSize_;
    s.bold = fontStyle_ == FontStyle::Bold;
    s.lineSpacing = lineSpacing_;
    s.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
    // Keeps the index within the nine anchors even if the stored value lies outside the enum: 12
    // becomes 8, lower right.
    s.alignment = std::clamp(int(alignment_), 0, 8);
    return s;
}

void Text::Render(Painter& p, float alpha) {
    // An empty label with a caret still draws, so an empty input field can show its cursor.
    if (text_.empty() && !caret_) return;
    Color c = drawColor();
    c.a *= alpha;
    // The caret is 8% of the font size but at least 1.5 wide: size 14 would give 1.12 and gets
    // 1.5, size 50 gets 4.
    TextCaret caret{caretColor_, std::max(1.5f, float(fontSize_) * 0.08f)};
    caret.color.a *= alpha;
    if (outlineWidth_ > 0 && outlineColor_.a > 0 && !text_.empty()) {
        Color o = outlineColor_;
        // c.a already includes the inherited alpha, so it must not be multiplied in again: text at
        // 0.5 under 0.5 fades the outline to 0.25.
        o.a *= c.a;
        const Affine m = transform().localToWorld();
        // Eight copies around the letters; the cached texture is shared.
        for (int i = 0; i < 8; i++) {
            // Steps of 45 degrees in radians. At width 2 the first copy moves by (2, 0) and the
            // second by about (1.41, 1.41), in local units, so the outline scales with the label.
            const float turn = float(i) * 0.785398f;
            const Vec2 d{std::cos(turn) * outlineWidth_, std::sin(turn) * outlineWidth_};
            Rect r = transform().rect();
            r.x += d.x;
            r.y += d.y;
            p.DrawText(style(), text_, o, r, m, nullptr);
        }
    }
    // Comes after the outline, which is still drawn; the letters and the caret are left out.
    if (lettersHidden_) return;
    p.DrawText(style(), text_, c, transform().rect(), transform().localToWorld(),
               caret_ ? &caret : nullptr);
}

float Text::preferredWidth() {
    TextStyle s = style();
    s.wrap = false;
    s.truncate = false;
    return float(LayoutText(s, text_, 1, 0, 0).width);
}

float Text::preferredHeight() {
    TextStyle s = style();
    s.truncate = false;
    float w = transform().rect().width;
    // Uses the rect's current width, so the horizontal layout has to be done first. The floor of 1
    // keeps a collapsed rect from passing 0, the value used for unwrapped text.
    return float(LayoutText(s, text_, 1, s.wrap ? std::max(1.f, w) : 0, 0).height());
}

void Text::Serialize(Fields& f) {
    Graphic::Serialize(f);
    f("text", text_);
    f("font", font_);
    f("fontSize", fontSize_);
    f("fontStyle", fontStyle_);
    f("alignment", alignment_);
    f("horizontalOverflow", horizontalOverflow_);
    f("verticalOverflow", verticalOverflow_);
    f("lineSpacing", lineSpacing_);
    f("outlineColor", outlineColor_);
    f("outlineWidth", outlineWidth_);
}

}  // namespace eng
