#pragma once
// A part tab of a dress-up panel: shows its slot's grid, or, while the part
// is locked, asks for a rewarded video that unlocks it. Its lock badge is its
// second child.
#include "editor/IPartPanel.h"
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"

namespace eng {
class Button;
}

class BtSelectPart : public eng::Behaviour {
  public:
    static constexpr float kReadStateDelay = 0.1f;

    eng::Ref<eng::Button> btMe;
    int indexMe = 0;
    bool unlock = false;
    eng::Ref<eng::GameObject> iconAds;
    bool inter_open_tap = false;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;

    void OnTap();
    // Reads the stored part state and shows the badge exactly when locked.
    void ReadUnlockState();
    void SetUnlock(bool unlocked);

  protected:
    BehaviourLink<IPartPanel> panelUI_;

  private:
    void Switch();
    IPartPanel* Panel() const;
    bool stateRead_ = false;
};
