#pragma once
// Where placed stickers and bubbles may be: the part of their view's picture
// (its masked rect) that shows on screen and that the editor panel's bars
// leave uncovered. An item kept whole inside it is never clipped away, nor
// lost behind a bar where no finger can grab it again.
#include <optional>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace ItemRoom {

// The room, in world space, for items made under `parent`; none when no
// masked rect holds them.
std::optional<eng::Rect> Of(const eng::GameObject& parent);

// The world position nearest to `at` for the item's pivot that keeps the
// item's whole rect inside the room (centred on an axis it does not fit).
eng::Vec2 Keep(const eng::GameObject& item, eng::Vec2 at, const eng::Rect& room);

// Moves the item to the nearest place inside its parent's room.
void KeepInside(eng::GameObject& item, eng::Vec2 at);

}  // namespace ItemRoom
