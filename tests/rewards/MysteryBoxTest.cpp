/*
 * Plays the mystery box from opening to prize and checks what survives when it is interrupted. A
 * spin stores its flag, its cooldown and the owed cell when it starts, turns through seventeen
 * highlights, then grants one to three unowned items of the chosen cell, or the whole avatar if
 * none is left. The countdown is carried from one opening to the next by the stored seconds and a
 * quit stamp, so tests set these before opening and move the wall clock between runs. The last
 * tests stop the game during a spin and require that it is granted exactly once or was never
 * begun.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BoxTestSupport.h"
#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "foundation/records/DataLibrary.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "rewards/MysteyRandom.h"
#include "rewards/PopupMysteyBox.h"
#include "rewards/QuitStamp.h"
#include "tests/support/StoreFaults.h"

using rewardstest::HomeTest;

namespace {

// Box and countdown are reached through the router, the store and the box's public fields. Eight
// seconds is the usual run in these tests, long enough for a whole spin with its prize.
class MysteryBoxTest : public HomeTest {
  protected:
    PopupMysteyBox* Open() {
        router->OpenMysteyBox();
        Frames(1);
        return router->_mysteyBox ? router->_mysteyBox->GetComponent<PopupMysteyBox>() : nullptr;
    }
    void Close() {
        // Goes through the router and not the box's own close button, then gives the box a frame
        // to disappear so that the next Open makes a new one.
        router->CloseMysteyBox();
        Frames(1);
    }
    // A spin from its button to the end of the final pulse.
    static void SpinThrough(PopupMysteyBox& box) {
        ASSERT_TRUE(box.btWishFree && box.btWishFree->gameObject()->activeSelf());
        box.btWishFree->onClick();
        Run(8);
    }
    // Shown on the spin panel (which hides while a reward is on screen).
    static bool Shown(const eng::Ref<eng::Button>& b) { return b && b->gameObject()->activeSelf(); }
    static bool TimerShown(const PopupMysteyBox& box) {
        return box.textTimer && box.textTimer->gameObject()->activeSelf();
    }
    // The last argument is true for items from the box, while the daily reward checks pass false
    // for the same call. Any status above 0 counts as owned.
    static bool Owned(const CharInBox& box, const ItemOfCharInBox& item) {
        return Data::GetStatusItemPart(box.indexChar, item.indexPart, item.indexItem, true) > 0;
    }
    // A seed whose first draw in [1, 4) is k.
    static uint64_t SeedDrawing(int k) {
        // The number must be 1, 2 or 3, or the search never ends. The generator has already made
        // its draw on return, so callers seed it again with the result.
        for (uint64_t s = 1;; s++) {
            eng::Random::Seed(s);
            if (eng::Random::Range(1, 4) == k) return s;
        }
    }
    // Sets up a player who has already used the first free spin and is waiting. It must run before
    // the box opens, because the countdown is read then. With 0 or fewer seconds left, the box
    // would be free.
    static void WishOn(int secondsLeft) {
        Data::Setwish_mysterybox(true);
        Data::SetfirstOpenSpin(true);
        Data::SetsecondsQuitSpin(secondsLeft);
    }
};

TEST_F(MysteryBoxTest, WithoutTheSwitchEveryOpeningOffersTheFreeSpin) {
    // Flag, seconds and a fresh stamp together would make the player wait if the switch were on.
    // Only the missing switch makes this spin free.
    Data::SetfirstOpenSpin(true);
    Data::SetsecondsQuitSpin(5000);
    QuitStamp::Write();
    PopupMysteyBox* box = Open();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isFreeTurn);
    EXPECT_TRUE(Shown(box->btWishFree));
    EXPECT_FALSE(Shown(box->btWishVideo));
    EXPECT_FALSE(TimerShown(*box));
    EXPECT_EQ(EventsNamed("mystery_open").size(), 1u);
    // Cells, prize lists and avatar pictures are all looked up with the same index, so their
    // numbers must match.
    EXPECT_EQ(box->mysteyRandoms.size(), box->configMysteryBox.charBox.size());
    EXPECT_EQ(box->spriteAvatar.size(), box->mysteyRandoms.size());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MysteryBoxTest, ASpinHighlightsSeventeenCellsWithoutRepeatsAndGrantsUnownedPrizes) {
    PopupMysteyBox* box = Open();
    ASSERT_NE(box, nullptr);
    box->btWishFree->onClick();
    ASSERT_EQ(EventsNamed("mystery_start").size(), 1u);
    EXPECT_EQ(Param(EventsNamed("mystery_start")[0], "type"), "free");
    // The flag is set by the tap itself, before any frame runs, so stopping the game right
    // afterwards cannot bring the first free spin back.
    EXPECT_TRUE(Data::firstOpenSpin());
    Frames(2);
    EXPECT_FALSE(box->btWishFree->interactable()) << "no second spin while one runs";
    Run(8);

    ASSERT_EQ(box->highlighted.size(), 17u);
    EXPECT_NE(box->highlighted.front(), 0);
    for (size_t i = 1; i < box->highlighted.size(); i++)
        EXPECT_NE(box->highlighted[i], box->highlighted[i - 1]) << "step " << i;
    // The cell where the highlight stops is the one whose prizes are given, so the picture and the
    // reward agree.
    EXPECT_EQ(box->indexSelected, box->highlighted.back());
    EXPECT_TRUE(box->btWishFree->interactable());

    const CharInBox& prizes = box->configMysteryBox.charBox.at(size_t(box->indexSelected));
    ASSERT_GE(box->indexItemReward.size(), 1u);
    ASSERT_LE(box->indexItemReward.size(), 3u);
    // Nothing was owned: the first prizes in order are won.
    for (size_t j = 0; j < box->indexItemReward.size(); j++) {
        // The entries are positions in the cell's prize list, not item numbers. With nothing
        // owned, a draw of two gives positions 0 and 1.
        EXPECT_EQ(box->indexItemReward[j], int(j));
        EXPECT_TRUE(Owned(prizes, prizes.items[j]));
    }
    for (size_t p = box->indexItemReward.size(); p < prizes.items.size(); p++)
        EXPECT_FALSE(Owned(prizes, prizes.items[p]));
    EXPECT_FALSE(box->getFullChar);
    EXPECT_TRUE(box->rewardLack->activeSelf());
    EXPECT_FALSE(box->rewardFull->activeSelf());
    int slots = 0;
    for (auto& s : box->imgItem) slots += s->activeSelf();
    EXPECT_EQ(slots, int(box->indexItemReward.size()));
    EXPECT_FALSE(box->popupWish->gameObject()->activeSelf()) << "the spin panel hid";

    // Accepting brings the spin panel back.
    ASSERT_FALSE(box->btAccept.empty());
    // The reward has to be accepted before the next spin can be started, as the spin panel stays
    // hidden until then.
    box->btAccept[0]->onClick();
    Run(0.5);
    EXPECT_FALSE(box->rewardLack->activeSelf());
    EXPECT_TRUE(box->popupWish->gameObject()->activeSelf());
    EXPECT_EQ(EventsNamed("mystery_finish").size(), 1u);
}

TEST_F(MysteryBoxTest, ThePrizeDrawSkipsOwnedItemsAndFallsBackToTheWholeAvatar) {
    PopupMysteyBox* box = Open();
    ASSERT_NE(box, nullptr);
    // Choosing the cell by hand skips the roulette, so the prize search is tested alone.
    box->indexSelected = 2;
    const CharInBox& prizes = box->configMysteryBox.charBox.at(2);
    ASSERT_GE(prizes.items.size(), 4u);
    // Three asked for, two left: both are won.
    for (size_t p = 0; p + 2 < prizes.items.size(); p++)
        Data::SetStatusItemPart(prizes.indexChar, prizes.items[p].indexPart,
                                prizes.items[p].indexItem, 1, true);
    // Seeding again puts the generator back before the draw that gives 3, so the search asks for
    // three prizes.
    eng::Random::Seed(SeedDrawing(3));
    box->SearchItem();
    const int n = int(prizes.items.size());
    // With six prizes the first four would be owned and positions 4 and 5 won. The search stops at
    // the end of the list and does not fill up with owned items.
    EXPECT_EQ(box->indexItemReward, (std::vector<int>{n - 2, n - 1}));
    EXPECT_FALSE(box->getFullChar);
    int slots = 0;
    for (auto& s : box->imgItem) slots += s->activeSelf();
    EXPECT_EQ(slots, 2);
    EXPECT_TRUE(box->CharIsGeted());

    // Everything owned: the whole avatar.
    box->rewardLack->SetActive(false);
    box->SearchItem();
    EXPECT_TRUE(box->indexItemReward.empty());
    EXPECT_TRUE(box->getFullChar);
    EXPECT_TRUE(box->rewardFull->activeSelf());
    EXPECT_FALSE(box->rewardLack->activeSelf());
    EXPECT_EQ(box->imgAvatarFull->sprite(), box->spriteAvatar.at(2));
}

TEST_F(MysteryBoxTest, TheWholeAvatarIsSavedOnceWithItsBoxId) {
    PopupMysteyBox* box = Open();
    ASSERT_NE(box, nullptr);
    box->indexSelected = 4;
    box->SaveCharBox();
    // The second call must find the avatar already saved, or the collection would hold it twice.
    box->SaveCharBox();
    DataLibrary library = DataLibrary::GetInstanceFromData();
    ASSERT_EQ(library.listCharacter.size(), 1u);
    const DataCharacter& saved = library.listCharacter[0];
    // The ID is 10000 plus the cell, so cell 4 gives 10004. This keeps it tied to its box and lets
    // a second save recognise it.
    EXPECT_EQ(saved.ID, 10004);
    EXPECT_EQ(saved.name, "name");
    EXPECT_TRUE(saved.inMB);
    std::optional<DataCharacter> seed = box->GetDataChar();
    ASSERT_TRUE(seed);
    EXPECT_EQ(saved.indexSpritePart, seed->indexSpritePart);
    for (size_t s = 0; s < seed->indexSpritePart.size(); s++) {
        // A negative number marks a slot without a sprite, so there is no item to unlock for it.
        if (seed->indexSpritePart[s] < 0) continue;
        EXPECT_EQ(
            Data::GetStatusItemPart(seed->characterIndex, int(s), seed->indexSpritePart[s], true),
            1)
            << "slot " << s;
    }

    // A damaged collection is left as it is.
    Data::SetListCharacter("{broken");
    // Another cell is used, so the save is not skipped merely because the avatar is already known.
    box->indexSelected = 5;
    box->SaveCharBox();
    EXPECT_EQ(Data::ListCharacter(), "{broken");
}

TEST_F(MysteryBoxTest, AFreeSpinWithTheSwitchOnStartsTheWholeCooldown) {
    Data::Setwish_mysterybox(true);
    PopupMysteyBox* box = Open();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isFreeTurn);
    box->btWishFree->onClick();
    // The whole 24 hours, 86400 s, are stored with the tap and not when the prize comes. Leaving
    // during the roulette therefore gains no second free spin.
    EXPECT_EQ(Data::secondsQuitSpin(), 86400) << "stored at once";
    Run(8);
    EXPECT_FALSE(box->isFreeTurn);
    EXPECT_TRUE(Shown(box->btWishVideo));
    EXPECT_FALSE(Shown(box->btWishFree));
    EXPECT_TRUE(TimerShown(*box));
    EXPECT_GT(box->timeStop, 86400 - 10);

    // A countdown that ran out earlier does not leave the box free for good.
    Close();
    // An expired countdown makes the box free again. The new spin must start from 86400 and not
    // add to the -500, or the box would stay free.
    Data::SetsecondsQuitSpin(-500);
    box = Open();
    ASSERT_TRUE(box->isFreeTurn);
    box->btWishFree->onClick();
    Run(8);
    EXPECT_TRUE(Shown(box->btWishVideo));
    EXPECT_GT(box->timeStop, 86400 - 10);
}

TEST_F(MysteryBoxTest, AVideoSpinWaitsForTheRewardAndKeepsTheCountdownRunning) {
    WishOn(3600);
    PopupMysteyBox* box = Open();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(Shown(box->btWishVideo));
    box->btWishVideo->onClick();
    ASSERT_EQ(host->videos.size(), 1u);
    EXPECT_EQ(host->videos[0].position, "mysteybox");
    EXPECT_EQ(host->videos[0].rewardType, "item");
    EXPECT_EQ(Param(EventsNamed("mystery_start").at(0), "type"), "purchase");
    // Time passes without an answer from the video, and the roulette has to stay still.
    Run(1);
    EXPECT_TRUE(box->highlighted.empty()) << "no spin without the reward";
    host->Reward();
    Run(8);
    EXPECT_EQ(box->highlighted.size(), 17u);
    EXPECT_TRUE(Shown(box->btWishVideo));
    // About nine seconds of the countdown went by, none was given back.
    EXPECT_NEAR(box->timeStop, 3600 - 9, 2);
    host->videos.clear();
    box->btWishVideo->onClick();
    host->Reward();
    Run(8);
    // One second of waiting and two spins of eight seconds make 17. A video spin must not restart
    // the cooldown or pause it.
    EXPECT_NEAR(box->timeStop, 3600 - 17, 2);
}

TEST_F(MysteryBoxTest, TheCountdownSurvivesClosingAndAStartLater) {
    WishOn(3600);
    QuitStamp::Write();  // the last closing
    Relaunch(600);
    PopupMysteyBox* box = Open();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->secondsQuit, 600);
    EXPECT_TRUE(Shown(box->btWishVideo));
    EXPECT_EQ(box->textTimer->text(), "00:49:59");
    // 3600 less the 600 s away is 3000, and opening takes off one more second at once: 2999 s,
    // shown as 00:49:59.
    EXPECT_EQ(box->timeStop, 2999);

    // Closed, the game quits, and opens again ten minutes later.
    Run(10);
    Close();
    const int stored = Data::secondsQuitSpin();
    EXPECT_NEAR(stored, 2989, 1);
    Relaunch(600);
    box = Open();
    // The first second is again taken off at opening, on top of the ten minutes away.
    EXPECT_EQ(box->timeStop, stored - 600 - 1);
    EXPECT_TRUE(Shown(box->btWishVideo));

    // An hour later it is over.
    Close();
    // Fewer than 2400 s were left, so an hour is more than enough to end the wait.
    Relaunch(3600);
    box = Open();
    EXPECT_TRUE(box->isFreeTurn);
    EXPECT_TRUE(Shown(box->btWishFree));
}

TEST_F(MysteryBoxTest, AKillWithTheBoxOpenLosesNoElapsedTime) {
    WishOn(3600);
    PopupMysteyBox* box = Open();
    ASSERT_NE(box, nullptr);
    Run(5);
    // No quit hook: the process is killed.
    Launch();
    // The clock moves before the box opens, as the time away is worked out at opening. The
    // expected 605 is the 5 s with the box open plus the 600 s away, so it must be stored or
    // stamped without help from the quit hook.
    eng::WallClock::Advance(600);
    box = Open();
    EXPECT_NEAR(box->timeStop, 3600 - 605, 2);
}

TEST_F(MysteryBoxTest, TheQuitHookStoresTheCountdownAndTheStamp) {
    WishOn(100);
    PopupMysteyBox* box = Open();
    ASSERT_NE(box, nullptr);
    Run(3);
    // Clears earlier lines, so the message checked below comes from this quit.
    ClearLog();
    eng::Engine::Get().SendQuit();
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "the box deactivates itself";
    // The box is switched off but not yet destroyed, so its countdown can still be compared with
    // the stored one.
    EXPECT_EQ(Data::secondsQuitSpin(), box->timeStop);
    EXPECT_NE(eng::PlayerPrefs::GetString(QuitStamp::key), "");
    EXPECT_TRUE(Logged("Spin quit"));
}

TEST_F(MysteryBoxTest, TheCountdownEndsInFreeMode) {
    WishOn(3);
    PopupMysteyBox* box = Open();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->textTimer->text(), "00:00:02");
    // Two seconds are left after opening. The box has to change to the free spin on its own,
    // without being opened again.
    Run(4);
    EXPECT_TRUE(box->isFreeTurn);
    EXPECT_TRUE(Shown(box->btWishFree));
    EXPECT_TRUE(box->btWishFree->interactable());
    EXPECT_FALSE(Shown(box->btWishVideo));
    EXPECT_FALSE(TimerShown(*box));
}

TEST_F(MysteryBoxTest, AnUnreadableStampCountsAsAbsent) {
    WishOn(100);
    // Text that is not a date must count as no time away, so the countdown loses only its opening
    // second: 100 becomes 99.
    eng::PlayerPrefs::SetString(QuitStamp::key, "Montag, 2. März");
    PopupMysteyBox* box = Open();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->secondsQuit, 0);
    EXPECT_EQ(box->timeStop, 99);
    EXPECT_TRUE(Shown(box->btWishVideo));
    EXPECT_TRUE(Logged("quit stamp not readable"));
    // The stamp of this opening replaced it.
    EXPECT_TRUE(QuitStamp::Parse(eng::PlayerPrefs::GetString(QuitStamp::key), 0).has_value());
}

TEST_F(MysteryBoxTest, CloseAndTryOnHandOverAsTheyShould) {
    PopupMysteyBox* box = Open();
    ASSERT_NE(box, nullptr);
    // Cell and flag are set by hand to stand for a whole avatar just won, without playing a spin.
    box->indexSelected = 3;
    box->getFullChar = true;
    // Trying on leads to another scene, so the choice is passed on through the cross-scene state,
    // which outlives the box.
    box->btTry[0]->onClick();
    SeamlessData& sd = *SeamlessData::instance;
    EXPECT_TRUE(sd.viewFullCharMB);
    EXPECT_EQ(sd.indexCharInMysteyBox, 3);
    EXPECT_EQ(sd.typeViewCharacter, TypeViewCharacter::characterInMysteyBox);
    EXPECT_EQ(Data::CharacterSelected(), box->GetDataChar()->characterIndex);

    box->btClose->onClick();
    Frames(1);
    EXPECT_FALSE(router->_mysteyBox);
    EXPECT_EQ(EventsNamed("mystery_skip").size(), 1u);
    // On an empty store the first opening sets a countdown of 30 s, and closing at once writes it
    // back unchanged.
    EXPECT_EQ(Data::secondsQuitSpin(), 30);
}

TEST_F(MysteryBoxTest, ASingleCellRouletteStillStops) {
    PopupMysteyBox* box = Open();
    ASSERT_NE(box, nullptr);
    box->mysteyRandoms.resize(1);
    box->btWishFree->onClick();
    Run(8);
    // With one cell the rule against repeats cannot be kept. The roulette has to accept cell 0
    // seventeen times and not look for another one without end.
    EXPECT_EQ(box->highlighted, std::vector<int>(17, 0));
    EXPECT_EQ(box->indexSelected, 0);
    EXPECT_FALSE(box->indexItemReward.empty());
}

}  // namespace

namespace {

TEST_F(MysteryBoxTest, SavingTheWholeAvatarOpensTheCollectionOnIt) {
    PopupMysteyBox* box = Open();
    ASSERT_NE(box, nullptr);
    box->indexSelected = 1;
    box->getFullChar = true;
    box->btSave->onClick();
    EXPECT_EQ(EventsNamed("mystery_finish").size(), 1u);
    Run(2);
    EXPECT_FALSE(router->_mysteyBox);
    EXPECT_TRUE(router->_popupFunction);
    // The collection was empty, so the saved avatar with ID 10001, for cell 1, is its first entry.
    EXPECT_EQ(DataLibrary::GetInstanceFromData().IndexOfID(10001), 0);
    EXPECT_TRUE(router->_popupEditChar) << "the saved avatar's popup opened";
}


// Prizes of a cell that the player owns.
int OwnedPrizes(const PopupMysteyBox& box, int cell) {
    // The cell must exist, as the lookup throws for a number outside the list. That includes -1,
    // which stands for no owed spin.
    const CharInBox& c = box.configMysteryBox.charBox.at(size_t(cell));
    int n = 0;
    for (const ItemOfCharInBox& item : c.items)
        n += Data::GetStatusItemPart(c.indexChar, item.indexPart, item.indexItem, true) > 0;
    return n;
}

// Closed, quit or killed during the roulette: the spin that started is not
// lost, its prize comes at the next opening, and no second spin is free.
TEST_F(MysteryBoxTest, ASpinInterruptedByCloseQuitOrKillIsGrantedAtTheNextOpening) {
    enum class Stop { kClose, kQuit, kKill };
    for (Stop stop : {Stop::kClose, Stop::kQuit, Stop::kKill}) {
        SCOPED_TRACE(stop == Stop::kClose ? "closed" : stop == Stop::kQuit ? "quit" : "killed");
        // The store is emptied before the start, because starting copies the boxed avatars into
        // it. The other way round they would be missing.
        eng::PlayerPrefs::DeleteAll();
        Launch();
        Data::Setwish_mysterybox(true);
        PopupMysteyBox* box = Open();
        ASSERT_NE(box, nullptr);
        box->btWishFree->onClick();
        Run(2);  // the roulette is still turning
        ASSERT_TRUE(box->indexItemReward.empty());
        // The cell is already decided when the roulette starts and is stored as owed; -1 means
        // that none is. The turning only shows a result that is fixed.
        const int cell = Data::PendingSpinMB();
        ASSERT_GE(cell, 0) << "the spin is stored as owed when it starts";
        EXPECT_EQ(OwnedPrizes(*box, cell), 0);
        if (stop == Stop::kClose) {
            box->btClose->onClick();
            Frames(1);
            ASSERT_FALSE(router->_mysteyBox);
            // Long enough for the rest of the spin, so a roulette that went on after closing would
            // grant its prize here and again at the next opening.
            Run(8);
        } else if (stop == Stop::kQuit) {
            Relaunch(60);
        } else {
            Launch();  // no quit hook
            eng::WallClock::Advance(60);
        }
        box = Open();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->indexSelected, cell);
        EXPECT_GE(OwnedPrizes(*box, cell), 1);
        // The items owned in this cell must be just those on screen. More of them would mean that
        // the prize was given twice.
        EXPECT_EQ(OwnedPrizes(*box, cell), int(box->indexItemReward.size()));
        EXPECT_TRUE(box->rewardLack->activeSelf()) << "the prize shows";
        EXPECT_EQ(Data::PendingSpinMB(), -1);
        // The cooldown started with the spin: no free spin now.
        EXPECT_FALSE(box->isFreeTurn);
        // The margin of 200 s covers the 60 s away and the few seconds played.
        EXPECT_GT(box->timeStop, 86400 - 200);
        // Granted once: the next opening shows no prize.
        const int owned = OwnedPrizes(*box, cell);
        Close();
        box = Open();
        EXPECT_FALSE(box->rewardLack->activeSelf());
        EXPECT_EQ(OwnedPrizes(*box, cell), owned);
        Close();
    }
}

// A kill at any write of a spin, when it starts or when its prize is stored:
// after the restart the spin is either not begun (the free spin is still
// there) or owed or granted with its cooldown, never half.
TEST_F(MysteryBoxTest, ASpinIsWholeOrAbsentWhereverTheGameStops) {
    const std::string file = DataDir() + "/prefs.db";
    int cells = 0;
    auto seed = [&] {
        Launch();  // what the last round left closes before the store is cleared
        eng::PlayerPrefs::DeleteAll();
        // The second start puts the boxed avatars back into the emptied store, as the box needs
        // them.
        Launch();
        Data::Setwish_mysterybox(true);
    };
    auto act = [&] {
        PopupMysteyBox* box = Open();
        cells = int(box->mysteyRandoms.size());
        box->btWishFree->onClick();
        Run(8);
    };
    auto check = [&] {
        const int pending = Data::PendingSpinMB();
        // The flag is the sign that the spin began. It must agree with the cooldown and the owed
        // cell wherever the writes were cut off.
        const bool started = Data::firstOpenSpin();
        if (!started) {
            // Not begun: nothing owed and no cooldown (the opening stored its 30 s).
            EXPECT_EQ(pending, -1);
            // Either nothing was stored or only the short countdown of the opening. A value near
            // 86400 would be a cooldown without a spin.
            EXPECT_TRUE(!eng::PlayerPrefs::HasKey("secondsQuitMB") ||
                        Data::secondsQuitSpin() < 86400 - 100);
            return;
        }
        EXPECT_GT(Data::secondsQuitSpin(), 86400 - 20) << "the cooldown comes with the spin";
        // Owed, or granted: the next opening shows the prize of an owed spin.
        Launch();
        // Opening settles an owed spin, so after this both outcomes, owed and already granted, can
        // be checked in the same way.
        PopupMysteyBox* box = Open();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Data::PendingSpinMB(), -1);
        // Cells may share a prize: count each owned item once.
        std::set<std::string> owned;
        for (int c = 0; c < cells; c++) {
            const CharInBox& box_c = box->configMysteryBox.charBox.at(size_t(c));
            for (const ItemOfCharInBox& item : box_c.items)
                if (Data::GetStatusItemPart(box_c.indexChar, item.indexPart, item.indexItem, true) > 0)
                    owned.insert(std::to_string(box_c.indexChar) + "/" +
                                 std::to_string(item.indexPart) + "/" +
                                 std::to_string(item.indexItem));
        }
        EXPECT_GE(owned.size(), 1u);
        // One spin gives at most three items, so a larger number shows that the prize was granted
        // again after the restart.
        EXPECT_LE(owned.size(), 3u);
        EXPECT_FALSE(box->isFreeTurn);
    };
    const int writes = testsupport::EveryFault(file, seed, act, check);
    EXPECT_GE(writes, 4) << "flag, cooldown, stamp and owed cell; then prizes";
}

TEST_F(MysteryBoxTest, AStoredCountdownLongerThanTheCooldownIsCutToIt) {
    // The largest 32-bit number would mean a wait of many years. It is cut to 86400, and the
    // opening second leaves 86399, shown as 23:59:59.
    WishOn(2147483647);
    PopupMysteyBox* box = Open();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->timeStop, 86400 - 1);
    EXPECT_EQ(box->textTimer->text(), "23:59:59");
}

}  // namespace
