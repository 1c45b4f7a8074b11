#pragma once
// The avatar shop, the hub's shop tab: a cell per ready-made avatar bought
// with rewarded videos, the reward panel that shows a bought avatar, and the
// confirm panels that offer a purchase, a try-out or a save for videos or
// coins. Offer states live in "statusBtShop1" and are read anew at each step.
#include <functional>
#include <vector>

#include "foundation/records/DataCharacter.h"
#include "foundation/records/StatusBtShop.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"

namespace eng {
class Button;
class GameObject;
class Image;
}  // namespace eng

class BtWatchVideoInShop;
class PopupConfirmInShop;

// The pictures of each offer: entry i, offer i.
struct ConfigShop {
    struct ListSpriteProduct {
        std::vector<eng::SpritePtr> sprite;
    };
    std::vector<ListSpriteProduct> product;

    // {"product": [{"sprite": [sprite paths]}, ...]}; a missing sprite stays null.
    static ConfigShop FromJson(const eng::Json& data);
    // The pictures of an offer; empty for one the table does not hold.
    const std::vector<eng::SpritePtr>& SpritesOf(int index) const;
};

class ShopController : public eng::Behaviour {
  public:
    static constexpr int kShopAvatars = 9;

    std::vector<eng::Ref<eng::Image>> listImgInPGR;  // content
    eng::Ref<eng::GameObject> popupRW;               // content
    eng::Ref<eng::Button> btCloseRW;                 // content
    ConfigShop configShop;
    eng::Ref<PopupConfirmInShop> confirmBuyItem, confirmBuySave, confirmBuyTryOut;  // content
    std::vector<eng::Ref<BtWatchVideoInShop>> listProduct;                          // content
    int indexProductSelected = 0;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;

    void OnConfirmBuyItem(int limitVideo, int countWatched, int priceCoin, int index);
    void OnConfirmBuySave(int limitVideo, int countWatched, int priceCoin, int index);
    void OnConfirmBuyTryOut(int limitVideo, int countWatched, int priceCoin, int index);
    void SetUiPopupConfirmBuyItem(int limitVideo, int countWatched, int priceCoin);
    void SetUiPopupConfirmBuySave(int limitVideo, int countWatched, int priceCoin);
    void SetUiPopupConfirmBuyTryOut(int limitVideo, int countWatched, int priceCoin);
    void OffConfirmBuyItem();
    void OffConfirmBuySave();
    void OffConfirmBuyTryOut();
    void BuyItemByVideo();
    void BuyItemByCoin();
    void BuyTryOutByVideo();
    void BuyTryOutByCoin();
    void BuySaveByVideo();
    void BuySaveByCoin();

    // Unlocks offer index's avatar (one store transaction) and shows it.
    void ReturnReward(int index);
    // Writes the unlocks of shop avatar indexAvatar; false when its seed
    // cannot be read. Meant inside the transaction of the purchase.
    static bool UnlockAvatarShop(int indexAvatar, int indexType);
    void OnPopupGR(int index);
    void ClosePopupRW();
    // Shop avatar indexAvatar of "dataAvatarShop", a fresh copy; throws when
    // the seed is damaged or has no such entry.
    static DataCharacter GetDataChar(int indexAvatar);
    // Copies a shop avatar into the collection (one store transaction) and
    // shows the archive.
    void SaveAvatar(int indexAvatar);
    // The writes of a save: a new ID and the copy in "saveCharacter"; false
    // when the seed or the collection cannot be read.
    static bool StoreAvatarCopy(int indexAvatar);
    // The hub's archive tab with the grid rebuilt, after a save.
    static void ShowArchive();
    // Runs write as one store transaction (GrantOrTell): the notice shows
    // over the tab when it is not kept.
    bool Grant(const std::function<bool()>& write);

    // The stored offer states. A damaged record reads as the default table
    // (and is logged); a short one is padded with the default rows.
    static StatusBtShop ReadStatus();
    // False when the stored offer states are damaged: the player is told, the
    // stored text stays as it is and the purchase step does nothing.
    bool CanChangeStatus();

  private:
    eng::Json configShopData_;  // content: the table's data asset
    BtWatchVideoInShop* Selected() const;
    void PlaySoundClick();
    eng::Ref<eng::GameObject> notGranted_;  // the notice on screen, if any
};
