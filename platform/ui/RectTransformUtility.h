#pragma once
// Conversions between screen points and UI rects. Screen and world space
// are the same here: pixels with y up, origin bottom-left.
#include <optional>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Transform.h"

namespace eng {

// The screen point in the rect's local space (origin at its pivot). False
// when the rect is degenerate (zero scale).
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2& local);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen);
inline Vec2 WorldToScreenPoint(Vec2 world) {
    return world;
}
inline Vec2 ScreenToWorldPoint(Vec2 screen) {
    return screen;
}
// The screen point of an object's rect centre, or nothing when the object is
// not visible: inactive, outside any enabled canvas, off screen, or clipped
// away by a mask above it.
std::optional<Vec2> ScreenCenterOf(GameObject* g);

}  // namespace eng
