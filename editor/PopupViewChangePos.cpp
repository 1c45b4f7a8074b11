/*
 * Moves one avatar layer while an arrow is held and decides on closing whether the move stays.
 * Awake finds the panel and the slot and wires the arrows; the press and release handlers only set
 * flags, which Update turns into steps on the avatar. The savePos flag links the buttons to
 * OnDestroy: unless it is set, destroying the pad resets the layer.
 */
#include "editor/PopupViewChangePos.h"

#include "editor/AvatarView.h"
#include "editor/ViewPart.h"
#include "foundation/SeamlessData.h"
#include "platform/Guard.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"

ENG_REGISTER_COMPONENT(PopupViewChangePos);

void PopupViewChangePos::Serialize(eng::Fields& f) {
    f("valueChangePos", valueChangePos);
    f("speed", speed);
    f("icon", icon);
    f("btUp", btUp);
    f("btDown", btDown);
    f("btLeft", btLeft);
    f("btRight", btRight);
    f("btResetPos", btResetPos);
    f("btSavePos", btSavePos);
}

// Takes the handlers as member pointers so that one function serves all four arrows. An arrow that
// is absent or has no EventTrigger is left unwired.
void PopupViewChangePos::WireArrow(const eng::Ref<eng::GameObject>& arrow,
                                   void (PopupViewChangePos::*press)(),
                                   void (PopupViewChangePos::*release)()) {
    auto* trigger = arrow ? arrow->GetComponent<eng::EventTrigger>() : nullptr;
    if (!trigger) return;
    trigger->pointerDown.Add([this, press](eng::PointerEventData&) { (this->*press)(); }, this);
    trigger->pointerUp.Add([this, release](eng::PointerEventData&) { (this->*release)(); }, this);
}

void PopupViewChangePos::Awake() {
    panelUI = IPartPanel::Of(gameObject());
    viewPart = gameObject()->GetComponentInParent<ViewPart>();
    // The slot comes from the enclosing ViewPart; without one, indexPart keeps the value it had, 0
    // by default.
    if (viewPart) indexPart = viewPart->indexPart;
    seamlessData = SeamlessData::instance;
    WireArrow(btUp, &PopupViewChangePos::BtUp_Down, &PopupViewChangePos::BtUp_Up);
    WireArrow(btDown, &PopupViewChangePos::BtDown_Down, &PopupViewChangePos::BtDown_Up);
    WireArrow(btLeft, &PopupViewChangePos::BtLeft_Down, &PopupViewChangePos::BtLeft_Up);
    WireArrow(btRight, &PopupViewChangePos::BtRight_Down, &PopupViewChangePos::BtRight_Up);
    if (btResetPos) btResetPos->onClick.Add([this] { BtResetPos(); }, this);
    if (btSavePos) btSavePos->onClick.Add([this] { BtSavePos(); }, this);
}

// Asked of the panel at each use instead of being stored. It may be null, so callers test the
// result.
AvatarView* PopupViewChangePos::Avatar() const {
    return panelUI ? panelUI->Avatar() : nullptr;
}

void PopupViewChangePos::Start() {
    eng::Guard("PopupViewChangePos icon", [&] {
        if (panelUI) panelUI->SetSpriteIconViewChangePos(icon.get());
    });
}

void PopupViewChangePos::Update() {
    AvatarView* avatar = Avatar();
    if (!avatar) return;
    // One direction at a time, the first held one in this order; a fixed step
    // per frame.
    float s = valueChangePos * speed;
    // With valueChangePos 1 and speed 1, holding up passes (0, 1) every frame. Holding up and
    // right together still passes (0, 1), because up is tested first. With nothing held the method
    // returns before touching the avatar.
    float dx = 0, dy = 0;
    if (up)
        dy = s;
    else if (down)
        dy = -s;
    else if (right)
        dx = s;
    else if (left)
        dx = -s;
    else
        return;
    eng::Guard("ChangePosPart", [&] { avatar->ChangePosPart(indexPart, dx, dy); });
}

// Runs however the pad is closed, so leaving by any way other than the save button discards the
// move.
void PopupViewChangePos::OnDestroy() {
    AvatarView* avatar = Avatar();
    if (savePos || !avatar) return;
    eng::Guard("ResetPosPart", [&] { avatar->ResetPosPart(indexPart); });
}

void PopupViewChangePos::PlaySound() {
    if (panelUI) panelUI->PlaySoundClick();
}

void PopupViewChangePos::BtUp_Down() {
    up = true;
    PlaySound();
}
void PopupViewChangePos::BtUp_Up() {
    up = false;
}
void PopupViewChangePos::BtDown_Down() {
    down = true;
    PlaySound();
}
void PopupViewChangePos::BtDown_Up() {
    down = false;
    PlaySound();
}
void PopupViewChangePos::BtLeft_Down() {
    left = true;
    PlaySound();
}
void PopupViewChangePos::BtLeft_Up() {
    left = false;
    PlaySound();
}
void PopupViewChangePos::BtRight_Down() {
    right = true;
    PlaySound();
}
void PopupViewChangePos::BtRight_Up() {
    right = false;
    PlaySound();
}

void PopupViewChangePos::BtResetPos() {
    PlaySound();
    // After a reset the position counts as unsaved again, so closing the pad leaves the layer at
    // its start position.
    savePos = false;
    if (AvatarView* avatar = Avatar())
        eng::Guard("ResetPosPart", [&] { avatar->ResetPosPart(indexPart); });
}

void PopupViewChangePos::BtSavePos() {
    PlaySound();
    // Must be set before DestroyViewChangePos, since OnDestroy reads it to decide whether to reset
    // the layer.
    savePos = true;
    if (viewPart) viewPart->DestroyViewChangePos();
}
