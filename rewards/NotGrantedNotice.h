#pragma once
// The floating notice "Item not added": a purchase or reward could not be
// stored (its stored record is damaged), so nothing was granted or charged.
#include <functional>

#include "platform/Object.h"

namespace eng {
class GameObject;
}

namespace rewards {

inline constexpr const char* kNotGrantedLayout = "UI/Edit/NotificationNotGranted";

// Shows the notice over parent; a newer notice takes the place of the one in shown.
void ShowNotGranted(eng::GameObject* parent, eng::Ref<eng::GameObject>& shown);

// Runs write (a reward with its cost) as one store transaction. True when
// write returned true and everything was committed; otherwise nothing of it
// is kept (a throw included, logged) and the notice shows over parent.
bool GrantOrTell(const std::function<bool()>& write, eng::GameObject* parent,
                 eng::Ref<eng::GameObject>& shown);

}  // namespace rewards
