/*
 * Runs one shop offer: rewarded videos or coins pay for the item, a try-out or a save, and the
 * cell and the shop's popups follow. Each purchase reads its own copy of the status table, changes
 * this cell's row in it and writes the whole table back. Video purchases go through RequestVideo,
 * whose callback counts one video in an Action method; coin purchases charge and store inside one
 * Grant. All of it depends on OnEnable having set indexMe, because Row yields null for -1 and the
 * purchase then stops.
 */
#include "rewards/BtWatchVideoInShop.h"

#include <charconv>

#include "foundation/Data.h"
#include "foundation/GameHost.h"
#include "foundation/SeamlessData.h"
#include "foundation/StartController.h"
#include "foundation/Wallet.h"
#include "foundation/records/StatusBtShop.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/NotGrantedNotice.h"
#include "rewards/ShopController.h"
#include "services/VelaAnalytics.h"

ENG_REGISTER_COMPONENT(BtWatchVideoInShop);

namespace {

// Positions among the cell's children, so reordering the children in the layout breaks the lookup
// in Awake.
constexpr int kTryOutChild = 4, kSaveChild = 5;

// Null when the cell has too few children; Awake and ShowSoldOut check for that.
eng::Button* ButtonOfChild(eng::GameObject* g, int index) {
    const auto& children = g->children();
    return index < int(children.size()) ? children[size_t(index)]->GetComponent<eng::Button>()
                                        : nullptr;
}

}  // namespace

std::string BtWatchVideoInShop::CounterText(int count, int limit) {
    return "AD(" + std::to_string(count) + "/" + std::to_string(limit) + ")";
}

void BtWatchVideoInShop::Serialize(eng::Fields& f) {
    f("btWatchV", btWatchV);
    f("ViewSoldOut", ViewSoldOut);
    f("imgItem", imgItem);
    f("_typeAvatar", _typeAvatar);
    f("_indexAvatar", _indexAvatar);
    f("textCountVideo", textCountVideo);
}

void BtWatchVideoInShop::Awake() {
    shopController = gameObject()->GetComponentInParent<ShopController>();
    btTryOut = ButtonOfChild(gameObject(), kTryOutChild);
    btSave = ButtonOfChild(gameObject(), kSaveChild);
    if (btWatchV) btWatchV->onClick.Add([this] { OnTap(); }, this);
    if (btTryOut) btTryOut->onClick.Add([this] { BtTryOut(); }, this);
    if (btSave) btSave->onClick.Add([this] { BtSave(); }, this);
    // SetSpriteIyem needs indexMe, which is set in OnEnable and not here, so the pictures are
    // filled in after a short delay.
    Invoke("SetSpriteIyem", kSpriteDelay, [this] { SetSpriteIyem(); });
}

void BtWatchVideoInShop::OnEnable() {
    const std::string& name = gameObject()->name();
    int index = -1;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must be a non-negative number. "3" gives 3; "3a" stops before the end, "-2"
    // is negative and an empty name fails to parse, so these give -1.
    indexMe = ec == std::errc() && end == name.data() + name.size() && index >= 0 ? index : -1;
    if (indexMe < 0) eng::Log::Error("BtWatchVideoInShop: cell \"" + name + "\" is not an offer");
    SetUpUI();
}

// The pointer leads into the caller's vector, so it is good only while that vector lives and is
// not resized. Callers keep the table in a local for this reason.
StatusBt* BtWatchVideoInShop::Row(std::vector<StatusBt>& rows, int index) {
    return index >= 0 && size_t(index) < rows.size() ? &rows[size_t(index)] : nullptr;
}

void BtWatchVideoInShop::SetSpriteIyem() {
    if (!shopController) return;
    const auto& sprites = shopController->configShop.SpritesOf(indexMe);
    // Stops at the shorter of the two lists; picture slots beyond the configured sprites keep what
    // they show.
    for (size_t k = 0; k < imgItem.size() && k < sprites.size(); ++k)
        if (imgItem[k]) imgItem[k]->SetSprite(sprites[k]);
}

void BtWatchVideoInShop::SetUpUI() {
    StatusBtShop status = ShopController::ReadStatus();
    const StatusBt* row = Row(status.StatusBts, indexMe);
    // A cell outside the table keeps its current look.
    if (!row) return;
    if (row->buyItem) {
        ShowSoldOut();
    } else if (textCountVideo) {
        textCountVideo->SetText(CounterText(row->countVideoBuyItem, row->limitVideoBuyItem));
    }
}

void BtWatchVideoInShop::ShowSoldOut() {
    if (btWatchV) btWatchV->gameObject()->SetActive(false);
    if (ViewSoldOut) ViewSoldOut->SetActive(true);
    if (btTryOut) btTryOut->gameObject()->SetActive(true);
    if (btSave) btSave->gameObject()->SetActive(true);
}

void BtWatchVideoInShop::RequestVideo(const std::string& position, const std::string& rewardType,
                                      void (BtWatchVideoInShop::*then)()) {
    // The video ends long after this call returns, and the cell may be gone by then. The callback
    // holds a Ref and tests it instead of capturing this.
    eng::Ref<BtWatchVideoInShop> self(this);
    GameHost::Get().ShowVideo(
        [self, then] {
            if (self) (self.get()->*then)();
        },
        position, rewardType);
}

void BtWatchVideoInShop::OnTap() {
    PlaySoundClick();
    // Asked before the video, so that nobody watches one for a reward that cannot be stored, and
    // again in ActionGetReward, since the answer may have changed meanwhile.
    if (!CanChange()) return;
    RequestVideo("popup_shop", "unlock_item_in_shop", &BtWatchVideoInShop::ActionGetReward);
}

void BtWatchVideoInShop::BuyItemBuyVideo() {
    OnTap();
}

void BtWatchVideoInShop::ActionGetReward() {
    if (!CanChange()) return;
    StatusBtShop status = ShopController::ReadStatus();
    StatusBt* row = Row(status.StatusBts, indexMe);
    if (!row) return;
    row->countVideoBuyItem += 1;
    // With a limit of 3, the videos that bring the count to 1 and 2 only move the counter; the one
    // that brings it to 3 also sets buyItem and unlocks the avatar.
    const bool bought = row->countVideoBuyItem >= row->limitVideoBuyItem;
    if (bought) row->buyItem = true;
    // The offer is sold out together with every unlock of its avatar.
    if (!Grant([&] {
            Data::SetStatusBtShop(status);
            // Before the last video the table write is enough. On the last one, a failed unlock
            // makes the whole write report failure, and the cell is then left as it was.
            return !bought || ShopController::UnlockAvatarShop(indexMe, 0);
        }))
        return;
    if (textCountVideo)
        textCountVideo->SetText(CounterText(row->countVideoBuyItem, row->limitVideoBuyItem));
    if (bought) ShowBought();
}

void BtWatchVideoInShop::BuyItemByCoin() {
    if (!CanChange()) return;
    StatusBtShop status = ShopController::ReadStatus();
    StatusBt* row = Row(status.StatusBts, indexMe);
    // Too few coins ends the purchase quietly, before Grant could tell the player that something
    // was not kept.
    if (!row || !Wallet::CanAfford(Currency::Coin, row->coinBuyItem)) return;
    // Changes only the local copy, which the lambda below stores. If Grant fails, the copy is
    // dropped and the flag with it.
    row->buyItem = true;
    if (!Grant([&] {
            // Charging comes first, so a refused charge returns before the table is written or the
            // avatar unlocked.
            if (!Wallet::Charge(Currency::Coin, row->coinBuyItem)) return false;
            Data::SetStatusBtShop(status);
            return ShopController::UnlockAvatarShop(indexMe, 0);
        }))
        return;
    if (shopController) shopController->OffConfirmBuyItem();
    ShowBought();
}

void BtWatchVideoInShop::ShowBought() {
    if (shopController) shopController->OnPopupGR(indexMe);
    ShowSoldOut();
}

// A cell without a shop controller still runs the write through the shared helper, with
// notGranted_ as its own slot for the notice.
bool BtWatchVideoInShop::Grant(const std::function<bool()>& write) {
    if (shopController) return shopController->Grant(write);
    return rewards::GrantOrTell(write, gameObject(), notGranted_);
}

void BtWatchVideoInShop::OpenEditor() {
    // The offer index, view type and selected avatar are set before ForceStartGame, so they are in
    // place when the game starts.
    if (SeamlessData* sd = SeamlessData::instance.get()) {
        sd->indexCharInShop = indexMe;
        sd->typeViewCharacter = TypeViewCharacter::characterInShop;
    }
    Data::SetCharacterSelected(_typeAvatar);
    if (StartController* start = StartController::instance.get())
        start->ForceStartGame();
    else
        eng::Log::Error("BtWatchVideoInShop: no start controller to open the editor");
}

void BtWatchVideoInShop::BtTryOut() {
    PlaySoundClick();
    OpenEditor();
}

void BtWatchVideoInShop::BuyTryOutByVideo() {
    PlaySoundClick();
    if (!CanChange()) return;
    RequestVideo("shop", "tryout_avatar", &BtWatchVideoInShop::ActionTryOut);
}

void BtWatchVideoInShop::ActionTryOut() {
    if (!CanChange()) return;
    StatusBtShop status = ShopController::ReadStatus();
    StatusBt* row = Row(status.StatusBts, indexMe);
    if (!row) return;
    row->countVideoBuyTryOut += 1;
    const bool paid = row->countVideoBuyTryOut >= row->limitVideoBuyTryOrSave;
    if (paid) row->buyTryOut = true;
    Data::SetStatusBtShop(status);
    // With a limit of 2, the first video only refreshes the confirm popup with the new count, and
    // the second closes it and opens the editor.
    if (!paid) {
        if (shopController)
            shopController->SetUiPopupConfirmBuyTryOut(
                row->limitVideoBuyTryOrSave, row->countVideoBuyTryOut, row->coinTryOrSave);
        return;
    }
    if (shopController) shopController->OffConfirmBuyTryOut();
    OpenEditor();
}

// Follows BuyItemByCoin, but there is no avatar to unlock: the charge and the table are the whole
// write, and the editor opens only after it is kept.
void BtWatchVideoInShop::BuyTryOutByCoin() {
    if (!CanChange()) return;
    StatusBtShop status = ShopController::ReadStatus();
    StatusBt* row = Row(status.StatusBts, indexMe);
    if (!row || !Wallet::CanAfford(Currency::Coin, row->coinTryOrSave)) return;
    row->buyTryOut = true;
    if (!Grant([&] {
            if (!Wallet::Charge(Currency::Coin, row->coinTryOrSave)) return false;
            Data::SetStatusBtShop(status);
            return true;
        }))
        return;
    if (shopController) shopController->OffConfirmBuyTryOut();
    OpenEditor();
}

void BtWatchVideoInShop::BtSave() {
    PlaySoundClick();
    // Passes _indexAvatar, the avatar's own index, and not indexMe, the offer's row in the table.
    if (shopController) shopController->SaveAvatar(_indexAvatar);
}

void BtWatchVideoInShop::BuySaveByVideo() {
    if (!CanChange()) return;
    RequestVideo("shop", "save_avatar", &BtWatchVideoInShop::ActionSave);
}

void BtWatchVideoInShop::ActionSave() {
    if (!CanChange()) return;
    StatusBtShop status = ShopController::ReadStatus();
    StatusBt* row = Row(status.StatusBts, indexMe);
    if (!row) return;
    row->countVideoBuySave += 1;
    const bool paid = row->countVideoBuySave >= row->limitVideoBuyTryOrSave;
    if (paid) row->buySave = true;
    // The paid save and the copy in the collection are kept together.
    if (!Grant([&] {
            Data::SetStatusBtShop(status);
            // An unfinished count stores only the table; the avatar is copied with the video that
            // reaches the limit.
            return !paid || ShopController::StoreAvatarCopy(_indexAvatar);
        }))
        return;
    if (shopController) {
        // While videos are still owed, the popup is shown again with the new count and the coin
        // price; once paid, it closes and the archive opens.
        if (!paid) {
            shopController->OnConfirmBuySave(row->limitVideoBuyTryOrSave, row->countVideoBuySave,
                                             row->coinTryOrSave, indexMe);
        } else {
            shopController->OffConfirmBuySave();
            ShopController::ShowArchive();
        }
    }
    EventBuy("video");
}

void BtWatchVideoInShop::BuySaveByCoin() {
    if (!CanChange()) return;
    StatusBtShop status = ShopController::ReadStatus();
    StatusBt* row = Row(status.StatusBts, indexMe);
    // Only a purchase that happened is logged.
    if (!row || !Wallet::CanAfford(Currency::Coin, row->coinTryOrSave)) return;
    row->buySave = true;
    if (!Grant([&] {
            if (!Wallet::Charge(Currency::Coin, row->coinTryOrSave)) return false;
            Data::SetStatusBtShop(status);
            // A copy that cannot be stored fails the whole Grant, so the popup stays and neither
            // the archive nor the log event follows.
            return ShopController::StoreAvatarCopy(_indexAvatar);
        }))
        return;
    if (shopController) shopController->OffConfirmBuySave();
    ShopController::ShowArchive();
    EventBuy("coin");
}

bool BtWatchVideoInShop::CanChange() {
    // Without a controller there is nothing to ask, and changes are allowed.
    return !shopController || shopController->CanChangeStatus();
}

void BtWatchVideoInShop::EventBuy(const std::string& type) {
    if (VelaAnalytics* analytics = VelaAnalytics::Instance())
        analytics->LogEvent("shop_picked", VelaToolKit::TextParams{
                                               {"offer_ name", std::to_string(indexMe + 1)},
                                               {"amount", std::to_string(CountBuy())},
                                               {"type", type},
                                           });
}

int BtWatchVideoInShop::CountBuy() {
    const StatusBtShop status = ShopController::ReadStatus();
    int n = 0;
    // Bounded by the table's size as well as kShopAvatars, so a short table is not read past its
    // end and rows beyond the shop's avatars are not counted.
    for (size_t i = 0; i < status.StatusBts.size() && i < size_t(ShopController::kShopAvatars); ++i)
        n += status.StatusBts[i].buyItem ? 1 : 0;
    return n;
}

void BtWatchVideoInShop::PlaySoundClick() {
    if (SeamlessData* sd = SeamlessData::instance.get()) sd->PlaySoundClick();
}
