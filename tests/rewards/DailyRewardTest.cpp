// The daily reward popup: which days are due and how they look, what a claim
// unlocks, the reward panels, the "Daily_Bonus" event and the close button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Data.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "rewards/BtRewardDaily.h"
#include "rewards/PopupDaily.h"
#include "tests/rewards/RewardsTestSupport.h"
#include "tests/support/StoreFaults.h"

namespace rewardstest {
namespace {

// Tests open the popup through the router over values written to the store, then read the popup's
// public fields. Claimable reports what the cells offer and Claimed what the store holds, so a
// test can catch the two drifting apart.
class DailyRewardTest : public RewardsTest {
  protected:
    // Opens the popup over a stored calendar day and lets its selection settle.
    PopupDaily* Open(int calendarDay, std::vector<int> claimed = {}) {
        // The calendar day and the claims must be stored before the popup opens, because its due
        // days come from them. Claims are only ever set here, never cleared, so those of an
        // earlier call stay unless the test empties the store.
        Data::SetCountDayForDaily(calendarDay);
        for (int d : claimed) Data::SetRewardDaily(d, true);
        router->OpenPopupDaily();
        // One frame is not enough: daySelect is still -1 then, as the test of an early tap on get
        // relies on.
        Run(0.2);
        return Popup();
    }
    PopupDaily* Popup() const {
        return router->_popupDaily ? router->_popupDaily->GetComponent<PopupDaily>() : nullptr;
    }
    static std::vector<int> Claimable(const PopupDaily& p) {
        std::vector<int> out;
        for (int d = 0; d < 7; ++d)
            if (p.listBt[size_t(d)]->canGetReward) out.push_back(d);
        return out;
    }
    static std::vector<int> Claimed() {
        std::vector<int> out;
        for (int d = 0; d < 7; ++d)
            if (Data::GetRewardDaily(d)) out.push_back(d);
        return out;
    }
    // Every item of a day's row unlocked for the editor (or none of them).
    static bool RowUnlocked(int day) {
        // The day must be within 0 to 6, since the row is used without a null check. Status 1
        // means unlocked, and one item with any other status makes the result false, so false does
        // not prove that the whole row is locked.
        const PopupDaily::DayReward* r = PopupDaily::RewardOf(day);
        for (const auto& item : r->items)
            if (Data::GetStatusItemPart(r->characterIndex, item.slot, item.sprite, false) != 1)
                return false;
        return true;
    }
};

TEST_F(DailyRewardTest, DueDaysFollowTheCalendarAndMissedDaysAreClaimedFirstInOrder) {
    struct Case {
        const char* name;
        int calendarDay;
        std::vector<int> claimed;
        std::vector<int> claimable;
        int selected;
    };
    // A day is due when it is not after the calendar day and not claimed. On day 4 with 0, 1 and 3
    // claimed, days 2 and 4 are left and the earlier one is selected. Day 365 lies past the week,
    // so every unclaimed day is due. A selection of -1 means that nothing is.
    const Case cases[] = {
        {"first day", 0, {}, {0}, 0},
        {"first day claimed", 0, {0}, {}, -1},
        {"three days away", 3, {}, {0, 1, 2, 3}, 0},
        {"a gap in the claims", 4, {0, 1, 3}, {2, 4}, 2},
        {"a later year", 365, {0}, {1, 2, 3, 4, 5, 6}, 1},
        {"all claimed", 365, {0, 1, 2, 3, 4, 5, 6}, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the claims of the previous case would still count.
        eng::PlayerPrefs::DeleteAll();
        PopupDaily* p = Open(c.calendarDay, c.claimed);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Claimable(*p), c.claimable);
        EXPECT_EQ(p->daySelect, c.selected);
        EXPECT_EQ(p->btGet->interactable(), c.selected >= 0);
        for (int d = 0; d < 7; ++d) {
            const BtRewardDaily& cell = *p->listBt[size_t(d)];
            // A missed day gets the look of a finished one although it can still be claimed: on
            // day 3 with no claims, days 0 to 2 show the mark and the faded icon, yet all of them
            // are claimable. Only canGetReward tells the two apart.
            const bool done = d < c.calendarDay || Data::GetRewardDaily(d);
            EXPECT_EQ(cell.imgV->activeSelf(), done && d <= c.calendarDay) << "day " << d;
            // With calendar day 4 and claims on 0, 1 and 3, days 0 to 3 have the completed title,
            // day 4 the current one, and days 5 and 6 the next one. Once today is claimed it takes
            // the completed title too.
            eng::SpritePtr title = d > c.calendarDay    ? cell.sprTitleNext
                                   : done               ? cell.sprTitleCompleted
                                                        : cell.sprTitleCurrent;
            EXPECT_EQ(cell.title->sprite(), title) << "day " << d;
            EXPECT_FLOAT_EQ(cell.icon->color().a, done && d <= c.calendarDay ? 150.f / 255.f : 1.f)
                << "day " << d;
        }
        // Day 365 has no cell of its own, so the index would run past the seven cells.
        if (c.calendarDay < 7) {
            auto* today = p->listBt[size_t(c.calendarDay)]->GetComponent<eng::Image>();
            EXPECT_EQ(today->sprite(), p->spriteCurrentDay);
        }
        // The get button walks the due days in order.
        for (int d : c.claimable) {
            // A claim hides the main panel behind a reward panel, so the router is asked for the
            // popup again before each tap.
            router->OpenPopupDaily();  // still open: nothing new is made
            Tap(p->btGet);
            EXPECT_TRUE(Data::GetRewardDaily(d)) << "day " << d;
        }
        EXPECT_EQ(p->daySelect, -1);
        EXPECT_FALSE(p->btGet->interactable());
        // The popup has to be gone before the next case, as opening it while it is still open
        // makes nothing new and would keep the old state.
        router->ClosePopupDaily();
        Frames(1);
    }
}

TEST_F(DailyRewardTest, AClaimUnlocksItsItemsShowsItsPanelAndLogsDailyBonus) {
    struct Case {
        int day;
        bool bundle;
        size_t pictures;
    };
    // Day 2 and day 6 show the bundle panel with their pictures; the rest one picture.
    const Case cases[] = {{0, false, 1}, {1, false, 1}, {2, true, 2}, {3, false, 1},
                          {4, false, 1}, {5, false, 1}, {6, true, 5}};
    // The event's "level" parameter is expected to repeat this value.
    Data::SetLevelBattleStoryUnlock(4);
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        eng::FirebaseAnalytics::Reset();
        // The store is not emptied between rounds, so the claims add up to the whole week checked
        // at the end. Day 365 keeps each remaining day due, whatever order they are taken in.
        PopupDaily* p = Open(365);
        ASSERT_NE(p, nullptr);
        // Rules out that the claims of earlier rounds already completed this row, which would make
        // the check after the tap worthless.
        EXPECT_FALSE(RowUnlocked(c.day));
        Tap(p->listBt[size_t(c.day)]->btMe);

        EXPECT_TRUE(RowUnlocked(c.day));
        EXPECT_TRUE(Data::GetRewardDaily(c.day));
        EXPECT_FALSE(p->listBt[size_t(c.day)]->canGetReward);
        EXPECT_FALSE(p->popupMain->activeSelf());
        EXPECT_EQ(p->popupGR_1->activeSelf(), !c.bundle);
        EXPECT_EQ(p->popupGR_2->activeSelf(), c.bundle);
        if (c.bundle) {
            const auto& sprites = c.day == 2 ? p->spriteReward3rd : p->spriteReward7th;
            ASSERT_EQ(sprites.size(), c.pictures);
            // The loop covers all picture slots, not just the used ones: day 2 fills slots 0 and
            // 1, and the others must be off so that no picture of a larger bundle stays visible.
            for (size_t k = 0; k < p->imgRewardMultiple.size(); ++k) {
                eng::Image* img = p->imgRewardMultiple[k].get();
                EXPECT_EQ(img->gameObject()->activeSelf(), k < c.pictures) << k;
                if (k < c.pictures) EXPECT_EQ(img->sprite(), sprites[k]);
            }
        } else {
            // The single pictures skip day 2, which has a bundle, so later days move down by one:
            // days 0, 1, 3, 4 and 5 use pictures 0, 1, 2, 3 and 4.
            const size_t k = c.day < 2 ? size_t(c.day) : size_t(c.day - 1);
            EXPECT_EQ(p->imgRewardSingle->sprite(), p->spriteRewardSingle.at(k));
        }
        auto events = EventsNamed("Daily_Bonus");
        ASSERT_EQ(events.size(), 1u);
        // Days count from 0 in the code and from 1 in the event: day 2 is logged as "day_3" with
        // amount "3".
        EXPECT_EQ(Param(events[0], "reward"), "day_" + std::to_string(c.day + 1));
        EXPECT_EQ(Param(events[0], "amount"), std::to_string(c.day + 1));
        EXPECT_EQ(Param(events[0], "day_number"), "365");
        EXPECT_EQ(Param(events[0], "level"), "4");

        Tap(c.bundle ? p->btClosePGR_2 : p->btClosePGR_1);
        Frames(1);
        EXPECT_FALSE(router->_popupDaily);
    }
    EXPECT_EQ(Claimed(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(DailyRewardTest, OnlyADueUnclaimedDayIsEverGranted) {
    // A tap on get before the selection settles takes the earliest due day.
    Data::SetCountDayForDaily(2);
    // Only the flag of day 0 is set, not its items. Its row must therefore still be locked after
    // the tap, which shows that the tap granted day 1 alone.
    Data::SetRewardDaily(0, true);
    router->OpenPopupDaily();
    Frames(1);
    PopupDaily* p = Popup();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->daySelect, -1);
    Tap(p->btGet);
    EXPECT_EQ(Claimed(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(RowUnlocked(0));
    router->ClosePopupDaily();
    Frames(1);

    // Days outside the week, not yet due, or claimed grant nothing.
    eng::FirebaseAnalytics::Reset();
    p = Open(2, {0, 1});
    ASSERT_NE(p, nullptr);
    for (int day : {7, 3, 0}) {
        SCOPED_TRACE(day);
        // Setting the selection and calling the handler directly goes round the disabled button,
        // so the handler's own check is what gets tested. With calendar day 2, 7 is outside the
        // week, 3 is still to come and 0 is already claimed.
        p->daySelect = day;
        p->BtGetReward();
        EXPECT_EQ(Claimed(), (std::vector<int>{0, 1}));
        EXPECT_TRUE(p->popupMain->activeSelf());
    }
    EXPECT_TRUE(EventsNamed("Daily_Bonus").empty());
    // A day not yet due ignores its cell's tap.
    Tap(p->listBt[4]->btMe);
    EXPECT_FALSE(Data::GetRewardDaily(4));
}

TEST_F(DailyRewardTest, CloseShowsAnInterstitialOnlyAfterNineSecondsWhenAllowed) {
    struct Case {
        double at;
        bool showInter;
        bool inter;
    };
    const Case cases[] = {{1, true, false}, {8.9, true, false}, {9.1, true, true},
                          {30, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        host->inters.clear();
        Data::SetShowInter(c.showInter);
        // Open spends the remaining 0.2 s, so the tap on close falls at about the time of the
        // case: 8.7 plus 0.2 gives 8.9, just under the limit. The cases are in rising order
        // because the clock carries on from one to the next.
        RunTo(c.at - 0.2);
        PopupDaily* p = Open(0);
        ASSERT_NE(p, nullptr);
        Tap(p->btClose);
        Frames(1);
        EXPECT_EQ(host->inters, c.inter ? std::vector<std::string>{"popup_daily"}
                                        : std::vector<std::string>{});
        EXPECT_FALSE(router->_popupDaily);
    }
}

// A claimed day has all its items, an unclaimed one none of them.
TEST_F(DailyRewardTest, AClaimIsWholeOrAbsentWhereverTheGameStops) {
    const int kDay = 2;  // eleven items
    auto seed = [&] {
        // The restart comes before the clearing, so the store is emptied when the last round's
        // popup is gone.
        Relaunch();
        eng::PlayerPrefs::DeleteAll();
    };
    auto act = [&] {
        PopupDaily* p = Open(kDay, {0, 1});
        p->BtGetReward();
    };
    auto check = [&] {
        // The claim flag decides what the items must look like. Without it each item has to be at
        // -1, which is stricter than a locked row, since a row with ten of its eleven items
        // unlocked also counts as locked.
        const bool claimed = Data::GetRewardDaily(kDay);
        EXPECT_EQ(RowUnlocked(kDay), claimed);
        const PopupDaily::DayReward* r = PopupDaily::RewardOf(kDay);
        if (!claimed)
            for (const auto& item : r->items)
                EXPECT_EQ(Data::GetStatusItemPart(r->characterIndex, item.slot, item.sprite, false),
                          -1);
    };
    const int writes = testsupport::EveryFault(DataDir() + "/prefs.db", seed, act, check);
    // Eleven items and the claim flag make at least twelve writes. A smaller number would mean
    // that some writes were not tried as stopping points.
    EXPECT_GT(writes, int(PopupDaily::RewardOf(kDay)->items.size()));
    EXPECT_TRUE(Data::GetRewardDaily(kDay));
    EXPECT_TRUE(RowUnlocked(kDay));
}

}  // namespace
}  // namespace rewardstest
