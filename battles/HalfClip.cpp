/*
 * Switches the mask on the avatar's "Room" child, and does nothing when avatar, child or mask is
 * missing.
 */
#include "battles/HalfClip.h"

#include "platform/GameObject.h"
#include "platform/ui/RectMask2D.h"

void ClipToHalf(eng::GameObject* avatar, bool on) {
    eng::GameObject* room = avatar ? avatar->FindChild("Room") : nullptr;
    if (auto* mask = room ? room->GetComponent<eng::RectMask2D>() : nullptr) mask->SetEnabled(on);
}
