/*
 * Switches the panel to this tab's part, or asks for a video while the part is locked. Start
 * schedules the reading of the lock state, and taps do nothing until that reading has succeeded.
 * An unlocked tab switches at once or after an interstitial; a video's reward stores the unlock
 * and runs OnTap again with the part now open.
 */
#include "editor/BtSelectPart.h"

#include "platform/Guard.h"
#include "platform/ui/Button.h"

ENG_REGISTER_COMPONENT(BtSelectPart);

void BtSelectPart::Serialize(eng::Fields& f) {
    f("indexMe", indexMe);
}

IPartPanel* BtSelectPart::Panel() const {
    // Prefers the link taken in Awake and turns to the shared panel instance when that link is
    // empty.
    return panelUI_ ? panelUI_.get() : IPartPanel::Instance().get();
}

void BtSelectPart::Awake() {
    btMe = GetComponent<eng::Button>();
    if (btMe) btMe->onClick.Add([this] { OnTap(); }, this);
    iconAds = gameObject()->GetChild(1);
    panelUI_ = IPartPanel::Of(gameObject());
    if (IPartPanel* panel = Panel()) inter_open_tap = panel->InterOpenTap();
}

void BtSelectPart::Start() {
    Invoke("ReadUnlockState", kReadStateDelay, [this] { ReadUnlockState(); });
}

void BtSelectPart::ReadUnlockState() {
    IPartPanel* panel = Panel();
    if (!panel) return;
    eng::Guard("BtSelectPart::ReadUnlockState", [&] {
        SetUnlock(panel->PartUnlocked(indexMe));
        // Comes after the lookup, so if PartUnlocked throws, the state still counts as unknown and
        // taps stay ignored.
        stateRead_ = true;
    });
}

void BtSelectPart::SetUnlock(bool unlocked) {
    unlock = unlocked;
    // The badge shows while the part is locked, so its active state equal to unlocked means it is
    // the wrong way round; otherwise SetActive is not called.
    if (iconAds && iconAds->activeSelf() == unlocked) iconAds->SetActive(!unlocked);
}

void BtSelectPart::Switch() {
    IPartPanel* panel = Panel();
    if (!panel) return;
    eng::Guard("BtSelectPart::Switch", [&] {
        panel->OnViewPart(indexMe);
        panel->SetPosFocus1(gameObject());
    });
}

void BtSelectPart::OnTap() {
    IPartPanel* panel = Panel();
    if (!panel || panel->VideoPending()) return;
    // The state is not known yet: neither a switch nor a video.
    if (!stateRead_) return;
    panel->PlaySoundClick();
    // The ad callbacks run later, when the button may be gone, so they hold a Ref and test it
    // instead of using this.
    eng::Ref<BtSelectPart> self(this);
    if (unlock) {
        if (inter_open_tap) {
            panel->ShowInter([self] {
                if (self) self->Switch();
            });
        } else {
            Switch();
        }
        return;
    }
    panel->RequestVideo(
        this, "unlock_part",
        [self] {
            if (!self) return;
            self->SetUnlock(true);
            if (IPartPanel* p = self->Panel()) p->UnlockPart(self->indexMe);
            self->OnTap();
        },
        panel->AdPlacement());
}
