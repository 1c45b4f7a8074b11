/*
 * Turns a style and a UTF-8 string into measured lines. A font file is chosen, opened through
 * SDL_ttf at the scaled pixel size, and used to wrap each newline-separated paragraph; lines that
 * do not fit the height are then dropped. Open fonts, configured paths and failures already logged
 * share one process-wide state behind F(). That state owns the font a returned block points to, so
 * the block has to be rendered before a later Get or Clear closes it.
 */
#include "platform/render/TextLayout.h"

#include <SDL2/SDL_ttf.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace eng {
namespace {

const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* kQuicksandBold = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

struct FontState {
    bool ttfInit = false;
    std::string defaultPath;
    std::string displayPath;
    // Synthetic bold is part of the key because the style is set on the handle itself, so plain
    // and bold need separate handles.
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> open;
    std::set<std::string> failed;  // files reported once
    ~FontState() {
        // Fonts cannot be closed once SDL_ttf has shut down, which may happen before this static
        // is destroyed.
        if (TTF_WasInit())
            for (auto& [k, f] : open) TTF_CloseFont(f);
    }
};
FontState& F() {
    static FontState s;
    return s;
}

bool IsFile(const std::string& p) {
    struct stat st {};
    return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Returns 0 for a failed measurement too, so text that cannot be measured counts as fitting.
int Measure(TTF_Font* f, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Splits one paragraph into lines no wider than maxWidth (a word longer than
// the width is broken between code points).
void WrapParagraph(TTF_Font* f, const std::string& para, float maxWidth,
                   std::vector<TextLine>& out) {
    if (maxWidth <= 0) {
        out.push_back({para, Measure(f, para)});
        return;
    }
    std::vector<std::string> words;
    size_t start = 0;
    while (true) {
        // Each single space separates, so "a  b" gives "a", "" and "b" and joins back with both
        // spaces. An empty paragraph gives one empty word and so still takes a line.
        size_t sp = para.find(' ', start);
        words.push_back(
            para.substr(start, sp == std::string::npos ? std::string::npos : sp - start));
        if (sp == std::string::npos) break;
        start = sp + 1;
    }
    std::string line;
    // Not the same as a non-empty line: after a leading space the line is empty but started, and
    // the next word must get its space back.
    bool lineStarted = false;
    auto flush = [&] {
        out.push_back({line, Measure(f, line)});
        line.clear();
        lineStarted = false;
    };
    for (auto& word : words) {
        std::string candidate = lineStarted ? line + " " + word : word;
        if (Measure(f, candidate) <= int(std::ceil(maxWidth))) {
            line = std::move(candidate);
            lineStarted = true;
            continue;
        }
        // The space at the break is dropped with the flush. A word that fits a line by itself
        // skips the loop below.
        if (lineStarted) flush();
        std::string rest = word;
        while (Measure(f, rest) > int(std::ceil(maxWidth))) {
            // Longest prefix that fits, at least one code point.
            size_t cut = 0, best = 0;
            while (cut < rest.size()) {
                size_t next = cut + 1;
                while (next < rest.size() && (uint8_t(rest[next]) & 0xC0) == 0x80) next++;
                // The first code point is taken unmeasured, so every round consumes something and
                // the outer loop ends even when the width is less than one glyph.
                if (best > 0 && Measure(f, rest.substr(0, next)) > int(std::ceil(maxWidth))) break;
                best = next;
                cut = next;
            }
            line = rest.substr(0, best);
            flush();
            rest = rest.substr(best);
        }
        // The tail of a broken word stays open, so following words can join it.
        line = rest;
        lineStarted = true;
    }
    flush();
}

}  // namespace

std::string Fonts::DefaultPath(bool bold) {
    auto& s = F();
    std::string regular = s.defaultPath;
    if (regular.empty()) {
        const char* env = std::getenv("DOLLIVO_FONT");
        regular = env && *env ? env : kDejaVu;
    }
    if (!bold) return regular;
    if (const char* env = std::getenv("DOLLIVO_FONT_BOLD"); env && *env) return env;
    // Returned without checking that the file exists, unlike the derived name below.
    if (regular == kDejaVu) return kDejaVuBold;
    // "Name.ttf" -> "Name-Bold.ttf" when the family ships one.
    auto dot = regular.rfind('.');
    if (dot != std::string::npos) {
        std::string b = regular.substr(0, dot) + "-Bold" + regular.substr(dot);
        if (IsFile(b)) return b;
    }
    return regular;
}

// An empty path brings back the environment variable or the built-in default. Open fonts are keyed
// by file, so they need no clearing here.
void Fonts::SetDefaultPath(std::string path) {
    F().defaultPath = std::move(path);
}

std::string Fonts::DisplayPath() {
    std::string path = F().displayPath;
    if (path.empty()) {
        const char* env = std::getenv("DOLLIVO_DISPLAY_FONT");
        path = env && *env ? env : kQuicksandBold;
    }
    // Without the rounded face the bold UI font stands in.
    return IsFile(path) ? path : DefaultPath(true);
}

void Fonts::SetDisplayPath(std::string path) {
    F().displayPath = std::move(path);
}

std::string Fonts::Resolve(const std::string& font, bool bold) {
    if (font.empty()) return bold ? DisplayPath() : DefaultPath(false);
    if (font[0] == '/' && IsFile(font)) return font;
    // The empty extension comes last, for names that already carry one.
    for (const char* ext : {".ttf", ".otf", ""}) {
        std::string p = Resources::Locate(font, ext);
        if (!p.empty()) return p;
    }
    auto& s = F();
    // insert reports true only the first time, so a missing font is logged once however often it
    // is laid out.
    if (s.failed.insert("resolve:" + font).second)
        Log::Warning("Font " + font + " not found, using the default font");
    return DefaultPath(bold);
}

void* Fonts::Get(const std::string& file, int pixelSize, bool syntheticBold) {
    auto& s = F();
    if (pixelSize < 1) return nullptr;
    if (!s.ttfInit) {
        // A failed start leaves ttfInit false, so the next call tries again, but the error is
        // logged once.
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            if (s.failed.insert("ttf").second)
                Log::Error(std::string("Text rendering unavailable: ") + TTF_GetError());
            return nullptr;
        }
        s.ttfInit = true;
    }
    auto key = std::make_tuple(file, pixelSize, syntheticBold);
    if (auto it = s.open.find(key); it != s.open.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) {
        if (s.failed.insert(file).second)
            Log::Error("Font " + file + " cannot be opened: " + TTF_GetError());
        return nullptr;
    }
    if (syntheticBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    // Bounded: pixel sizes change with scale tweens.
    if (s.open.size() > 64) {
        for (auto& [k, font] : s.open) TTF_CloseFont(font);
        s.open.clear();
    }
    s.open.emplace(key, f);
    return f;
}

void Fonts::Clear() {
    auto& s = F();
    for (auto& [k, f] : s.open) TTF_CloseFont(f);
    s.open.clear();
}

TextBlock LayoutText(const TextStyle& style, std::string_view text, float scale, float maxWidth,
                     float maxHeight) {
    TextBlock b;
    int px = int(std::lround(float(style.fontSize) * scale));
    if (px < 1) return b;
    std::string file = Fonts::Resolve(style.font, style.bold);
    // Bold is synthesized only when the resolved file is the regular UI font and no bold face was
    // found for it.
    bool synthetic =
        style.bold && file == Fonts::DefaultPath(false) && Fonts::DefaultPath(true) == file;
    auto* f = static_cast<TTF_Font*>(Fonts::Get(file, px, synthetic));
    if (!f) return b;
    b.ok = true;
    b.font = f;
    b.fontHeight = TTF_FontHeight(f);
    // At least one pixel, so zero line spacing still moves each line down.
    b.lineHeight = std::max(1, int(std::lround(float(TTF_FontLineSkip(f)) * style.lineSpacing)));
    std::string all(text);
    size_t start = 0;
    while (true) {
        size_t nl = all.find('\n', start);
        std::string para =
            all.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        WrapParagraph(f, para, style.wrap ? maxWidth : 0, b.lines);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    if (style.truncate && maxHeight > 0) {
        // A line stays when most of it fits.
        size_t keep = 0;
        // With line and font height 20 and maxHeight 50, the tests are 12, 32 and 52 against 50.5,
        // so two lines stay. When not even the first fits, the block is empty but still ok.
        while (keep < b.lines.size() &&
               float(keep) * float(b.lineHeight) + 0.6f * float(b.fontHeight) <= maxHeight + 0.5f)
            keep++;
        b.lines.resize(keep);
    }
    // Measured after truncation, so dropped lines do not widen the block.
    for (auto& l : b.lines) b.width = std::max(b.width, l.width);
    return b;
}

}  // namespace eng
