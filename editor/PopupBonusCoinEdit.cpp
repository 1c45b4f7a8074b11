/*
 * Offers a coin reward that can be claimed as it is or doubled by a video, then leads on to the
 * save-picture popup. Both ways end in Claim, which pays once and runs the closing steps on
 * timers; claimed_ is the latch that stops a second payment. The back button leaves without
 * paying. OnEnable hides the listed objects and RestoreObjects gives them back the state they had.
 */
#include "editor/PopupBonusCoinEdit.h"

#include "editor/PanelUI.h"
#include "foundation/CountCoin.h"
#include "foundation/Data.h"
#include "foundation/FxCoin.h"
#include "foundation/UiController.h"
#include "foundation/Wallet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

ENG_REGISTER_COMPONENT(PopupBonusCoinEdit);

void PopupBonusCoinEdit::Serialize(eng::Fields& f) {
    f("listOBJ", listOBJ);
    f("btGetReward", btGetReward);
    f("btNoThans", btNoThans);
    f("btBack", btBack);
    f("textCoinBonus", textCoinBonus);
    f("countCoin", countCoin);
    f("fxCoin", fxCoin);
    f("fxCoinBonus", fxCoinBonus);
    f("coinBonus", coinBonus);
}

void PopupBonusCoinEdit::Awake() {
    if (btGetReward) btGetReward->onClick.Add([this] { BtGetReward(); }, this);
    if (btNoThans) btNoThans->onClick.Add([this] { NoThannk(); }, this);
    if (btBack) btBack->onClick.Add([this] { BtBack(); }, this);
}

void PopupBonusCoinEdit::OnEnable() {
    claimed_ = false;
    statusBt.clear();
    for (auto& g : listOBJ) {
        // The state is noted before the object is hidden. Empty entries get a false too, which
        // keeps statusBt aligned with listOBJ.
        statusBt.push_back(g && g->activeSelf());
        if (g) g->SetActive(false);
    }
    if (btNoThans) btNoThans->gameObject()->SetActive(false);
    // The decline button and the amount, "Claim 50" for a bonus of 50, come up 0.75 seconds after
    // the popup.
    Invoke("ShowDecline", kShowDeclineDelay, [this] {
        if (textCoinBonus) textCoinBonus->SetText("Claim " + std::to_string(coinBonus));
        if (btNoThans) btNoThans->gameObject()->SetActive(true);
    });
}

void PopupBonusCoinEdit::RestoreObjects() {
    for (size_t k = 0; k < listOBJ.size() && k < statusBt.size(); ++k)
        if (listOBJ[k]) listOBJ[k]->SetActive(statusBt[k]);
}

void PopupBonusCoinEdit::BtGetReward() {
    if (claimed_) return;
    PanelUI* panel = PanelUI::instance.get();
    if (!panel) return;
    eng::Ref<PopupBonusCoinEdit> self(this);
    panel->RequestVideo(
        this, "coin",
        [self] {
            // While the video was running the popup may have been destroyed, or the plain reward
            // claimed.
            if (!self || self->claimed_) return;
            // Doubled before Claim reads it: 50 becomes a grant of 100.
            self->coinBonus *= 2;
            self->Claim(self->fxCoinBonus.get());
        },
        "complete_edit_avatar");
}

void PopupBonusCoinEdit::NoThannk() {
    if (claimed_) return;
    Claim(fxCoin.get());
}

void PopupBonusCoinEdit::Claim(FxCoin* burst) {
    claimed_ = true;
    // Keeps the player from closing the popup by hand while the timed steps below are still to
    // come.
    if (btBack) btBack->SetInteractable(false);
    Wallet::Grant(Currency::Coin, coinBonus);
    for (auto* b : {btGetReward.get(), btNoThans.get()})
        if (b) b->SetInteractable(false);
    if (burst) burst->CreateCoin();
    // The three delays all count from the claim: buttons hidden at 0.5 seconds, coin counter
    // refreshed at 0.9, popup closed at 1.8.
    Invoke("HideRewardButtons", kHideButtonsDelay, [this] {
        for (auto* b : {btGetReward.get(), btNoThans.get()})
            if (b) b->gameObject()->SetActive(false);
    });
    Invoke("UpdateCoin", kUpdateCoinDelay, [this] {
        if (countCoin) countCoin->UpdateCoin();
    });
    Invoke("OpenSavePicture", kCloseDelay, [this] {
        // The objects come back before the save-picture popup opens.
        RestoreObjects();
        if (UiController::instance) {
            UiController::instance->ClosePopupUi();
            UiController::instance->OpenPopupSavePicture();
        }
        gameObject()->SetActive(false);
    });
}

void PopupBonusCoinEdit::BtBack() {
    RestoreObjects();
    gameObject()->SetActive(false);
}
