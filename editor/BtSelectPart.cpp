#include "editor/BtSelectPart.h"

#include "editor/EditorHost.h"
#include "editor/PanelUI.h"
#include "platform/Guard.h"
#include "platform/ui/Button.h"

ENG_REGISTER_COMPONENT(BtSelectPart);

void BtSelectPart::Serialize(eng::Fields& f) {
    f("indexMe", indexMe);
}

PanelUI* BtSelectPart::Panel() const {
    return panelUI_ ? panelUI_.get() : PanelUI::instance.get();
}

void BtSelectPart::Awake() {
    btMe = GetComponent<eng::Button>();
    if (btMe) btMe->onClick.Add([this] { OnTap(); }, this);
    iconAds = gameObject()->GetChild(1);
    panelUI_ = gameObject()->GetComponentInParent<PanelUI>();
    if (PanelUI* panel = Panel()) inter_open_tap = panel->inter_open_tap;
}

void BtSelectPart::Start() {
    Invoke("ReadUnlockState", kReadStateDelay, [this] { ReadUnlockState(); });
}

void BtSelectPart::ReadUnlockState() {
    PanelUI* panel = Panel();
    if (!panel) return;
    eng::Guard("BtSelectPart::ReadUnlockState", [&] {
        SetUnlock(panel->PartUnlocked(indexMe));
        stateRead_ = true;
    });
}

void BtSelectPart::SetUnlock(bool unlocked) {
    unlock = unlocked;
    if (iconAds && iconAds->activeSelf() == unlocked) iconAds->SetActive(!unlocked);
}

void BtSelectPart::Switch() {
    PanelUI* panel = Panel();
    if (!panel) return;
    eng::Guard("BtSelectPart::Switch", [&] {
        panel->OnViewPart(indexMe);
        panel->SetPosFocus1(gameObject());
    });
}

void BtSelectPart::OnTap() {
    PanelUI* panel = Panel();
    if (!panel || panel->VideoPending()) return;
    // The state is not known yet: neither a switch nor a video.
    if (!stateRead_) return;
    panel->PlaySoundClick();
    eng::Ref<BtSelectPart> self(this);
    if (unlock) {
        if (inter_open_tap) {
            EditorHost::Get().ShowInter(
                [self] {
                    if (self) self->Switch();
                },
                "gameplay");
        } else {
            Switch();
        }
        return;
    }
    panel->RequestVideo(this, "unlock_part", [self] {
        if (!self) return;
        self->SetUnlock(true);
        if (PanelUI* p = self->Panel()) p->UnlockPart(self->indexMe);
        self->OnTap();
    });
}
