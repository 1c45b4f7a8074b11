#pragma once
// One offer of the avatar shop: the avatar's pictures and a counter of the
// rewarded videos watched toward it; once bought, a sold-out view with the
// try-out and save buttons. The cell's object name is its offer index.
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

class ShopController;
struct StatusBt;

class BtWatchVideoInShop : public eng::Behaviour {
  public:
    static constexpr float kSpriteDelay = 0.01f;

    eng::Ref<ShopController> shopController;
    int indexMe = -1;
    eng::Ref<eng::Button> btWatchV;             // content
    eng::Ref<eng::GameObject> ViewSoldOut;      // content
    eng::Ref<eng::Button> btTryOut, btSave;     // the buttons of children 4 and 5
    std::vector<eng::Ref<eng::Image>> imgItem;  // content
    int _typeAvatar = 0;                        // content
    int _indexAvatar = 0;                       // content
    eng::Ref<eng::Text> textCountVideo;         // content

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;

    void SetSpriteIyem();
    void SetUpUI();
    void OnTap();
    void ActionGetReward();
    void BtTryOut();
    void BtSave();
    void BuyItemBuyVideo();
    void BuyItemByCoin();
    void BuyTryOutByVideo();
    void ActionTryOut();
    void BuyTryOutByCoin();
    void BuySaveByVideo();
    void ActionSave();
    void BuySaveByCoin();
    void EventBuy(const std::string& type);
    // Offers 0 to 8 that are bought.
    static int CountBuy();

    static std::string CounterText(int count, int limit);

  private:
    // The cell's row of the table, or null for a cell outside it.
    static StatusBt* Row(std::vector<StatusBt>& rows, int index);
    void ShowSoldOut();
    // The reward panel and the sold-out view, once a purchase is stored.
    void ShowBought();
    // Runs write as one store transaction; the player is told when not kept.
    bool Grant(const std::function<bool()>& write);
    eng::Ref<eng::GameObject> notGranted_;
    void OpenEditor();
    void RequestVideo(const std::string& position, const std::string& rewardType,
                      void (BtWatchVideoInShop::*then)());
    void PlaySoundClick();
    // False (and the player told) when the offer states cannot be written.
    bool CanChange();
};
