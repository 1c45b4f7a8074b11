#pragma once
// A UTF-8 text label drawn with SDL2_ttf: font by file or resource path
// ("" = the UI font, see Fonts), size, colour, 9-way alignment, word wrap or
// horizontal overflow, vertical truncation or overflow, line spacing, and an
// optional dark outline that keeps light letters readable on bright buttons.
#include <string>

#include "platform/render/TextLayout.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextAnchor.h"

namespace eng {

class Text : public Graphic, public ILayoutElement {
  public:
    enum class FontStyle { Normal = 0, Bold = 1 };
    enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
    enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::string& font() const { return font_; }
    void SetFont(std::string font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);

    // Drawn under the letters, outlineWidth layout units around them, faded
    // with the text colour.
    Color outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    void SetOutline(Color color, float width);

    // A caret after the last character (input fields).
    void SetCaret(bool visible, Color color);
    bool caretVisible() const { return caret_; }

    TextStyle style() const;

    void Render(Painter& p, float alpha) override;

    float minWidth() override { return 0; }
    float minHeight() override { return 0; }
    // Unwrapped width; height with the text wrapped at the current width.
    float preferredWidth() override;
    float preferredHeight() override;

    void Serialize(Fields& f) override;

  private:
    friend class LabelCheck;  // draws the frame without the letters
    bool lettersHidden_ = false;
    std::string text_;
    std::string font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1;
    Color outlineColor_ = Color::Clear();
    float outlineWidth_ = 0;
    bool caret_ = false;
    Color caretColor_ = Color::Black();
};

}  // namespace eng
