#pragma once
// Fonts and the line layout of UI texts: word wrap, line spacing, vertical
// truncation. Shared by the renderer (at the on-screen pixel size) and by
// layout code that asks for a text's preferred size (at scale 1).
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct TextStyle {
    std::string font;  // file path or resource path ("Fonts/Title"); "" = the default font
    int fontSize = 14;
    bool bold = false;
    float lineSpacing = 1;
    bool wrap = true;      // horizontal overflow: wrap (false: overflow)
    bool truncate = true;  // vertical overflow: drop lines that do not fit (false: overflow)
    int alignment = 0;     // TextAnchor: 0 upper left .. 8 lower right
};

struct TextLine {
    std::string text;
    int width = 0;  // pixels
};

struct TextBlock {
    bool ok = false;  // false when the font could not be opened
    std::vector<TextLine> lines;
    int lineHeight = 0;    // distance between baselines, pixels
    int fontHeight = 0;    // height of one rendered line, pixels
    int width = 0;         // widest line
    void* font = nullptr;  // the TTF_Font the lines were measured with
    int height() const {
        return lines.empty() ? 0 : int(lines.size() - 1) * lineHeight + fontHeight;
    }
};

class Fonts {
  public:
    // The UI font: $DOLLIVO_FONT, else DejaVu Sans; the bold face beside it.
    static std::string DefaultPath(bool bold = false);
    static void SetDefaultPath(std::string path);
    // Bold texts of the default font (titles, buttons) use the display face:
    // $DOLLIVO_DISPLAY_FONT, else Quicksand Bold, else the UI font's bold face.
    static std::string DisplayPath();
    static void SetDisplayPath(std::string path);
    // A font field's file: an existing file, else a resource (.ttf / .otf), else the default.
    static std::string Resolve(const std::string& font, bool bold);
    // An open font (TTF_Font*) for a file at a pixel size; null when it cannot be opened.
    static void* Get(const std::string& file, int pixelSize, bool syntheticBold = false);
    static void Clear();
};

// Lays text out for drawing at pixel size fontSize * scale. maxWidth and
// maxHeight are in pixels; <= 0 means unbounded.
TextBlock LayoutText(const TextStyle& style, std::string_view text, float scale, float maxWidth,
                     float maxHeight);

}  // namespace eng
