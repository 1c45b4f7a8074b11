/*
 * Writes the balance into the label at each enable; a change made while it is showing needs a call
 * to UpdateCoin.
 */
#include "foundation/CountCoin.h"

#include <string>

#include "foundation/Data.h"
#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(CountCoin);

void CountCoin::Awake() {
    textCoin = GetComponent<eng::Text>();
}

void CountCoin::OnEnable() {
    UpdateCoin();
}

void CountCoin::UpdateCoin() {
    if (textCoin) textCoin->SetText(std::to_string(Data::CountCoin()));
}
