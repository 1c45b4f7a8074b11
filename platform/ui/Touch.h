#pragma once
// Touches by object path, as a finger would make them: the scenario runner's
// tap, drag and type commands and the tests' taps share these.
#include <functional>
#include <string>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace eng {

// The object at a '/'-separated path from a scene root ("*" matches any one
// name): an active one first, then, unless activeOnly, an inactive one.
GameObject* FindByPath(std::string_view path, bool activeOnly);

// Where a finger would touch the active object at path, and what the event
// system's raycast hits there; error says why there is no such point.
struct TouchPoint {
    GameObject* target = nullptr;
    Vec2 at;
    GameObject* hit = nullptr;
    std::string error;
};
TouchPoint FindTouchPoint(std::string_view path);

// Presses at a point, drags it by delta over steps frames (none for a tap),
// and releases; frame runs one frame of the loop after the press, each move
// and the release.
void PressAndRelease(Vec2 at, const std::function<void()>& frame, Vec2 delta = {}, int steps = 0);

// A tap on the active object at path, one engine frame of 1/60 s after the
// press and one after the release. The error, or "" when tapped.
std::string TapPath(std::string_view path);

}  // namespace eng
