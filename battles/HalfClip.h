#pragma once
// During the match each battle-story avatar is drawn inside its own half:
// its layers sit in "Room", a mask as wide as a half at the match scale.
// Centred alone (dressing, the winner, the picture) the mask is off.
namespace eng {
class GameObject;
}  // namespace eng

void ClipToHalf(eng::GameObject* avatar, bool on);
