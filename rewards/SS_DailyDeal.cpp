/*
 * Keeps a draw of distinct deal items, counts down to the next draw and sells the items for coins
 * or a video. OnEnable restores the stored draw and time, or makes a new draw, and then stores the
 * countdown again through ActionOut. The countdown is a chain of one-second calls to stopWatch,
 * which redraws when it runs out. Purchases by either payment meet in Grant, which pays, stores
 * the item and then shows it as owned.
 */
#include "rewards/SS_DailyDeal.h"

#include <algorithm>
#include <set>
#include <string>

#include "foundation/CountCoin.h"
#include "foundation/Data.h"
#include "foundation/GameHost.h"
#include "foundation/Wallet.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/NotGrantedNotice.h"
#include "rewards/QuitStamp.h"
#include "rewards/ScreenStore.h"

ENG_REGISTER_COMPONENT(SS_DailyDeal);

namespace {

// Slots paid with a video; BtBuy sends the others down the coin path.
bool VideoSlot(int slot) {
    return slot == 0 || slot == 3;
}

}  // namespace

void SS_DailyDeal::Serialize(eng::Fields& f) {
    f("imgItem", imgItem);
    f("priceItem", priceItem);
    f("btBuy", btBuy);
    f("countCoin", countCoin);
    f("textTimer", textTimer);
    f("rewardItem", rewardItem);
    f("iconReward", iconReward);
    f("btCloseReward", btCloseReward);
}

void SS_DailyDeal::Awake() {
    screenStore = gameObject()->GetComponentInParent<ScreenStore>();
    for (size_t k = 0; k < btBuy.size(); ++k) {
        if (btBuy[k]) btBuy[k]->onClick.Add([this, k] { BtBuy(int(k)); }, this);
        const eng::Text* label =
            btBuy[k] ? btBuy[k]->gameObject()->GetComponentInChildren<eng::Text>(true) : nullptr;
        // Filled for a missing button or label too, so an index into buyLabels_ stays the slot
        // number.
        buyLabels_.push_back(label ? label->text() : "");
    }
    if (btCloseReward) btCloseReward->onClick.Add([this] { BtCloseReward(); }, this);
}

// Checks a draw read from storage before it is used as indices. insert reports false for a value
// already seen, so a duplicate fails along with an index outside 0 to kItems - 1.
bool SS_DailyDeal::Usable(const std::vector<int>& draw) {
    if (draw.size() != size_t(kSlots)) return false;
    std::set<int> seen;
    for (int i : draw)
        if (i < 0 || i >= kItems || !seen.insert(i).second) return false;
    return true;
}

void SS_DailyDeal::OnEnable() {
    if (!Data::FirstOpenDailyDeal()) {
        Data::SetFirstOpenDailyDeal(true);
        NewDraw();
    } else {
        // Clamped so that a stored value out of range can neither stretch the period nor go below
        // 0. From there, subtracting even the largest int32_t does not overflow.
        timeStop = std::clamp(Data::SecondsQuitSpin(), 0, kPeriod);
        // Has to come before ActionOut below, which writes a new stamp. As the old one is cleared
        // here, that write finds none and does not charge the mystery box a second time.
        secondsQuit = QuitStamp::Consume(QuitStamp::kBoxSeconds);
        if (secondsQuit > 0) eng::Log::Info("quit for " + std::to_string(secondsQuit) + " seconds");
        timeStop -= secondsQuit;
        std::vector<int> stored;
        try {
            // If this throws, stored stays empty, Usable refuses it and a new draw is made.
            stored = Data::GetDataIndexRandomDD().indexRandoms;
        } catch (const std::exception& e) {
            eng::Log::Error(std::string("SS_DailyDeal: the stored draw is damaged: ") + e.what());
        }
        if (timeStop > 0 && Usable(stored)) {
            indexRandom = stored;
            SetSprite();
            StartCountdown();
        } else {
            // Logged only when time was left, as then the draw itself is the reason; a period that
            // has run out is the ordinary case.
            if (timeStop > 0)
                eng::Log::Error("SS_DailyDeal: the stored draw is unusable, redrawing");
            timeStop = kPeriod;
            NewDraw();
        }
    }
    // Stored at once too, so a run that is killed loses no elapsed time.
    ActionOut();
}

void SS_DailyDeal::OnApplicationQuit() {
    ActionOut();
}

void SS_DailyDeal::NewDraw() {
    indexRandom.clear();
    // Reset together with the list, because GetIndexRandom counts up to kSlots from here. A
    // leftover 6 would leave the new draw empty.
    countAddIndexRandom = 0;
    GetIndexRandom();
    SetSprite();
    SaveDataIndexRandom();
}

void SS_DailyDeal::GetIndexRandom() {
    while (countAddIndexRandom < kSlots) {
        const int index = eng::Random::Range(0, kItems);
        // An index already drawn is tried again without counting. The loop can end because kItems
        // is far larger than kSlots.
        if (std::find(indexRandom.begin(), indexRandom.end(), index) != indexRandom.end()) continue;
        indexRandom.push_back(index);
        countAddIndexRandom += 1;
        eng::Log::Info("countAddIndexRandom = " + std::to_string(countAddIndexRandom));
    }
}

void SS_DailyDeal::SetSprite() {
    const std::vector<eng::SpritePtr>& items = Items();
    for (size_t k = 0; k < indexRandom.size() && k < imgItem.size(); ++k) {
        eng::GameObject* slot = imgItem[k].get();
        if (!slot || slot->children().size() < 2) continue;
        // The item's picture is the slot's second child; a slot with fewer children is skipped
        // above.
        auto* img = slot->children()[1]->GetComponent<eng::Image>();
        const size_t i = size_t(indexRandom[k]);
        if (img) img->SetSprite(i < items.size() ? items[i] : nullptr);
    }
    // Ownership belongs to the item, not the slot, so a new draw has to refresh the buttons as
    // well.
    for (int k = 0; k < kSlots; ++k) ShowOwned(k, Owned(k));
}

void SS_DailyDeal::ShowOwned(int slot, bool owned) {
    eng::Button* button = size_t(slot) < btBuy.size() ? btBuy[size_t(slot)].get() : nullptr;
    if (!button) return;
    // Works both ways, as a slot locked for an owned item must open again when a redraw puts
    // another item there.
    button->SetInteractable(!owned);
    if (eng::Text* label = button->gameObject()->GetComponentInChildren<eng::Text>(true))
        if (owned || size_t(slot) < buyLabels_.size())
            label->SetText(owned ? "Owned" : buyLabels_[size_t(slot)]);
    // The video or coin mark goes: nothing is asked for an owned item.
    eng::GameObject* icon = button->gameObject()->GetChild(0);
    // Left alone if the first child is the label itself, which must stay visible to read "Owned".
    if (icon && !icon->GetComponent<eng::Text>()) icon->SetActive(!owned);
}

// Items are matched by sprite name, the same value StoreItem appends, so a renamed sprite no
// longer counts as owned.
bool SS_DailyDeal::Owned(int slot) const {
    const eng::SpritePtr item = ItemOf(slot);
    if (!item) return false;
    try {
        const auto names = Data::GetDataPremiumItems().nameItems;
        return std::find(names.begin(), names.end(), item->name()) != names.end();
    } catch (const std::exception&) {
        return false;  // told when a purchase tries to write over it
    }
}

void SS_DailyDeal::SaveDataIndexRandom() {
    eng::Log::Info("save");
    try {
        // The record is read first and only its indices are replaced. A damaged one throws here,
        // before the write.
        IndexRandomDailyDeal record = Data::GetDataIndexRandomDD();
        record.indexRandoms = indexRandom;
        Data::SetDataIndexRandomDD(record);
    } catch (const std::exception& e) {
        // A damaged record is kept as it is; the new draw shows for this opening.
        eng::Log::Error(std::string("SS_DailyDeal: the stored draw is damaged, the new one is "
                                    "not stored: ") +
                        e.what());
    }
    // Must be above 0 before the countdown starts: stopWatch calls NewDraw at 0, and NewDraw comes
    // back here, so the two would call each other without end.
    timeStop = kPeriod;
    StartCountdown();
}

void SS_DailyDeal::StartCountdown() {
    // Drops a pending tick first; otherwise two chains would run and the time would fall twice as
    // fast. The direct call then fills the label without waiting a second.
    CancelInvoke("stopWatch");
    stopWatch();
}

void SS_DailyDeal::stopWatch() {
    if (timeStop <= 0) {
        NewDraw();
        return;
    }
    timeStop -= 1;
    hour = timeStop / 3600;
    // Minutes beyond the full hours: 57599 seconds give 15 hours and 959 - 900 = 59 minutes, shown
    // as "15h59m".
    min = timeStop / 60 - hour * 60;
    if (textTimer)
        textTimer->SetText("Refresh in: " + std::to_string(hour) + "h" + std::to_string(min) + "m");
    Invoke("stopWatch", 1, [this] { stopWatch(); });
}

void SS_DailyDeal::BtBuy(int slot) {
    if (slot < 0 || slot >= kSlots || size_t(slot) >= indexRandom.size()) return;
    if (Owned(slot)) return;
    if (VideoSlot(slot)) {
        // Checked when the video ends, as the store may have been closed by then.
        eng::Ref<SS_DailyDeal> self(this);
        GameHost::Get().ShowVideo(
            [self, slot] {
                if (self) self->ActionUnlock(slot);
            },
            "store", "unlock item");
        return;
    }
    const int price = size_t(slot) < priceItem.size() ? priceItem[size_t(slot)] : 0;
    // Too few coins end the press here, before Grant and its notice.
    if (!Wallet::CanAfford(Currency::Coin, price)) return;
    // The item and its price are kept together or not at all.
    Grant(slot, [price] { return Wallet::Charge(Currency::Coin, price); });
}

const std::vector<eng::SpritePtr>& SS_DailyDeal::Items() const {
    static const std::vector<eng::SpritePtr> none;
    return screenStore ? screenStore->configStore.deal.items : none;
}

eng::SpritePtr SS_DailyDeal::ItemOf(int slot) const {
    if (slot < 0 || size_t(slot) >= indexRandom.size()) return nullptr;
    const size_t i = size_t(indexRandom[size_t(slot)]);
    return i < Items().size() ? Items()[i] : nullptr;
}

bool SS_DailyDeal::ActionUnlock(int slot) {
    // A video watched for an item owned meanwhile grants nothing twice.
    if (Owned(slot)) return false;
    return Grant(slot, [] { return true; });
}

bool SS_DailyDeal::Grant(int slot, const std::function<bool()>& pay) {
    if (slot < 0 || size_t(slot) >= indexRandom.size()) return false;
    // Looked up before pay runs, so an item without a sprite is never charged.
    const eng::SpritePtr sprite = ItemOf(slot);
    if (!sprite) {
        eng::Log::Error("SS_DailyDeal: deal item " + std::to_string(indexRandom[size_t(slot)]) +
                        " has no sprite");
        ShowNotGranted();
        return false;
    }
    eng::GameObject* over = screenStore ? screenStore->gameObject() : gameObject();
    // The payment comes first and && stops at a failed one, so no item is stored unpaid. If
    // StoreItem fails after the charge, the whole step counts as failed.
    if (!rewards::GrantOrTell([&] { return pay() && StoreItem(sprite); }, over, notGranted_))
        return false;
    ShowOwned(slot, true);
    if (rewardItem) rewardItem->SetActive(true);
    if (iconReward) iconReward->SetSprite(sprite);
    return true;
}

// Appends without looking for duplicates; BtBuy and ActionUnlock test Owned before they get here.
bool SS_DailyDeal::StoreItem(const eng::SpritePtr& item) {
    DataPremiumitems premium;
    try {
        premium = Data::GetDataPremiumItems();
    } catch (const std::exception& e) {
        // The stored list stays as it is; nothing is granted.
        eng::Log::Error(std::string("SS_DailyDeal: premiumItems is damaged: ") + e.what());
        return false;
    }
    premium.nameItems.push_back(item->name());
    Data::SetDataPremiumItems(premium);
    return true;
}

// Over the whole store; it goes by itself.
void SS_DailyDeal::ShowNotGranted() {
    rewards::ShowNotGranted(screenStore ? screenStore->gameObject() : gameObject(), notGranted_);
}

void SS_DailyDeal::BtCloseReward() {
    if (rewardItem) rewardItem->SetActive(false);
}

void SS_DailyDeal::ActionOut() {
    eng::PlayerPrefs::Transaction tx;
    // The seconds left are true only for the moment of the stamp, so both are written in one
    // transaction. Write opens its own inside this one.
    Data::SetSecondsQuitSpin(timeStop);
    const std::string stamp = QuitStamp::Write(QuitStamp::kBoxSeconds);
    tx.Commit();
    eng::Log::Info("Spin quit");
    eng::Log::Info("quit at: " + stamp);
}
