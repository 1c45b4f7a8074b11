/*
 * Writes the heart balance into its own object's text at Start and on each UpdateCoin call;
 * nothing here watches the wallet, so a later change needs another call.
 */
#include "battles/free/ViewCoin.h"

#include <string>

#include "foundation/Wallet.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/ui/Text.h"

ENG_REGISTER_COMPONENT(ViewCoin);

eng::Ref<ViewCoin> ViewCoin::instance;

void ViewCoin::Awake() {
    instance = this;
}

void ViewCoin::Start() {
    UpdateCoin();
}

void ViewCoin::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void ViewCoin::UpdateCoin() {
    if (auto* text = gameObject()->GetComponent<eng::Text>())
        text->SetText(std::to_string(Wallet::Balance(Currency::Heart)));
}
