#pragma once
// The error popup of an unavailable rewarded video: 1.5 s of game time after
// it shows, its label says "Reward is not ready Try again"; 1.5 s of real time
// later it closes itself through the active scene's UI controller.
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"

class PopupError : public eng::Behaviour {
  public:
    static constexpr const char* kMessage = "Reward is not ready Try again";
    static constexpr float kTextDelay = 1.5f;   // game time
    static constexpr float kCloseDelay = 1.5f;  // real time

    // Raised just before the popup closes in the "Battle" scene, where the
    // free battle's result popup pays its plain reward if it is open.
    static inline eng::Event<> OnCloseInBattle;

    eng::Ref<eng::Text> txtError;  // content: shows the layout's own text until the message

    void Serialize(eng::Fields& f) override;
    void OnEnable() override;
    void SetText();

  private:
    eng::Routine CloseLater();
};
