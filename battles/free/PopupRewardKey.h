#pragma once
// The key popup: three keys and three locked coin chests. A tap on a chest
// flies the next key to it; the key unlocks the chest, which draws its
// reward, shows it and flies coins to the counter while the coin balance
// counts up. After the third key the popup closes to the end screen.
#include <functional>
#include <vector>

#include "battles/free/CountUp.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Object.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class CreateCoinFly;

class PopupRewardKey : public eng::Behaviour {
  public:
    static constexpr int kKeys = 3;
    static constexpr CountUpStep kCountStep{5, 0.01f};
    static constexpr int kCountStartBelow = 5;

    static eng::Ref<PopupRewardKey> instance;

    // ---- layout ----
    std::vector<eng::Ref<eng::GameObject>> key;
    eng::Ref<CreateCoinFly> createCoinFly;
    eng::Ref<eng::Text> textCoin;
    eng::Ref<eng::GameObject> posCoinEnd;

    // ---- state ----
    int countKey = 0;                // keys used
    eng::RoutineId waitAddCoin = 0;  // the running count-up

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    // Raises the coin balance by coin and counts the counter up to it; a
    // count-up still running stops first (its coins are already paid).
    void UpdateCoin(int coin, std::function<void()> callBack);
};

// A chest of the key popup.
class BtGetRewardedKey : public eng::Behaviour {
  public:
    static constexpr int kMinCoin = 10, kMaxCoin = 55;  // [10, 55)
    static constexpr float kKeySeconds = 1.f, kCoinsAfterUnlock = 0.5f;
    static constexpr float kCountAfter = 0.8f, kCloseAfter = 1.f;

    // ---- layout ----
    eng::Ref<PopupRewardKey> popupRewardKey;  // the popup above when left out
    eng::Ref<eng::Text> textCoin;
    eng::Ref<eng::GameObject> viewLock;
    eng::Ref<eng::Button> btMe;  // this object's button when left out

    int coinBonus = 0;

    void Serialize(eng::Fields& f) override;
    void Awake() override;

    // Uses the next key on this chest; an opened chest takes no key.
    void OnTap();
    // The key has arrived: the reward is drawn and shown, the lock opens and
    // the coins fly a moment later.
    void Unlock();
    // Coins fly to the counter and the balance counts up by the reward.
    void CreateCoinFly();
    // After the last key the popup closes to the end screen.
    void SetOffPopup();
    static int RandomCoin();
    bool drawn() const { return drawn_; }

  private:
    // Draws the reward once, so a chest never pays what it does not show.
    void Draw();
    bool drawn_ = false, opened_ = false;
};
