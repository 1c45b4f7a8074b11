/*
 * Spends keys on chests and pays what they hold. A tap sends the next key to the chest, and a
 * chain of delayed calls then draws the reward, flies the coins, counts the balance up and tries
 * to close the popup. The chests share the popup's countKey, which picks the key to fly and tells
 * when the last one is used.
 */
#include "battles/free/PopupRewardKey.h"

#include <string>
#include <utility>

#include "battles/free/CoinFly.h"
#include "battles/free/PanelBattle.h"
#include "battles/free/UiBattleController.h"
#include "foundation/GameHost.h"
#include "foundation/Wallet.h"
#include "platform/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

ENG_REGISTER_COMPONENT(PopupRewardKey);
ENG_REGISTER_COMPONENT(BtGetRewardedKey);

eng::Ref<PopupRewardKey> PopupRewardKey::instance;

void PopupRewardKey::Serialize(eng::Fields& f) {
    f("key", key);
    f("createCoinFly", createCoinFly);
    f("textCoin", textCoin);
    f("posCoinEnd", posCoinEnd);
}

void PopupRewardKey::Awake() {
    instance = this;
    if (textCoin) textCoin->SetText(std::to_string(Wallet::Balance(Currency::Coin)));
}

void PopupRewardKey::OnDestroy() {
    // Cleared only while it still points here, so a newer popup that has taken the slot keeps it.
    if (instance.get() == this) instance = nullptr;
}

void PopupRewardKey::UpdateCoin(int coin, std::function<void()> callBack) {
    if (waitAddCoin) StopCoroutine(waitAddCoin);
    waitAddCoin =
        StartCoroutine(CountUpBalance(Currency::Coin, textCoin.get(), coin,
                                      kCountStep, kCountStartBelow, std::move(callBack)));
}

// ---- chests ----

void BtGetRewardedKey::Serialize(eng::Fields& f) {
    f("popupRewardKey", popupRewardKey);
    f("textCoin", textCoin);
    f("viewLock", viewLock);
    f("btMe", btMe);
}

void BtGetRewardedKey::Awake() {
    if (!popupRewardKey) popupRewardKey = gameObject()->GetComponentInParent<PopupRewardKey>();
    if (!btMe) btMe = gameObject()->GetComponent<eng::Button>();
    if (btMe) btMe->onClick.Add([this] { OnTap(); }, this);
}

int BtGetRewardedKey::RandomCoin() {
    return eng::Random::Range(kMinCoin, kMaxCoin);
}

void BtGetRewardedKey::OnTap() {
    PopupRewardKey* popup = popupRewardKey.get();
    if (!popup || opened_) return;
    popup->countKey += 1;
    // A tap past the third key still raises countKey, but returns before opened_ is set.
    // SetOffPopup tests for fewer than kKeys, so the extra count does not hold the popup open.
    if (popup->countKey > PopupRewardKey::kKeys) return;
    GameHost::Get().PlaySoundClick();
    opened_ = true;
    if (btMe) btMe->SetInteractable(false);
    // countKey is already raised, so the first tap takes key[0] and the third key[2]. Without such
    // a key in the layout the chest unlocks at once.
    const size_t index = size_t(popup->countKey - 1);
    eng::GameObject* flier = index < popup->key.size() ? popup->key[index].get() : nullptr;
    if (!flier) {
        Unlock();
        return;
    }
    const eng::Vec2 lock = viewLock ? viewLock->transform().position() : transform().position();
    eng::Tweens::Move(flier->transform(), lock, kKeySeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([this, used = eng::Ref<eng::GameObject>(flier)] {
            // The key stays in the lock it opened.
            if (used) used->SetActive(false);
            Unlock();
        });
}

void BtGetRewardedKey::Draw() {
    if (drawn_) return;
    drawn_ = true;
    coinBonus = RandomCoin();
    if (textCoin) textCoin->SetText(std::to_string(coinBonus));
    if (viewLock) viewLock->SetActive(false);
}

void BtGetRewardedKey::Unlock() {
    Draw();
    // Counted from the tap, the key lands at 1 s, the coins fly at 1.5 s and the count starts at
    // 2.3 s.
    Invoke("CreateCoinFly", kCoinsAfterUnlock, [this] { CreateCoinFly(); });
}

void BtGetRewardedKey::CreateCoinFly() {
    PopupRewardKey* popup = popupRewardKey.get();
    if (!popup) return;
    Draw();
    if (popup->createCoinFly && popup->posCoinEnd)
        popup->createCoinFly->CreateCoin(transform().position(),
                                         popup->posCoinEnd->transform().position());
    Invoke("UpdateCoin", kCountAfter, [this] {
        PopupRewardKey* popup = popupRewardKey.get();
        if (!popup) return;
        // The count-up runs on the popup, not on this chest, so the callback holds a reference and
        // tests it before use.
        popup->UpdateCoin(coinBonus, [self = eng::Ref<BtGetRewardedKey>(this)] {
            if (self)
                self->Invoke("SetOffPopup", kCloseAfter, [s = self.get()] { s->SetOffPopup(); });
        });
    });
}

void BtGetRewardedKey::SetOffPopup() {
    PopupRewardKey* popup = popupRewardKey.get();
    // Reached after a chest's count-up; with fewer than three keys used the popup stays open.
    if (!popup || popup->countKey < PopupRewardKey::kKeys) return;
    if (PanelBattle* panel = PanelBattle::instance.get()) {
        panel->ClosePopupRewardedKey();
    } else if (UiBattleController* host = UiBattleController::instance.get()) {
        // Opened before any match: there is no end screen to show.
        host->ClosePopupRewardedKey();
    }
}
