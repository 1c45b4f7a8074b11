/*
 * Runs a timed set of random store offers that are paid for with a video or with coins. On opening
 * it either resumes the stored draw, taking the time since the last stamp off the countdown, or
 * makes a new one. A new draw picks the items, shows them, stores them and restarts the countdown,
 * which in turn asks for the next draw when it runs out. The seconds left and the quit stamp
 * belong together and are written as a pair on opening and on quitting.
 */
#include "rewards/SS_DailyDeal.h"

#include <algorithm>
#include <set>
#include <string>

#include "editor/EditorHost.h"
#include "foundation/CountCoin.h"
#include "foundation/Data.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/NotGrantedNotice.h"
#include "rewards/QuitStamp.h"
#include "rewards/ScreenStore.h"

ENG_REGISTER_COMPONENT(SS_DailyDeal);

namespace {

// BtBuy sends these slots to a video; the others cost coins.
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
    for (size_t k = 0; k < btBuy.size(); ++k)
        if (btBuy[k]) btBuy[k]->onClick.Add([this, k] { BtBuy(int(k)); }, this);
    if (btCloseReward) btCloseReward->onClick.Add([this] { BtCloseReward(); }, this);
}

// A stored draw counts only with exactly kSlots entries, each a valid item index and none
// repeated.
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
        // The clamp keeps a damaged stored value within one period before time is taken off. With
        // 5000 seconds left and a stamp 600 seconds old, 4400 remain.
        timeStop = std::clamp(Data::SecondsQuitSpin(), 0, kPeriod);
        secondsQuit = QuitStamp::Consume();
        if (secondsQuit > 0) eng::Log::Info("quit for " + std::to_string(secondsQuit) + " seconds");
        timeStop -= secondsQuit;
        std::vector<int> stored;
        try {
            // If this throws, stored stays empty, fails Usable and leads to a new draw.
            stored = Data::GetDataIndexRandomDD().indexRandoms;
        } catch (const std::exception& e) {
            eng::Log::Error(std::string("SS_DailyDeal: the stored draw is damaged: ") + e.what());
        }
        if (timeStop > 0 && Usable(stored)) {
            indexRandom = stored;
            SetSprite();
            StartCountdown();
        } else {
            if (timeStop > 0) eng::Log::Error("SS_DailyDeal: the stored draw is unusable, redrawing");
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
    // The list and its counter are reset together, as GetIndexRandom fills by the counter but
    // checks for repeats in the list.
    indexRandom.clear();
    countAddIndexRandom = 0;
    GetIndexRandom();
    SetSprite();
    SaveDataIndexRandom();
}

void SS_DailyDeal::GetIndexRandom() {
    // Draws again on a repeat, so it ends only if kItems is at least kSlots.
    while (countAddIndexRandom < kSlots) {
        const int index = eng::Random::Range(0, kItems);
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
        // The item picture is the slot's second child. A slot without one is passed over.
        if (!slot || slot->children().size() < 2) continue;
        auto* img = slot->children()[1]->GetComponent<eng::Image>();
        const size_t i = size_t(indexRandom[k]);
        if (img) img->SetSprite(i < items.size() ? items[i] : nullptr);
    }
}

void SS_DailyDeal::SaveDataIndexRandom() {
    eng::Log::Info("save");
    try {
        // The record is loaded first so that only its draw is replaced.
        IndexRandomDailyDeal record = Data::GetDataIndexRandomDD();
        record.indexRandoms = indexRandom;
        Data::SetDataIndexRandomDD(record);
    } catch (const std::exception& e) {
        // A damaged record is kept as it is; the new draw shows for this opening.
        eng::Log::Error(std::string("SS_DailyDeal: the stored draw is damaged, the new one is "
                                    "not stored: ") +
                        e.what());
    }
    // Reached after a failed save too, so the countdown restarts with the draw now on screen.
    timeStop = kPeriod;
    StartCountdown();
}

void SS_DailyDeal::StartCountdown() {
    // Drops the tick already waiting; otherwise two chains would run and the time would fall twice
    // as fast.
    CancelInvoke("stopWatch");
    stopWatch();
}

void SS_DailyDeal::stopWatch() {
    if (timeStop <= 0) {
        // NewDraw starts its own countdown, so this call returns without planning another tick.
        NewDraw();
        return;
    }
    // The second is taken off before the label is written: 5400 becomes 5399, shown as "1h29m".
    timeStop -= 1;
    hour = timeStop / 3600;
    min = timeStop / 60 - hour * 60;
    if (textTimer)
        textTimer->SetText("Refresh in: " + std::to_string(hour) + "h" + std::to_string(min) + "m");
    Invoke("stopWatch", 1, [this] { stopWatch(); });
}

void SS_DailyDeal::BtBuy(int slot) {
    if (slot < 0 || slot >= kSlots || size_t(slot) >= indexRandom.size()) return;
    if (VideoSlot(slot)) {
        // The store may be closed by the time the video ends, so the callback tests the reference
        // first.
        eng::Ref<SS_DailyDeal> self(this);
        EditorHost::Get().ShowVideo(
            [self, slot] {
                if (self) self->ActionUnlock(slot);
            },
            "store", "unlock item");
        return;
    }
    const int price = size_t(slot) < priceItem.size() ? priceItem[size_t(slot)] : 0;
    // Having exactly the price is enough. The check comes before the unlock, so a player who is
    // short gets no item.
    if (Data::CountCoin() < price) return;
    // Charged only for an item that was granted.
    if (!ActionUnlock(slot)) return;
    Data::SetCountCoin(Data::CountCoin() - price);
    if (countCoin) countCoin->UpdateCoin();
}

const std::vector<eng::SpritePtr>& SS_DailyDeal::Items() const {
    // A lasting empty list, so the returned reference stays valid when there is no store.
    static const std::vector<eng::SpritePtr> none;
    return screenStore ? screenStore->configStore.deal.items : none;
}

// Returns true only once the item's sprite name has been added to the stored premium list. Every
// failure leaves before that write, which is what lets BtBuy charge on the result.
bool SS_DailyDeal::ActionUnlock(int slot) {
    if (slot < 0 || size_t(slot) >= indexRandom.size()) return false;
    const size_t i = size_t(indexRandom[size_t(slot)]);
    // An index past the content gives no sprite and is refused like an item without one.
    const eng::SpritePtr sprite = i < Items().size() ? Items()[i] : nullptr;
    if (!sprite) {
        eng::Log::Error("SS_DailyDeal: deal item " + std::to_string(i) + " has no sprite");
        ShowNotGranted();
        return false;
    }
    DataPremiumitems premium;
    try {
        premium = Data::GetDataPremiumItems();
    } catch (const std::exception& e) {
        // The stored list stays as it is; nothing is granted.
        eng::Log::Error(std::string("SS_DailyDeal: premiumItems is damaged: ") + e.what());
        ShowNotGranted();
        return false;
    }
    premium.nameItems.push_back(sprite->name());
    Data::SetDataPremiumItems(premium);
    if (rewardItem) rewardItem->SetActive(true);
    if (iconReward) iconReward->SetSprite(sprite);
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
    // OnEnable subtracts the stamp's age from this number, so storing one without the other would
    // make the remaining time wrong.
    Data::SetSecondsQuitSpin(timeStop);
    const std::string stamp = QuitStamp::Write();
    eng::Log::Info("Spin quit");
    eng::Log::Info("quit at: " + stamp);
}
