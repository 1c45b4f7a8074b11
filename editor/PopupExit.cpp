/*
 * Answers the leave question in two steps: a tap on either button locks out both, then an
 * interstitial runs, and its callback asks the editor panel to go back or the router to close this
 * popup.
 */
#include "editor/PopupExit.h"

#include "editor/PanelUI.h"
#include "foundation/GameHost.h"
#include "foundation/SeamlessData.h"
#include "foundation/UiController.h"
#include "platform/ui/Button.h"

ENG_REGISTER_COMPONENT(PopupExit);

void PopupExit::Serialize(eng::Fields& f) {
    f("btYes", btYes);
    f("btNo", btNo);
}

void PopupExit::Awake() {
    if (btYes) btYes->onClick.Add([this] { BtYes(); }, this);
    if (btNo) btNo->onClick.Add([this] { BtNo(); }, this);
}

void PopupExit::BtYes() {
    if (answered_) return;
    // Nothing in this code clears the flag, so the first tap is final.
    answered_ = true;
    if (SeamlessData::instance) SeamlessData::instance->PlaySoundClick();
    // The callback tests this reference because the popup may be gone when the interstitial ends.
    eng::Ref<PopupExit> self(this);
    GameHost::Get().ShowInter(
        [self] {
            if (self && PanelUI::instance) PanelUI::instance->ActionBack();
        },
        "gameplay");
}

void PopupExit::BtNo() {
    if (answered_) return;
    answered_ = true;
    if (SeamlessData::instance) SeamlessData::instance->PlaySoundClick();
    eng::Ref<PopupExit> self(this);
    GameHost::Get().ShowInter(
        [self] {
            if (self && UiController::instance) UiController::instance->ClosePopupExit();
        },
        "gameplay");
}
