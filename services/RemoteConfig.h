#pragma once
// A placeholder of the game's remote configuration; the toolkit's is
// VelaRemoteConfig. Nothing sets its instance.
#include "platform/Component.h"
#include "platform/Object.h"

class RemoteConfig : public eng::Behaviour {
  public:
    static inline eng::Ref<RemoteConfig> instance;
};
