#include "platform/Screen.h"

#include <algorithm>
#include <optional>

#include "platform/Dirty.h"

namespace eng {
namespace {
constexpr int kStartWidth = 540, kStartHeight = 960;
int g_width = kStartWidth, g_height = kStartHeight;
std::optional<Rect> g_safe;
}  // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}

void Screen::SetSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == g_width && height == g_height) return;
    g_width = width;
    g_height = height;
    if (g_safe &&
        (g_safe->x + g_safe->width > float(width) || g_safe->y + g_safe->height > float(height)))
        g_safe.reset();
    MarkDirty();
}

Rect Screen::safeArea() {
    return g_safe ? *g_safe : Rect{0, 0, float(g_width), float(g_height)};
}

void Screen::SetSafeArea(Rect area) {
    g_safe = area;
    MarkDirty();
}
void Screen::ResetSafeArea() {
    g_safe.reset();
    MarkDirty();
}
void Screen::Reset() {
    SetSize(kStartWidth, kStartHeight);
    ResetSafeArea();
}

}  // namespace eng
