/*
 * Keeps its object's text at the coin balance while enabled; enabling also refreshes it, since
 * changes made while disabled were not heard.
 */
#include "foundation/CountCoin.h"

#include <string>

#include "foundation/Wallet.h"
#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(CountCoin);

void CountCoin::Awake() {
    textCoin = GetComponent<eng::Text>();
}

void CountCoin::OnEnable() {
    Wallet::BalanceChanged.Add(
        [this](Currency currency, int32_t) {
            // While held_ is set, changes are ignored; a direct UpdateCoin clears it and catches
            // up.
            if (currency == Currency::Coin && !held_) UpdateCoin();
        },
        this);
    UpdateCoin();
}

void CountCoin::OnDisable() {
    Wallet::BalanceChanged.Remove(this);
}

void CountCoin::UpdateCoin() {
    held_ = false;
    if (textCoin) textCoin->SetText(std::to_string(Wallet::Balance(Currency::Coin)));
}
