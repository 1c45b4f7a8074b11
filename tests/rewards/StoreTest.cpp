// The store: the coin video, and the daily deal's draw, countdown across
// closing, quitting and restarts (with the wall clock moved on), its
// purchases into "premiumItems", and damaged stored values.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/CountCoin.h"
#include "foundation/Data.h"
#include "platform/PlayerPrefs.h"
#include "platform/WallClock.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/QuitStamp.h"
#include "rewards/SS_Coin.h"
#include "rewards/SS_DailyDeal.h"
#include "rewards/ScreenStore.h"
#include "tests/rewards/RewardsTestSupport.h"
#include "tests/support/StoreFaults.h"

namespace rewardstest {
namespace {

// Fixture for the store tests. It pins the wall clock so that time away from the store is exactly
// what a test adds with Advance. The countdown itself is moved by running frames, so the two ways
// of losing time can be checked apart.
class StoreTest : public RewardsTest {
  protected:
    void SetUp() override {
        RewardsTest::SetUp();
        eng::WallClock::SetFixed(1.7e9, 3600);
    }
    // Gives null when the router holds no store screen, so callers assert on the result before
    // using it. The frame run here also lets the countdown take its first second, which is why an
    // opening shows one second less than was set.
    ScreenStore* Open() {
        router->OpenScreenStore();
        Frames(1);
        return router->_screenStore ? router->_screenStore->GetComponent<ScreenStore>() : nullptr;
    }
    // Leaves by the home button and lets the store go.
    void Home(ScreenStore* store) {
        // A failed ASSERT in this helper leaves the helper alone, not the calling test. The Home
        // calls are therefore followed by checks that stand on their own.
        Tap(store->btHome);
        Frames(1);
        ASSERT_FALSE(router->_screenStore);
    }
    static std::string Timer(const SS_DailyDeal& deal) { return deal.textTimer->text(); }
    static std::vector<int> Stored() { return Data::GetDataIndexRandomDD().indexRandoms; }
    static std::vector<std::string> Premium() { return Data::GetDataPremiumItems().nameItems; }
    // Reads the item picture from the slot's second child, so the order of children in the deal
    // cell matters here.
    static eng::SpritePtr SlotSprite(const SS_DailyDeal& deal, int k) {
        return deal.imgItem[size_t(k)]->children()[1]->GetComponent<eng::Image>()->sprite();
    }
};

TEST_F(StoreTest, TheFirstOpeningDrawsSixDistinctItemsAndCountsDownSixteenHours) {
    ScreenStore* store = Open();
    ASSERT_NE(store, nullptr);
    // Sixty items make 0 to 59 the valid draw indices. The damaged-draw test relies on this when
    // it uses 60 as the first index out of range.
    ASSERT_EQ(store->configStore.deal.items.size(), 60u);
    SS_DailyDeal& deal = *store->daily;
    EXPECT_TRUE(Data::FirstOpenDailyDeal());
    // Fatal on purpose: the loop below uses the drawn numbers as indices into the item list.
    ASSERT_TRUE(SS_DailyDeal::Usable(deal.indexRandom));
    EXPECT_EQ(Stored(), deal.indexRandom);
    for (int k = 0; k < 6; ++k) {
        // Without this check, two null sprites would compare equal and an empty slot would pass.
        ASSERT_TRUE(SlotSprite(deal, k));
        EXPECT_EQ(SlotSprite(deal, k),
                  store->configStore.deal.items[size_t(deal.indexRandom[size_t(k)])]);
    }
    // Sixteen hours are 57600 s. The first tick leaves 57599 = 15 * 3600 + 59 * 60 + 59, and the
    // text drops the odd 59 seconds.
    EXPECT_EQ(Timer(deal), "Refresh in: 15h59m");
    EXPECT_EQ(deal.timeStop, 57599);
    // Stored at the opening already.
    EXPECT_EQ(Data::SecondsQuitSpin(), 57599);
    EXPECT_TRUE(eng::PlayerPrefs::HasKey(QuitStamp::key));
}

TEST_F(StoreTest, TheCountdownGoesOnAcrossClosingAndRestartsAndRedrawsWhenItRunsOut) {
    ScreenStore* store = Open();
    ASSERT_NE(store, nullptr);
    const std::vector<int> first = store->daily->indexRandom;
    // Shortens the countdown by hand, so that closing the store has a value to write that differs
    // from the 57599 stored at the opening.
    store->daily->timeStop = 100;
    Home(store);
    EXPECT_EQ(Data::SecondsQuitSpin(), 100);

    // 30 s later, after a restart: the same draw, 70 s left.
    eng::WallClock::Advance(30);
    Relaunch();
    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->daily->indexRandom, first);
    EXPECT_EQ(store->daily->timeStop, 69);  // the first second ticks at once
    // 69 s is one whole minute and 9 s; the label cuts the seconds off and does not round.
    EXPECT_EQ(Timer(*store->daily), "Refresh in: 0h1m");

    // Killed while open: the opening's own store keeps the time.
    Run(10);
    // The store is not closed through Home here. About 70 s were left at the opening, so 200 s
    // away use up the countdown and the next opening has to draw again.
    eng::WallClock::Advance(200);
    Relaunch();
    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_NE(store->daily->indexRandom, first);
    EXPECT_EQ(Stored(), store->daily->indexRandom);
    EXPECT_EQ(store->daily->timeStop, 57599);

    // Running out while open: 0h0m for a second, then a new draw.
    const std::vector<int> second = store->daily->indexRandom;
    // One second left: the first Run(1) reaches 0 and keeps the draw on show, the second one
    // brings the new draw and a full countdown, already one tick in.
    store->daily->timeStop = 1;
    Run(1);
    EXPECT_EQ(store->daily->timeStop, 0);
    EXPECT_EQ(Timer(*store->daily), "Refresh in: 0h0m");
    Run(1);
    EXPECT_NE(store->daily->indexRandom, second);
    EXPECT_EQ(Timer(*store->daily), "Refresh in: 15h59m");
}

// Covers two separate repairs. An unusable draw is replaced and the countdown starts afresh, while
// a usable draw with too long a countdown is kept and the time is cut to sixteen hours.
TEST_F(StoreTest, ABadStoredDrawOrCountdownIsRedrawnOrClamped) {
    struct Case {
        const char* name;
        const char* draw;
        int seconds;
        bool redraw;
        int timeStop;
        bool damaged = false;  // the stored text stays; the new draw is only shown
    };
    // Reading the rows: a good draw with 500 s gives 499 after the first tick. 900000 s is cut to
    // 57600 and ticks to 57599 with the draw kept. -5 s counts as run out, so even a good draw is
    // replaced.
    const Case cases[] = {
        {"good", R"({"indexRandoms":[1,10,17,22,35,55]})", 500, false, 499},
        {"not JSON", "{broken", 500, true, 57599, true},
        {"wrong shape", R"({"indexRandoms":"x"})", 500, true, 57599, true},
        {"five long", R"({"indexRandoms":[1,10,17,22,35]})", 500, true, 57599},
        {"out of range", R"({"indexRandoms":[1,10,17,22,35,60]})", 500, true, 57599},
        {"duplicates", R"({"indexRandoms":[1,10,17,22,35,35]})", 500, true, 57599},
        {"seconds too many", R"({"indexRandoms":[1,10,17,22,35,55]})", 900000, false, 57599},
        {"seconds below zero", R"({"indexRandoms":[1,10,17,22,35,55]})", -5, true, 57599},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the flag set, this is not a first opening, so the deal looks at the stored draw and
        // does not simply make a new one.
        Data::SetFirstOpenDailyDeal(true);
        // Closing the store in the previous turn left a stamp. Without one no time away is taken
        // off, so the seeded seconds reach the countdown unchanged.
        eng::PlayerPrefs::DeleteKey(QuitStamp::key);
        eng::PlayerPrefs::SetString("indexRandomDailyDeal", c.draw);
        Data::SetSecondsQuitSpin(c.seconds);
        ScreenStore* store = Open();
        ASSERT_NE(store, nullptr);
        const SS_DailyDeal& deal = *store->daily;
        EXPECT_TRUE(SS_DailyDeal::Usable(deal.indexRandom));
        const std::vector<int> kept{1, 10, 17, 22, 35, 55};
        // The kept list is the one in the good rows. A row with a bad list expects a redraw, so
        // the shown draw has to differ from it.
        EXPECT_EQ(deal.indexRandom != kept, c.redraw);
        // Text that cannot be read as a draw stays in the preferences untouched. A list that reads
        // well but is too short, out of range or has duplicates is overwritten with the new draw.
        if (c.damaged)
            EXPECT_EQ(eng::PlayerPrefs::GetString("indexRandomDailyDeal"), c.draw);
        else
            EXPECT_EQ(Stored(), deal.indexRandom);
        EXPECT_EQ(deal.timeStop, c.timeStop);
        Home(store);
    }
}

TEST_F(StoreTest, TheCoinVideoPaysAHundredAndTheLabelCatchesUpAsTheCoinsLand) {
    Data::SetCountCoin(20);
    ScreenStore* store = Open();
    ASSERT_NE(store, nullptr);
    SS_Coin& coin = *store->coin;
    Tap(coin.btVideo);
    // Fatal, because the next lines index the first video request.
    ASSERT_EQ(host->videos.size(), 1u);
    EXPECT_EQ(host->videos[0].position, "store");
    EXPECT_EQ(host->videos[0].rewardType, "coin");
    // Asking for the video pays nothing; the coins come with the host's reward.
    EXPECT_EQ(Data::CountCoin(), 20);
    host->Reward();
    EXPECT_EQ(Data::CountCoin(), 120);
    auto* label = coin.countCoin->textCoin.get();
    // The balance is already 120 while the label still shows 20: the wallet is paid at once and
    // the text waits for the flying coins.
    EXPECT_EQ(label->text(), "20");
    Run(0.5);
    EXPECT_EQ(label->text(), "120");
}

TEST_F(StoreTest, TheCoinVideoStopsAtTheLargestBalanceAndADamagedOneIsKept) {
    // 50 below the largest 32-bit signed value. Adding 100 would pass it by 50, so the balance has
    // to stop at 2147483647 and not wrap to a negative number.
    Data::SetCountCoin(2147483647 - 50);
    ScreenStore* store = Open();
    ASSERT_NE(store, nullptr);
    Tap(store->coin->btVideo);
    host->Reward();
    Run(0.5);
    EXPECT_EQ(Data::CountCoin(), 2147483647);
    EXPECT_EQ(store->coin->countCoin->textCoin->text(), "2147483647");
    // Starts from the limit itself, where the reward can add nothing.
    Tap(store->coin->btVideo);
    host->Reward();
    EXPECT_EQ(Data::CountCoin(), 2147483647);

    // A balance stored as text is not replaced by the next video's coins.
    eng::PlayerPrefs::SetString("countCoint", "500");
    // The key now holds text where a number is expected. The label falls back to 0, the text
    // survives the reward, and the player gets a notice that the coins were not granted.
    Tap(store->coin->btVideo);
    host->Reward();
    Run(0.5);
    EXPECT_EQ(eng::PlayerPrefs::GetString("countCoint"), "500");
    EXPECT_EQ(store->coin->countCoin->textCoin->text(), "0");
    int notices = 0;
    for (auto& child : store->gameObject()->children())
        notices += child->name() == "NotificationNotGranted";
    EXPECT_EQ(notices, 1);
}

TEST_F(StoreTest, TheHomeMenuUnderTheStoreShowsTheNewBalance) {
    // A balance label of the home menu, which stays enabled under the store.
    eng::GameObject* home = eng::GameObject::Create("HomeLabel", router->panelMain.get());
    // The Text goes on before CountCoin. The test does not assign textCoin itself, but reads it
    // after one frame.
    home->AddComponent<eng::Text>();
    CountCoin* label = home->AddComponent<CountCoin>();
    Frames(1);
    ASSERT_EQ(label->textCoin->text(), "0");
    ScreenStore* store = Open();
    ASSERT_NE(store, nullptr);
    Tap(store->coin->btVideo);
    host->Reward();
    Run(0.5);
    EXPECT_EQ(store->coin->countCoin->textCoin->text(), "100");
    // The wallet's notice reaches every enabled label at once.
    EXPECT_EQ(label->textCoin->text(), "100");
    // Closing the store must not put the menu's label back to its earlier balance.
    Home(store);
    EXPECT_EQ(label->textCoin->text(), "100");
}

TEST_F(StoreTest, TheBalanceLabelShowsEveryDigitOnOneLineInsideItsCounter) {
    ScreenStore* store = Open();
    ASSERT_NE(store, nullptr);
    eng::Text* label = store->coin->countCoin->textCoin.get();
    const eng::Rect counter = label->transform().parent()->rect();
    for (int coins : {0, 100, 250, 9999}) {
        SCOPED_TRACE(coins);
        Data::SetCountCoin(coins);
        // Sets the text directly, then forces a canvas update so that the rectangle measured below
        // belongs to this balance.
        store->coin->countCoin->UpdateCoin();
        eng::Canvas::ForceUpdateCanvases();
        const eng::Rect box = label->transform().rect();
        const eng::TextBlock block =
            eng::LayoutText(label->style(), label->text(), 1, box.width, box.height);
        ASSERT_TRUE(block.ok);
        ASSERT_EQ(block.lines.size(), 1u);
        // Compares the laid-out line and not the label's text, so a digit dropped by the layout
        // would show up.
        EXPECT_EQ(block.lines[0].text, std::to_string(coins));
        EXPECT_LE(block.width, counter.width - 2 * 100);
    }
}

TEST_F(StoreTest, DealSlotsGrantTheirItemForAVideoOrCoinsOnceAndThenShowItOwned) {
    ScreenStore* store = Open();
    ASSERT_NE(store, nullptr);
    SS_DailyDeal& deal = *store->daily;
    // Goes from slot to drawn index to item name. It reads through the deal of this opening, so it
    // must not be called once that store has been closed.
    auto nameOf = [&](int slot) {
        return store->configStore.deal.items[size_t(deal.indexRandom[size_t(slot)])]->name();
    };
    // Slot 0: a video.
    Tap(deal.btBuy[0]);
    ASSERT_EQ(host->videos.size(), 1u);
    EXPECT_EQ(host->videos[0].rewardType, "unlock item");
    EXPECT_TRUE(Premium().empty());
    host->Reward();
    EXPECT_EQ(Premium(), std::vector<std::string>{nameOf(0)});
    EXPECT_TRUE(deal.rewardItem->activeSelf());
    EXPECT_EQ(deal.iconReward->sprite()->name(), nameOf(0));
    Tap(deal.btCloseReward);
    EXPECT_FALSE(deal.rewardItem->activeSelf());

    // Slot 1: its price, twice.
    const int price = deal.priceItem.at(1);
    // One coin short: neither the list nor the balance may change.
    Data::SetCountCoin(price - 1);
    Tap(deal.btBuy[1]);
    EXPECT_EQ(Premium().size(), 1u);
    EXPECT_EQ(Data::CountCoin(), price - 1);
    // Enough for two purchases, so a second charge would show as 5 coins left and not price + 5.
    Data::SetCountCoin(2 * price + 5);
    Tap(deal.btBuy[1]);
    EXPECT_EQ(Data::CountCoin(), price + 5);
    EXPECT_EQ(store->coin->countCoin->textCoin->text(), std::to_string(price + 5));
    // Owned now: the cell says so, and a second tap charges nothing.
    auto label = [&](int slot) {
        return deal.btBuy[size_t(slot)]->gameObject()->GetComponentInChildren<eng::Text>()->text();
    };
    EXPECT_EQ(label(1), "Owned");
    EXPECT_FALSE(deal.btBuy[1]->interactable());
    // Calls the handler directly, since a button that is not interactable would hide whether the
    // handler itself refuses owned items.
    deal.BtBuy(1);
    deal.BtBuy(0);
    EXPECT_TRUE(host->videos.size() == 1u) << "no video is asked for an owned item";
    EXPECT_EQ(Data::CountCoin(), price + 5);
    EXPECT_EQ(Premium(), (std::vector<std::string>{nameOf(0), nameOf(1)}));
    EXPECT_NE(label(2), "Owned");
    // Still owned at the next opening.
    Home(store);
    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->daily->Owned(1));
    EXPECT_EQ(store->daily->btBuy[1]->gameObject()->GetComponentInChildren<eng::Text>()->text(),
              "Owned");
    // A new reference is needed, because the earlier one belongs to the store that Home closed.
    SS_DailyDeal& again = *store->daily;

    // A damaged list is kept and nothing is charged.
    eng::PlayerPrefs::SetString("premiumItems", "[oops");
    Data::SetCountCoin(price);
    Tap(again.btBuy[4]);
    EXPECT_EQ(Data::CountCoin(), price);
    EXPECT_EQ(eng::PlayerPrefs::GetString("premiumItems"), "[oops");
}

TEST_F(StoreTest, APurchaseThatCannotBeStoredTellsThePlayerAndKeepsTheStoredList) {
    ScreenStore* store = Open();
    ASSERT_NE(store, nullptr);
    SS_DailyDeal& deal = *store->daily;
    auto notices = [&] {
        int n = 0;
        for (auto& child : store->gameObject()->children())
            if (child->name() == "NotificationNotGranted") ++n;
        return n;
    };
    // Three kinds of damage: text that is no JSON, an object whose field has the wrong type, and
    // valid JSON that is an array and not an object.
    const char* damaged[] = {"[oops", R"({"nameItems":5})", "[]"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        eng::PlayerPrefs::SetString("premiumItems", text);
        // A coin slot: nothing charged.
        const int price = deal.priceItem.at(2);
        // Exactly the price in hand, so a refusal here comes from the damaged list and not from a
        // lack of coins.
        Data::SetCountCoin(price);
        Tap(deal.btBuy[2]);
        EXPECT_EQ(Data::CountCoin(), price);
        EXPECT_FALSE(deal.rewardItem->activeSelf());
        EXPECT_EQ(notices(), 1);
        // A video slot after its video: a second notice takes the first one's place.
        Tap(deal.btBuy[3]);
        host->Reward();
        // The frame lets the replaced notice leave the store's children before they are counted
        // again.
        Frames(1);
        EXPECT_FALSE(deal.rewardItem->activeSelf());
        EXPECT_EQ(notices(), 1);
        EXPECT_EQ(eng::PlayerPrefs::GetString("premiumItems"), text);
        // The notice goes by itself.
        Run(3.5);
        EXPECT_EQ(notices(), 0);
    }
}

TEST_F(StoreTest, HomeAndQuitStoreTheCountdownWithTheStamp) {
    ScreenStore* store = Open();
    ASSERT_NE(store, nullptr);
    store->daily->timeStop = 4321;
    // The opening has already written a stamp. Deleting it makes the later check prove that
    // quitting writes one.
    eng::PlayerPrefs::DeleteKey(QuitStamp::key);
    store->daily->OnApplicationQuit();
    EXPECT_EQ(Data::SecondsQuitSpin(), 4321);
    EXPECT_TRUE(eng::PlayerPrefs::HasKey(QuitStamp::key));
    // A value unlike the one just stored, so the last check can pass only through the write made
    // by Home.
    store->daily->timeStop = 1234;
    Home(store);
    EXPECT_EQ(Data::SecondsQuitSpin(), 1234);
}

// A deal item bought with coins is listed with its price paid, or neither.
TEST_F(StoreTest, ADealPurchaseIsWholeOrAbsentWhereverTheGameStops) {
    int price = 0;
    std::string name;
    // Puts every run in the same state: a fresh process, empty preferences and 1000 coins.
    // Relaunch comes first, so the wipe is not followed by leftovers of the previous run.
    auto seed = [&] {
        Relaunch();
        eng::PlayerPrefs::DeleteAll();
        Data::SetCountCoin(1000);
        // The draw the deal shows: the stored default one.
        Data::SetFirstOpenDailyDeal(true);
    };
    // Notes the price and the name before buying, since the checks need them even when the
    // purchase is cut short.
    auto act = [&] {
        ScreenStore* store = Open();
        price = store->daily->priceItem.at(1);
        name = store->configStore.deal.items.at(size_t(store->daily->indexRandom.at(1)))->name();
        store->daily->BtBuy(1);
    };
    // Two end states are allowed: the item listed with 1000 - price coins, or no item with 1000. A
    // charge without the item, or an item without the charge, fails.
    auto check = [&] {
        const std::vector<std::string> premium = Premium();
        const bool listed = !premium.empty();
        EXPECT_LE(premium.size(), 1u);
        EXPECT_EQ(Data::CountCoin(), listed ? 1000 - price : 1000);
    };
    const int writes = testsupport::EveryFault(DataDir() + "/prefs.db", seed, act, check);
    // At least two writes have to be met, so that the purchase is really tried with more than one
    // stopping point.
    EXPECT_GE(writes, 2);
    EXPECT_EQ(Premium(), std::vector<std::string>{name});
    EXPECT_EQ(Data::CountCoin(), 1000 - price);
}

}  // namespace
}  // namespace rewardstest
