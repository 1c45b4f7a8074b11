#pragma once
// The store's daily deal: six of the 60 deal items, redrawn every 16 hours.
// Slots 0 and 3 are paid with a rewarded video, the others with coins; a
// bought item's sprite name joins "premiumItems". The countdown is stored
// ("secondsQuit" and the shared quit stamp) when the deal opens, when the
// store is left and when the game quits, and the next opening subtracts the
// time elapsed since the stamp. An item already in "premiumItems" shows as
// owned and is not sold again.
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

class CountCoin;
class ScreenStore;

class SS_DailyDeal : public eng::Behaviour {
  public:
    static constexpr int kPeriod = 57600;
    static constexpr int kSlots = 6;
    static constexpr int kItems = 60;

    eng::Ref<ScreenStore> screenStore;
    std::vector<eng::Ref<eng::GameObject>> imgItem;  // content: the slots
    std::vector<int> priceItem;                      // content
    std::vector<eng::Ref<eng::Button>> btBuy;        // content: one per slot
    eng::Ref<CountCoin> countCoin;                   // content
    eng::Ref<eng::Text> textTimer;                   // content
    eng::Ref<eng::GameObject> rewardItem;            // content
    eng::Ref<eng::Image> iconReward;                 // content
    eng::Ref<eng::Button> btCloseReward;             // content

    std::vector<int> indexRandom;
    int countAddIndexRandom = 0;
    int timeStop = kPeriod;
    int secondsQuit = 0;
    int hour = 0, min = 0;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnApplicationQuit() override;

    void GetIndexRandom();
    void SetSprite();
    void SaveDataIndexRandom();
    void stopWatch();
    void BtBuy(int slot);
    // Grants the slot's item; false when nothing could be granted, and the
    // player is told so.
    bool ActionUnlock(int slot);
    // Whether the slot's item is in "premiumItems" already.
    bool Owned(int slot) const;
    void BtCloseReward();
    void ActionOut();

    // A stored draw the deal can show: six distinct indices of the items.
    static bool Usable(const std::vector<int>& draw);

  private:
    void ShowNotGranted();
    eng::Ref<eng::GameObject> notGranted_;  // the notice on screen, if any

    const std::vector<eng::SpritePtr>& Items() const;
    eng::SpritePtr ItemOf(int slot) const;
    // Appends the slot's item to "premiumItems"; false when it is damaged.
    bool StoreItem(const eng::SpritePtr& item);
    // Grants the slot after write (nothing, or the charge) in one transaction.
    bool Grant(int slot, const std::function<bool()>& pay);
    void ShowOwned(int slot, bool owned);
    std::vector<std::string> buyLabels_;  // the buy buttons' own texts
    void NewDraw();
    void StartCountdown();
};
