#include "editor/PopupUnlockItem.h"

#include "editor/PanelCharacter.h"
#include "editor/PanelUI.h"
#include "foundation/CountCoin.h"
#include "foundation/Data.h"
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
    if (!uiGamePlay) uiGamePlay = gameObject()->GetComponentInParent<PanelUI>();
    previewItem = Data::PreviewItem();
    if (btClose) btClose->onClick.Add([this] { BtClose(); }, this);
    if (unlockByCoin) unlockByCoin->onClick.Add([this] { BtUnlockByCoin(); }, this);
    if (unlockByVideo) unlockByVideo->onClick.Add([this] { BtUnlockByVideo(); }, this);
}

void PopupUnlockItem::OnEnable() {
    if (btClose) btClose->SetInteractable(true);
    if (unlockByCoin) unlockByCoin->SetInteractable(Data::CountCoin() >= priceItem);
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

void PopupUnlockItem::BtUnlockByCoin() {
    if (Data::CountCoin() < priceItem) return;
    if (unlockByCoin) unlockByCoin->SetInteractable(false);
    if (modeBattle) {
        if (uiGamePlayBattle) uiGamePlayBattle->UnlockItemByCoin(indexPart, indexSprite);
    } else if (uiGamePlay) {
        uiGamePlay->UnlockItemByCoin(indexPart, indexSprite);
    }
}

void PopupUnlockItem::BtUnlockByVideo() {
    if (modeBattle) {
        if (uiGamePlayBattle) uiGamePlayBattle->UnlockItemByVideo(indexPart, indexSprite);
    } else if (uiGamePlay) {
        uiGamePlay->UnlockItemByVideo(indexPart, indexSprite);
    }
}

void PopupUnlockItem::RestorePanelButtons() {
    if (modeBattle) {
        if (uiGamePlayBattle) uiGamePlayBattle->OnBtWhenSUI();
    } else if (uiGamePlay) {
        uiGamePlay->OnBtWhenSUI();
    }
}

void PopupUnlockItem::BtClose() {
    if (previewItem) {
        if (modeBattle) {
            if (uiGamePlayBattle) uiGamePlayBattle->ReturnTryOn();
        } else if (uiGamePlay && uiGamePlay->panelCharacter) {
            uiGamePlay->panelCharacter->ReturnTrySetSprutePart();
        }
    }
    RestorePanelButtons();
    gameObject()->SetActive(false);
}

void PopupUnlockItem::OffMe() {
    UpdateCoin();
    if (btClose) btClose->SetInteractable(false);
    Invoke("OffMe", kCloseDelay, [this] {
        RestorePanelButtons();
        gameObject()->SetActive(false);
    });
}
