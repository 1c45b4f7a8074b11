#pragma once
// The position pad shown in place of a grid's buttons: four arrows that move
// the slot's layer while held, a reset and a save button. Closed without
// saving, it puts the layer back at the start position.
#include "editor/IPartPanel.h"
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

class AvatarView;
class SeamlessData;
class ViewPart;

class PopupViewChangePos : public eng::Behaviour {
  public:
    float valueChangePos = 1;
    float speed = 1;
    BehaviourLink<IPartPanel> panelUI;
    eng::Ref<ViewPart> viewPart;
    eng::Ref<eng::Image> icon;
    int indexPart = 0;
    eng::Ref<SeamlessData> seamlessData;
    bool up = false, down = false, right = false, left = false;
    bool savePos = false;

    // The arrows (each with an event trigger) and the two buttons.
    eng::Ref<eng::GameObject> btUp, btDown, btLeft, btRight;
    eng::Ref<eng::Button> btResetPos, btSavePos;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void BtUp_Down();
    void BtUp_Up();
    void BtDown_Down();
    void BtDown_Up();
    void BtLeft_Down();
    void BtLeft_Up();
    void BtRight_Down();
    void BtRight_Up();
    void BtResetPos();
    void BtSavePos();
    void PlaySound();

  private:
    AvatarView* Avatar() const;
    void WireArrow(const eng::Ref<eng::GameObject>& arrow, void (PopupViewChangePos::*press)(),
                   void (PopupViewChangePos::*release)());
};
