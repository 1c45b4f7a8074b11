/*
 * Lets the player claim the daily rewards that are due and shows what each one gave. SelectDay
 * picks the earliest claimable day, or a cell names one through SetValueReward, and both ways end
 * in BtGetReward. Grant stores the items and the claim in one transaction before it touches the
 * view, then opens the reward panel, logs the event and selects the next day. A throw on the way
 * is caught in BtGetReward, which closes the popup.
 */
#include "rewards/PopupDaily.h"

#include <stdexcept>
#include <string>

#include "foundation/Data.h"
#include "foundation/GameHost.h"
#include "foundation/SeamlessData.h"
#include "foundation/UiControllerStart.h"
#include "platform/GameObject.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rewards/BtRewardDaily.h"
#include "services/VelaAnalytics.h"

ENG_REGISTER_COMPONENT(PopupDaily);

// The table is static, so the returned pointer stays valid. Each entry gives a character index and
// then slot and sprite pairs. Days 2 and 6 are bundles, the other days hold one item.
const PopupDaily::DayReward* PopupDaily::RewardOf(int day) {
    static const DayReward kRewards[kDays] = {
        {0, {{18, 2}}},
        {0, {{23, 0}}},
        {1,
         {{9, 17},
          {12, 16},
          {14, 12},
          {16, 19},
          {19, 7},
          {28, 33},
          {28, 29},
          {33, 17},
          {6, 13},
          {7, 12},
          {10, 5}}},
        {0, {{21, 4}}},
        {0, {{20, 1}}},
        {0, {{22, 0}}},
        {0,
         {{16, 20},
          {26, 32},
          {17, 2},
          {18, 8},
          {19, 7},
          {21, 6},
          {26, 5},
          {25, 11},
          {27, 11},
          {2, 11},
          {24, 10},
          {28, 9}}},
    };
    return day >= 0 && day < kDays ? &kRewards[day] : nullptr;
}

void PopupDaily::Serialize(eng::Fields& f) {
    f("btGet", btGet);
    f("btClose", btClose);
    f("listBt", listBt);
    f("popupMain", popupMain);
    f("popupGR_1", popupGR_1);
    f("popupGR_2", popupGR_2);
    f("btClosePGR_1", btClosePGR_1);
    f("btClosePGR_2", btClosePGR_2);
    f("imgRewardSingle", imgRewardSingle);
    f("imgRewardMultiple", imgRewardMultiple);
    f("spriteRewardSingle", spriteRewardSingle);
    f("spriteReward3rd", spriteReward3rd);
    f("spriteReward7th", spriteReward7th);
    f("spriteCurrentDay", spriteCurrentDay);
}

void PopupDaily::Awake() {
    uiControllerStart = UiControllerStart::instance;
    seamlessData = SeamlessData::instance;
    // Read once here, so the highlighted day does not move while the popup is open.
    countDay = Data::CountDayForDaily();
    if (btGet) btGet->onClick.Add([this] { BtGetReward(); }, this);
    if (btClose) btClose->onClick.Add([this] { BtClose(); }, this);
    if (btClosePGR_1) btClosePGR_1->onClick.Add([this] { ClosePGR_1(); }, this);
    if (btClosePGR_2) btClosePGR_2->onClick.Add([this] { ClosePGR_2(); }, this);
}

void PopupDaily::Start() {
    Invoke("SelectDay", kSelectDelay, [this] { SelectDay(); });
    SetSpriteFollowDay();
}

BtRewardDaily* PopupDaily::Cell(int day) const {
    // Both ends are checked, so a daySelect of -1 or a list shorter than seven cells gives null,
    // and Claimable then answers false.
    return day >= 0 && size_t(day) < listBt.size() ? listBt[size_t(day)].get() : nullptr;
}

bool PopupDaily::Claimable(int day) const {
    const BtRewardDaily* cell = Cell(day);
    return cell && cell->canGetReward;
}

void PopupDaily::SetSpriteFollowDay() {
    // A stored day past the week, such as 7, highlights no cell, though unclaimed days can still
    // be claimed.
    if (countDay < 0 || countDay >= kDays) return;
    if (BtRewardDaily* cell = Cell(countDay))
        if (auto* img = cell->GetComponent<eng::Image>()) img->SetSprite(spriteCurrentDay);
}

void PopupDaily::SetValueReward(int day) {
    // Choosing a day also tries to claim it at once. A day that is not due is only logged.
    daySelect = day;
    BtGetReward();
}

void PopupDaily::SelectDay() {
    PlaySoundClick();
    // Cleared first so that -1 remains when no day is claimable, in which case the get button is
    // switched off.
    daySelect = -1;
    for (int d = 0; d < kDays; ++d)
        if (Claimable(d)) {
            daySelect = d;
            return;
        }
    if (btGet) btGet->SetInteractable(false);
}

void PopupDaily::BtGetReward() {
    // Before the first selection the earliest due day is taken; otherwise only
    // the selected day, and only when it is due and unclaimed.
    if (daySelect < 0)
        for (int d = 0; d < kDays && daySelect < 0; ++d)
            if (Claimable(d)) daySelect = d;
    if (!Claimable(daySelect)) {
        eng::Log::Info("PopupDaily: day " + std::to_string(daySelect) + " cannot be claimed");
        return;
    }
    const int day = daySelect;
    const bool ok = eng::Guard("PopupDaily::BtGetReward", [&] { Grant(day); });
    // Guard answers false when Grant threw, and the popup then closes instead of staying half
    // updated.
    if (!ok && uiControllerStart) uiControllerStart->ClosePopupDaily();
}

void PopupDaily::Grant(int day) {
    const DayReward* reward = RewardOf(day);
    if (!reward) throw std::runtime_error("no reward for day " + std::to_string(day));
    // The day's items and its claim are kept together or not at all.
    {
        // A throw before Commit leaves the transaction uncommitted. The block ends it before the
        // view is updated, so a panel opens only for a reward that was stored.
        eng::PlayerPrefs::Transaction tx;
        for (const Item& item : reward->items)
            Data::SetStatusItemPart(reward->characterIndex, item.slot, item.sprite, 1, false);
        Data::SetRewardDaily(day, true);
        if (!tx.Commit()) throw std::runtime_error("day " + std::to_string(day) + " not stored");
    }
    SetBtAfGR(day);
    OpenPopupGR(day);
    EventDailyBonus(day);
    // Must follow SetBtAfGR, which refreshes the claimed cell, because the search for the next day
    // reads the cells' flags.
    SelectDay();
}

void PopupDaily::SetBtAfGR(int day) {
    // After Grant this repeats the value already stored. A direct call to this method sets the
    // claim itself, but unlocks no items.
    Data::SetRewardDaily(day, true);
    BtRewardDaily* cell = Cell(day);
    if (!cell) throw std::runtime_error("no cell for day " + std::to_string(day));
    cell->SetUpUI();
    eng::Log::Info("day =" + std::to_string(day));
}

void PopupDaily::OpenPopupGR(int day) {
    // The two bundle days fill several pictures in the second panel, the others one picture in the
    // first.
    if (day == 2 || day == 6) {
        const std::vector<eng::SpritePtr>& sprites = day == 2 ? spriteReward3rd : spriteReward7th;
        if (popupGR_2) popupGR_2->SetActive(true);
        for (size_t k = 0; k < imgRewardMultiple.size(); ++k) {
            eng::Image* img = imgRewardMultiple[k].get();
            if (!img) continue;
            // A bundle with fewer pictures than places leaves the rest empty.
            const bool has = k < sprites.size() && sprites[k];
            img->gameObject()->SetActive(has);
            if (has) img->SetSprite(sprites[k]);
        }
    } else {
        // Maps a day to its place in spriteRewardSingle, which skips the bundle days: day 3 uses
        // entry 2 and day 5 entry 4. The -1 entries are not reached, because days 2 and 6 took the
        // branch above. day must lie within 0 to 6, which Grant ensures through RewardOf.
        static const int kSingleIndex[kDays] = {0, 1, -1, 2, 3, 4, -1};
        const int k = kSingleIndex[day];
        if (popupGR_1) popupGR_1->SetActive(true);
        if (imgRewardSingle && size_t(k) < spriteRewardSingle.size())
            imgRewardSingle->SetSprite(spriteRewardSingle[size_t(k)]);
    }
    if (popupMain) popupMain->SetActive(false);
}

void PopupDaily::EventDailyBonus(int day) {
    VelaAnalytics* analytics = VelaAnalytics::Instance();
    if (!analytics) return;
    // Sent after the claim is stored, so amount includes the day just claimed. If days 0 and 1
    // were taken before, claiming day 2 reports "day_3" with amount 3.
    analytics->LogEvent("Daily_Bonus",
                        VelaToolKit::TextParams{
                            {"reward", "day_" + std::to_string(day + 1)},
                            {"amount", std::to_string(CountReward())},
                            {"day_number", std::to_string(Data::CountDayForDaily())},
                            {"level", std::to_string(Data::LevelBattleStoryUnlock())},
                        });
}

void PopupDaily::ClosePGR_1() {
    PlaySoundClick();
    if (popupGR_1) popupGR_1->SetActive(false);
    // The main panel was hidden when this one opened, so the whole popup closes with it.
    if (uiControllerStart) uiControllerStart->ClosePopupDaily();
}

void PopupDaily::ClosePGR_2() {
    PlaySoundClick();
    if (popupGR_2) popupGR_2->SetActive(false);
    if (uiControllerStart) uiControllerStart->ClosePopupDaily();
}

void PopupDaily::BtClose() {
    PlaySoundClick();
    // The cast drops the fraction: 8.9 seconds counts as 8 and closes directly, 9.0 can show the
    // ad.
    if (int(eng::Time::time()) >= kInterAfterSeconds && Data::ShowInter()) {
        eng::Ref<PopupDaily> self(this);
        GameHost::Get().ShowInter(
            [self] {
                // With an ad the popup closes from this callback, and the Ref covers a popup that
                // was destroyed meanwhile.
                if (self) self->ActionClose();
            },
            "popup_daily");
        return;
    }
    ActionClose();
}

void PopupDaily::ActionClose() {
    if (uiControllerStart) uiControllerStart->ClosePopupDaily();
}

void PopupDaily::PlaySoundClick() {
    if (SeamlessData* sd = seamlessData.get()) sd->PlaySoundClick();
}

int PopupDaily::CountReward() {
    int n = 0;
    // Counts the stored claims, not the cells, so it works without an open popup and gives 0 to 7.
    for (int d = 0; d < kDays; ++d) n += Data::GetRewardDaily(d) ? 1 : 0;
    return n;
}
