/*
 * Offers one locked item, held as a slot and item pair, and passes the player's choice to a panel;
 * the unlock itself happens there. The panel activates this object, which refreshes price and
 * buttons in OnEnable, and then hands over the pair with SetValue. Once an unlock is done the
 * panel calls OffMe, which closes after a short delay, while BtClose closes at once. Both ways out
 * give the panel its buttons back.
 */
#include "editor/PopupUnlockItem.h"

#include "foundation/CountCoin.h"
#include "foundation/Data.h"
#include "foundation/Wallet.h"
#include "platform/Guard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

ENG_REGISTER_COMPONENT(PopupUnlockItem);

void PopupUnlockItem::Serialize(eng::Fields& f) {
    f("countCoin", countCoin);
    f("textPriceItem", textPriceItem);
    f("textTitle", textTitle);
    f("btClose", btClose);
    f("priceItem", priceItem);
    f("modeBattle", modeBattle);
    f("unlockByCoin", unlockByCoin);
    f("unlockByVideo", unlockByVideo);
}

void PopupUnlockItem::Awake() {
    previewItem = Data::PreviewItem();
    if (btClose) btClose->onClick.Add([this] { BtClose(); }, this);
    if (unlockByCoin) unlockByCoin->onClick.Add([this] { BtUnlockByCoin(); }, this);
    if (unlockByVideo) unlockByVideo->onClick.Add([this] { BtUnlockByVideo(); }, this);
}

void PopupUnlockItem::OnEnable() {
    if (btClose) btClose->SetInteractable(true);
    // Worked out again at each showing, because the popup is reused and BtUnlockByCoin leaves this
    // button disabled.
    if (unlockByCoin) unlockByCoin->SetInteractable(Wallet::CanAfford(Currency::Coin, priceItem));
    if (textPriceItem) textPriceItem->SetText(std::to_string(priceItem));
    if (textTitle) textTitle->SetText("This item costs " + std::to_string(priceItem) + " gold");
    UpdateCoin();
}

void PopupUnlockItem::SetValue(int slot, int item) {
    indexPart = slot;
    indexSprite = item;
}

void PopupUnlockItem::UpdateCoin() {
    if (countCoin) countCoin->UpdateCoin();
}

IUnlockItemPanel* PopupUnlockItem::Panel() const {
    return modeBattle ? uiGamePlayBattle.get() : uiGamePlay.get();
}

void PopupUnlockItem::BtUnlockByCoin() {
    if (!Wallet::CanAfford(Currency::Coin, priceItem)) return;
    // Disabled before the panel is called, so a second tap cannot charge again while the popup
    // waits out its closing delay.
    if (unlockByCoin) unlockByCoin->SetInteractable(false);
    if (IUnlockItemPanel* panel = Panel()) panel->UnlockItemByCoin(indexPart, indexSprite);
}

void PopupUnlockItem::BtUnlockByVideo() {
    if (IUnlockItemPanel* panel = Panel()) panel->UnlockItemByVideo(indexPart, indexSprite);
}

void PopupUnlockItem::RestorePanelButtons() {
    if (IUnlockItemPanel* panel = Panel()) panel->OnBtWhenSUI();
}

void PopupUnlockItem::BtClose() {
    // The item was put on the avatar only when previewItem is set, so only then is there a try-on
    // to take back.
    if (previewItem)
        if (IUnlockItemPanel* panel = Panel()) panel->ReturnTryOn();
    RestorePanelButtons();
    gameObject()->SetActive(false);
}

void PopupUnlockItem::OffMe() {
    UpdateCoin();
    if (btClose) btClose->SetInteractable(false);
    // The popup stays visible for kCloseDelay, 0.3 seconds, with the new balance on show and the
    // close button disabled.
    Invoke("OffMe", kCloseDelay, [this] {
        RestorePanelButtons();
        gameObject()->SetActive(false);
    });
}
