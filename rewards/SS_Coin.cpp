/*
 * A press of the video button asks for a rewarded video, whose callback grants the coins, starts
 * the burst and schedules the label update. The label is held before the grant and released by
 * UpdateCoin, on success after kUpdateDelay.
 */
#include "rewards/SS_Coin.h"

#include "foundation/CountCoin.h"
#include "foundation/FxCoin.h"
#include "foundation/GameHost.h"
#include "foundation/Wallet.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/ui/Button.h"
#include "rewards/NotGrantedNotice.h"
#include "rewards/ScreenStore.h"

ENG_REGISTER_COMPONENT(SS_Coin);

void SS_Coin::Serialize(eng::Fields& f) {
    f("createCoinFlyVideo", createCoinFlyVideo);
    f("countCoin", countCoin);
    f("btVideo", btVideo);
}

void SS_Coin::Awake() {
    screenStore = gameObject()->GetComponentInParent<ScreenStore>();
    if (btVideo) btVideo->onClick.Add([this] { BtVideo(); }, this);
}

void SS_Coin::BtVideo() {
    eng::Ref<SS_Coin> self(this);
    GameHost::Get().ShowVideo(
        [self] {
            // The video may outlast the store screen, so the reference is tested before use.
            if (self) self->ActionAddCoin();
        },
        "store", "coin");
}

void SS_Coin::ActionAddCoin() {
    // The label catches up as the coins land.
    if (countCoin) countCoin->HoldUntilUpdate();
    if (!Wallet::Grant(Currency::Coin, kCoinsPerVideo)) {
        // No burst follows a refused grant, so the hold is released at once.
        if (countCoin) countCoin->UpdateCoin();
        rewards::ShowNotGranted(screenStore ? screenStore->gameObject() : gameObject(),
                                notGranted_);
        return;
    }
    if (createCoinFlyVideo) createCoinFlyVideo->CreateCoin();
    Invoke("UpdateCoin", kUpdateDelay, [this] { UpdateCoin(); });
}

void SS_Coin::UpdateCoin() {
    if (countCoin) countCoin->UpdateCoin();
}
