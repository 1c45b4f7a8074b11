// The avatar shop tab: videos counted per offer up to its limit, the sold-out
// view and what a purchase unlocks, try-out and save, the coin and video
// steps of the confirm panels, and damaged or short stored states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Data.h"
#include "foundation/records/DataLibrary.h"
#include "platform/Layout.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/BtWatchVideoInShop.h"
#include "rewards/PopupConfirmInShop.h"
#include "rewards/ShopController.h"
#include "tests/rewards/RewardsTestSupport.h"
#include "tests/support/StoreFaults.h"

namespace rewardstest {
namespace {

class ShopTest : public RewardsTest {
  protected:
    void SetUp() override {
        RewardsTest::SetUp();
        auto seeds = eng::Resources::LoadJson("Data/Seeds");
        ASSERT_TRUE(seeds && seeds->contains("dataAvatarShop"));
        Data::SetDataAvatarShop((*seeds)["dataAvatarShop"].get<std::string>());
    }
    // The shop tab as the hub shows it, its cells enabled and their pictures set.
    ShopController* OpenShop() {
        eng::GameObject* view =
            eng::Layouts::Instantiate("UI/Edit/ViewShop", router->panelMain.get());
        Frames(2);
        return view ? view->GetComponent<ShopController>() : nullptr;
    }
    static std::string Counter(const BtWatchVideoInShop& cell) {
        return cell.textCountVideo ? cell.textCountVideo->text() : "<none>";
    }
    static bool SoldOut(const BtWatchVideoInShop& cell) {
        return !cell.btWatchV->gameObject()->activeSelf() && cell.ViewSoldOut->activeSelf() &&
               cell.btTryOut->gameObject()->activeSelf() && cell.btSave->gameObject()->activeSelf();
    }
    static StatusBt Row(int i) { return ShopController::ReadStatus().StatusBts.at(size_t(i)); }
    // Every slot of the shop avatar that shows a sprite unlocked for the editor.
    static int UnlockedSlots(int i, int value) {
        const DataCharacter a = ShopController::GetDataChar(i);
        int n = 0;
        for (size_t s = 0; s < a.indexSpritePart.size(); ++s)
            if (a.indexSpritePart[s] >= 0)
                n += Data::GetStatusItemPart(a.characterIndex, int(s), a.indexSpritePart[s],
                                             false) == value;
        return n;
    }
    // "shop_picked" events handed to analytics. Firebase refuses the event's
    // "offer_ name" parameter, so its stand-in reports each one it was given.
    int Picked() const {
        int n = 0;
        for (const auto& line : errors_)
            n += line.find("rejected in shop_picked: offer_ name") != std::string::npos;
        return n;
    }
    static int ShownSlots(int i) {
        int n = 0;
        for (int v : ShopController::GetDataChar(i).indexSpritePart) n += v >= 0;
        return n;
    }
};

TEST_F(ShopTest, VideosCountTowardEachOfferUntilItsLimitBuysIt) {
    ShopController* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->listProduct.size(), 9u);
    const StatusBtShop defaults;
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const BtWatchVideoInShop& cell = *shop->listProduct[size_t(i)];
        EXPECT_EQ(cell.indexMe, i);
        EXPECT_EQ(Counter(cell),
                  "AD(0/" + std::to_string(defaults.StatusBts[size_t(i)].limitVideoBuyItem) + ")");
        EXPECT_EQ(cell.imgItem.at(0)->sprite(), shop->configShop.SpritesOf(i).at(0));
        EXPECT_TRUE(cell.imgItem.at(0)->sprite());
    }
    for (int i : {2, 0, 5}) {  // limits 1, 2 and 4
        SCOPED_TRACE(i);
        BtWatchVideoInShop& cell = *shop->listProduct[size_t(i)];
        const int limit = defaults.StatusBts[size_t(i)].limitVideoBuyItem;
        EXPECT_EQ(UnlockedSlots(i, 1), 0);
        for (int watched = 1; watched <= limit; ++watched) {
            EXPECT_FALSE(SoldOut(cell));
            host->videos.clear();
            Tap(cell.btWatchV);
            ASSERT_EQ(host->videos.size(), 1u);
            EXPECT_EQ(host->videos[0].position, "popup_shop");
            EXPECT_EQ(host->videos[0].rewardType, "unlock_item_in_shop");
            host->Reward();
            EXPECT_EQ(Counter(cell),
                      "AD(" + std::to_string(watched) + "/" + std::to_string(limit) + ")");
            EXPECT_EQ(Row(i).countVideoBuyItem, watched);
        }
        EXPECT_TRUE(Row(i).buyItem);
        EXPECT_TRUE(SoldOut(cell));
        EXPECT_EQ(UnlockedSlots(i, 1), ShownSlots(i));
        EXPECT_TRUE(shop->popupRW->activeSelf());
        EXPECT_EQ(shop->listImgInPGR[0]->sprite(), shop->configShop.SpritesOf(i).at(0));
        Tap(shop->btCloseRW);
        EXPECT_FALSE(shop->popupRW->activeSelf());
    }
    EXPECT_EQ(BtWatchVideoInShop::CountBuy(), 3);
    // A video that is not watched to the end changes nothing.
    host->videos.clear();
    Tap(shop->listProduct[1]->btWatchV);
    EXPECT_EQ(Row(1).countVideoBuyItem, 0);

    // A later visit reads counts and sold-out cells from the store.
    shop->listProduct[1]->ActionGetReward();
    Relaunch();
    shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(SoldOut(*shop->listProduct[2]));
    EXPECT_TRUE(SoldOut(*shop->listProduct[5]));
    EXPECT_FALSE(SoldOut(*shop->listProduct[1]));
    EXPECT_EQ(Counter(*shop->listProduct[1]), "AD(1/3)");
}

TEST_F(ShopTest, ADamagedRecordReadsAsTheDefaultsAndNoPurchaseStepWritesOverIt) {
    for (const char* damaged : {"{not json", R"({"StatusBts":"x"})", "[1,2]"}) {
        SCOPED_TRACE(damaged);
        eng::PlayerPrefs::SetString("statusBtShop1", damaged);
        Data::SetCountCoin(1000);
        ShopController* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(Counter(*shop->listProduct[5]), "AD(0/4)");
        EXPECT_FALSE(errors_.empty());
        auto notices = [&] {
            int n = 0;
            for (auto& child : shop->gameObject()->children())
                n += child->name() == "NotificationNotGranted";
            return n;
        };
        // No video is asked for a purchase that could not be stored.
        host->videos.clear();
        BtWatchVideoInShop& cell = *shop->listProduct[5];
        Tap(cell.btWatchV);
        EXPECT_TRUE(host->videos.empty());
        Frames(1);
        EXPECT_EQ(notices(), 1);
        cell.BuyTryOutByVideo();
        cell.BuySaveByVideo();
        EXPECT_TRUE(host->videos.empty());
        // Nor does a step reached otherwise write or charge; one notice shows.
        cell.ActionGetReward();
        cell.BuyItemByCoin();
        cell.ActionTryOut();
        cell.BuyTryOutByCoin();
        cell.ActionSave();
        cell.BuySaveByCoin();
        Frames(1);
        EXPECT_EQ(notices(), 1);
        EXPECT_FALSE(shop->popupRW->activeSelf());
        EXPECT_FALSE(SoldOut(cell));
        EXPECT_EQ(Data::CountCoin(), 1000);
        EXPECT_EQ(UnlockedSlots(5, 1), 0);
        EXPECT_EQ(eng::PlayerPrefs::GetString("statusBtShop1"), damaged);
        eng::Destroy(shop->gameObject());
        Frames(1);
    }
    eng::PlayerPrefs::DeleteKey("statusBtShop1");

    // Three stored rows: the others are the default ones.
    StatusBtShop three;
    three.StatusBts.resize(3);
    three.StatusBts[1].countVideoBuyItem = 2;
    three.StatusBts[1].limitVideoBuyItem = 3;
    Data::SetStatusBtShop(three);
    const StatusBtShop read = ShopController::ReadStatus();
    ASSERT_EQ(read.StatusBts.size(), StatusBtShop{}.StatusBts.size());
    EXPECT_EQ(read.StatusBts[1].countVideoBuyItem, 2);
    EXPECT_EQ(read.StatusBts[7], StatusBtShop{}.StatusBts[7]);
}

TEST_F(ShopTest, TryOutOpensTheEditorOnTheCellsAvatarWithoutAPrice) {
    ShopController* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    BtWatchVideoInShop& cell = *shop->listProduct[4];
    Data::SetCountCoin(30);
    Tap(cell.btTryOut);
    SeamlessData& sd = *SeamlessData::instance;
    EXPECT_EQ(sd.indexCharInShop, 4);
    EXPECT_EQ(sd.typeViewCharacter, TypeViewCharacter::characterInShop);
    EXPECT_EQ(Data::CharacterSelected(), cell._typeAvatar);
    EXPECT_EQ(Data::CountCoin(), 30);
    EXPECT_TRUE(host->videos.empty());
}

TEST_F(ShopTest, EachSaveAddsTheShopAvatarToTheCollectionWithTheNextId) {
    ShopController* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Data::SetCountIdCharacter(4);
    BtWatchVideoInShop& cell = *shop->listProduct[3];
    Tap(cell.btSave);
    Tap(cell.btSave);
    const DataLibrary saved = DataLibrary::GetInstanceFromData();
    ASSERT_EQ(saved.listCharacter.size(), 2u);
    DataCharacter expected = ShopController::GetDataChar(cell._indexAvatar);
    for (int k = 0; k < 2; ++k) {
        expected.ID = 5 + k;
        EXPECT_EQ(saved.listCharacter[size_t(k)], expected) << k;
    }
    EXPECT_EQ(Data::CountIdCharacter(), 6);

    // A damaged collection takes no ID and is kept.
    eng::PlayerPrefs::SetString("saveCharacter", "[broken");
    Tap(cell.btSave);
    EXPECT_EQ(Data::CountIdCharacter(), 6);
    EXPECT_EQ(eng::PlayerPrefs::GetString("saveCharacter"), "[broken");
}

TEST_F(ShopTest, ConfirmPanelStepsChargeVideosOrCoinsAndLogOnlyWhatHappened) {
    ShopController* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    BtWatchVideoInShop& cell = *shop->listProduct[0];  // limits 2 and 2, prices 200 and 70

    // Buy with coins: refused below the price, then bought.
    Data::SetCountCoin(199);
    shop->OnConfirmBuyItem(2, 0, 200, 0);
    EXPECT_TRUE(shop->confirmBuyItem->gameObject()->activeSelf());
    EXPECT_EQ(shop->confirmBuyItem->textCoin->text(), "200");
    EXPECT_EQ(shop->confirmBuyItem->textCountVideo->text(), "AD(0/2)");
    Tap(shop->confirmBuyItem->btCoin);
    EXPECT_FALSE(Row(0).buyItem);
    Data::SetCountCoin(250);
    Tap(shop->confirmBuyItem->btCoin);
    EXPECT_TRUE(Row(0).buyItem);
    EXPECT_EQ(Data::CountCoin(), 50);
    EXPECT_FALSE(shop->confirmBuyItem->gameObject()->activeSelf());
    EXPECT_TRUE(SoldOut(cell));
    EXPECT_EQ(Picked(), 0);

    // Save with videos: the first opens the panel with the count, the second saves.
    shop->indexProductSelected = 0;
    shop->BuySaveByVideo();
    ASSERT_EQ(host->videos.size(), 1u);
    EXPECT_EQ(host->videos[0].position, "shop");
    EXPECT_EQ(host->videos[0].rewardType, "save_avatar");
    host->Reward();
    EXPECT_TRUE(shop->confirmBuySave->gameObject()->activeSelf());
    EXPECT_EQ(shop->confirmBuySave->textCountVideo->text(), "AD(1/2)");
    EXPECT_EQ(shop->confirmBuySave->textCoin->text(), "70");
    EXPECT_TRUE(DataLibrary::GetInstanceFromData().listCharacter.empty());
    Tap(shop->confirmBuySave->btVideo);
    host->Reward();
    EXPECT_TRUE(Row(0).buySave);
    EXPECT_FALSE(shop->confirmBuySave->gameObject()->activeSelf());
    EXPECT_EQ(DataLibrary::GetInstanceFromData().listCharacter.size(), 1u);
    EXPECT_EQ(Picked(), 2);  // after each of the two videos

    // Save with coins: too few logs nothing, enough saves and logs.
    Data::SetCountCoin(60);
    Tap(shop->confirmBuySave->btCoin);
    EXPECT_EQ(Picked(), 2);
    Data::SetCountCoin(70);
    Tap(shop->confirmBuySave->btCoin);
    EXPECT_EQ(Data::CountCoin(), 0);
    EXPECT_EQ(DataLibrary::GetInstanceFromData().listCharacter.size(), 2u);
    EXPECT_EQ(Picked(), 3);

    // Try out through its panel: one video short refills the panel.
    shop->OnConfirmBuyTryOut(2, 0, 70, 0);
    Tap(shop->confirmBuyTryOut->btVideo);
    EXPECT_EQ(host->videos.back().rewardType, "tryout_avatar");
    host->Reward();
    EXPECT_EQ(shop->confirmBuyTryOut->textCountVideo->text(), "AD(1/2)");
    EXPECT_FALSE(Row(0).buyTryOut);
    Tap(shop->confirmBuyTryOut->btVideo);
    host->Reward();
    EXPECT_TRUE(Row(0).buyTryOut);
    EXPECT_FALSE(shop->confirmBuyTryOut->gameObject()->activeSelf());
    EXPECT_EQ(SeamlessData::instance->typeViewCharacter, TypeViewCharacter::characterInShop);
}

// A kill or an aborted write anywhere in a purchase leaves the offer sold out
// with every unlock and the coins charged, or none of it.
TEST_F(ShopTest, APurchaseIsWholeOrAbsentWhereverTheGameStops) {
    const std::string seedText = Data::DataAvatarShop();
    const int kOffer = 2;  // a limit of one video
    const int price = StatusBtShop{}.StatusBts[kOffer].coinBuyItem;
    for (bool byCoin : {false, true}) {
        SCOPED_TRACE(byCoin ? "bought with coins" : "bought with a video");
        auto seed = [&] {
            Relaunch();
            eng::PlayerPrefs::DeleteAll();
            Data::SetDataAvatarShop(seedText);
            Data::SetCountCoin(price + 7);
            const DataCharacter a = ShopController::GetDataChar(kOffer);
            for (size_t s = 0; s < a.indexSpritePart.size(); ++s)
                if (a.indexSpritePart[s] >= 0)
                    Data::SetStatusItemPart(a.characterIndex, int(s), a.indexSpritePart[s], 0,
                                            false);
        };
        auto act = [&] {
            ShopController* shop = OpenShop();
            BtWatchVideoInShop& cell = *shop->listProduct.at(kOffer);
            if (byCoin)
                cell.BuyItemByCoin();
            else
                cell.ActionGetReward();
        };
        auto check = [&] {
            const bool bought = Row(kOffer).buyItem;
            EXPECT_EQ(UnlockedSlots(kOffer, 1), bought ? ShownSlots(kOffer) : 0);
            EXPECT_EQ(Data::CountCoin(), bought && byCoin ? 7 : price + 7);
        };
        const int writes = testsupport::EveryFault(DataDir() + "/prefs.db", seed, act, check);
        EXPECT_GT(writes, ShownSlots(kOffer)) << "the offer, its unlocks (and the coins)";
        check();
        EXPECT_TRUE(Row(kOffer).buyItem) << "the step that ran whole bought the offer";
    }
}

}  // namespace
}  // namespace rewardstest
