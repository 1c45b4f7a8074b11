#include "battles/free/ViewUnlock.h"

#include "foundation/Wallet.h"
#include "platform/ui/Button.h"

ENG_REGISTER_COMPONENT(ViewUnlock);

void ViewUnlock::Serialize(eng::Fields& f) {
    f("btCoin", btCoin);
}

void ViewUnlock::OnEnable() {
    // Set both ways: coins earned since it last showed open the button again.
    if (btCoin) btCoin->SetInteractable(Wallet::CanAfford(Currency::Coin, kPrice));
}
