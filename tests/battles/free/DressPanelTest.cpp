// The free battle's dress-up panel: lock states from both item keys and the
// premium list, unlocks by video, and the gate that opens the match after
// four edited tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battles/free/BtChange_Sprite_PartBattle.h"
#include "battles/free/BtSelectPartBattle.h"
#include "battles/free/Bt_Reset_Sprite_partBattle.h"
#include "battles/free/PopupViewChangePosBattle.h"
#include "battles/free/ViewPartBattle.h"
#include "editor/BtChange_Sprite_Part.h"
#include "editor/ViewPart.h"
#include "foundation/Data.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/battles/NamedPieces.h"
#include "tests/battles/free/FreeBattleTestSupport.h"

namespace {

// Drives the real battle scene and checks what the dress panel leaves behind in its widgets, the
// stored preferences, the logged events and the fake ad host. Each test calls EnterBattle() first
// and opens a tab with Show() before it taps that tab's items. Items are picked by their default
// lock flag in the panel's configuration, so no test depends on a fixed item number. Stored
// preferences carry over Restart(), while the host and its recorded videos start afresh.
constexpr int kSkin = 0, kLeftEye = 1, kMouth = 6, kFrontHair = 9, kOutfit = 16, kHat = 23;

class DressPanelTest : public FreeBattleTest {
  protected:
    ViewPart* Show(int slot) {
        Panel().OnViewPart(slot);
        Frames(3);
        return Panel().listViewPart.at(size_t(slot)).get();
    }
    // Both lookups use at(), so an index of -1 from a failed search throws instead of reading
    // outside the list.
    BtChange_Sprite_Part* Item(int slot, int item) {
        return Panel().listViewPart.at(size_t(slot))->listBtSprite.at(size_t(item)).get();
    }
    // Searches from the item behind `after`, so passing the last hit finds the next one. With
    // flags {true, false, true, false} and unlocked = false, the first call gives 1, a call with
    // after = 1 gives 3, and one with after = 3 gives -1.
    int FirstWithDefault(int slot, bool unlocked, int after = -1) {
        const auto& flags = Panel().ConfigSprite->listPart.at(size_t(slot)).statusUnlockItem;
        for (size_t k = size_t(after + 1); k < flags.size(); ++k)
            if (flags[k] == unlocked) return int(k);
        return -1;
    }
    // The battle's own key, with no separator between the numbers: slot 23, item 4 gives
    // "status_unlock_item0234". The editor's key for the same item is this text plus "False".
    static std::string Key(int slot, int item) {
        return "status_unlock_item0" + std::to_string(slot) + std::to_string(item);
    }
    // The premium list holds bare sprite names, so the folders are cut off. A path without a slash
    // comes back whole, because npos + 1 wraps to 0.
    static std::string SpriteName(BtChange_Sprite_Part* b) {
        const std::string& path = b->icon->sprite()->path();
        return path.substr(path.find_last_of('/') + 1);
    }
};

TEST_F(DressPanelTest, GridsShowTheItemIconsAsTheEditorDoes) {
    EnterBattle();
    battle_test::ExpectIconsInGrids([&](int slot) { return Show(slot); },
                                    [&](int slot, int i) { return Item(slot, i); });
}

TEST_F(DressPanelTest, TheLayoutBuildsTheBattlesOwnTabsGridsItemsAndPad) {
    EnterBattle();
    battle_test::ExpectNamedPieces<BtSelectPartBattle, ViewPartBattle, BtChange_Sprite_PartBattle,
                                   Bt_Reset_Sprite_partBattle, PopupViewChangePosBattle>(
        Panel().gameObject(), kSkin, kHat, [&](int slot) { return Show(slot); },
        [&](int slot, int i) { return Item(slot, i); });
}

TEST_F(DressPanelTest, AnItemIsUnlockedByEitherKeyOrThePremiumListAndAVideoWritesTheBattleKey) {
    EnterBattle();
    // Each search starts behind the previous hit, which gives every unlock route a hat of its own.
    // Locked flags at 3, 5, 8 and 9 would be handed out in that order.
    const int byEditor = FirstWithDefault(kHat, false);
    const int byBattle = FirstWithDefault(kHat, false, byEditor);
    const int premium = FirstWithDefault(kHat, false, byBattle);
    const int locked = FirstWithDefault(kHat, false, premium);
    ASSERT_GE(locked, 0) << "four locked hats";
    Show(kHat);
    // Read while the grid is open and before the restart, since the list needs the sprite's name
    // rather than its index.
    const std::string premiumName = SpriteName(Item(kHat, premium));

    eng::PlayerPrefs::SetInt(Key(kHat, byEditor) + "False", 1);
    eng::PlayerPrefs::SetInt(Key(kHat, byBattle), 1);
    eng::PlayerPrefs::SetInt(Key(kHat, premium) + "False", 0);  // the premium list wins
    DataPremiumitems list;
    list.nameItems = {premiumName};
    Data::SetDataPremiumItems(list);
    // Everything above must be stored by now: the panel made after the restart works out its lock
    // states from what was saved.
    Restart();
    EnterBattle();
    Show(kHat);
    EXPECT_TRUE(Item(kHat, byEditor)->unlock);
    EXPECT_TRUE(Item(kHat, byBattle)->unlock);
    EXPECT_TRUE(Item(kHat, premium)->unlock) << "stored 0, yet on the premium list";
    EXPECT_FALSE(Item(kHat, locked)->unlock);

    // Tapping a locked hat only files a video request. The fake host keeps it until Reward(), and
    // only then are the key and the avatar expected to change.
    Item(kHat, locked)->OnTap();
    ASSERT_EQ(host->videos.size(), 1u);
    EXPECT_EQ(host->videos[0].position, "battle");
    EXPECT_EQ(host->videos[0].rewardType, "unlock_item_in_battle");
    host->Reward();
    // The default of -1 tells a key that was never written from one stored as 0.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(Key(kHat, locked), -1), 1);
    EXPECT_EQ(AvatarBattle::instance->indexPartSave[kHat], locked) << "drawn without a second tap";
    auto unlocks = EventsNamed("item_unlock");
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(Param(unlocks[0], "position"), "mode_free_battle");
}

TEST_F(DressPanelTest, ADamagedPremiumListReadsAsEmpty) {
    // Stored before the scene loads, so the panel meets the broken text when it first reads the
    // list.
    eng::PlayerPrefs::SetString("premiumItems", "{not json");
    EnterBattle();
    EXPECT_TRUE(Panel().dataPremiumitems.nameItems.empty());
    EXPECT_TRUE(Logged("the premium list cannot be read"));
    EXPECT_EQ(eng::PlayerPrefs::GetString("premiumItems", ""), "{not json") << "kept as stored";
}

TEST_F(DressPanelTest, ThreeEditedTabsShowTheNoticeAndAFourthOpensTheMatch) {
    EnterBattle();
    // Takes an item that is unlocked by default, so the tap edits the tab without asking for a
    // video.
    auto pick = [&](int slot) {
        Show(slot);
        Item(slot, FirstWithDefault(slot, true))->OnTap();
    };
    pick(kSkin);
    pick(kLeftEye);
    pick(kOutfit);
    // The inner search finds the first unlocked outfit and the outer one the next, so this is a
    // real change of item within a tab already counted.
    Item(kOutfit, FirstWithDefault(kOutfit, true, FirstWithDefault(kOutfit, true)))->OnTap();
    EXPECT_EQ(Panel().countEditComplete, 3) << "a second pick in a tab is no new tab";

    Panel().BtPreview();
    EXPECT_EQ(host->inters, std::vector<std::string>{"battle"});
    eng::GameObject* notice = Panel().viewNotiPreview.get();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetChild(0)->GetComponent<eng::Text>()->text(),
              "The avatar isn't fully dressed. Complete styling her to proceed!");
    EXPECT_FALSE(MatchPanel()->activeSelf());
    // Time runs on from BtPreview(): the notice is at full size after 0.25 s and shrunk to nothing
    // by 2.45 s.
    Run(0.25);
    EXPECT_NEAR(notice->transform().localScale().x, 1.f, 0.01f);
    Run(2.2);
    EXPECT_NEAR(notice->transform().localScale().x, 0.f, 0.01f);

    pick(kMouth);
    // No frame passes before the checks below, so the gate has to swap the panels and count the
    // battle within this call.
    Panel().BtPreview();
    EXPECT_TRUE(MatchPanel()->activeSelf());
    EXPECT_FALSE(Panel().gameObject()->activeSelf());
    EXPECT_EQ(Data::CountBattle(), 1);
    Run(0.4);
    EXPECT_TRUE(PanelBattle::instance->btBackpreview->activeSelf());
    EXPECT_TRUE(PanelBattle::instance->objEditName[0]->activeSelf()) << "after the move down";
}

TEST_F(DressPanelTest, TemplateTwoIsToldToStyleHim) {
    EnterBattle(2);
    Panel().BtPreview();
    EXPECT_EQ(Panel().viewNotiPreview->GetChild(0)->GetComponent<eng::Text>()->text(),
              "The avatar isn't fully dressed. Complete styling his to proceed!");
}

TEST_F(DressPanelTest, LeavingSendsTheUsageOnceAndGoesHome) {
    EnterBattle();
    Show(kFrontHair);
    Item(kFrontHair, FirstWithDefault(kFrontHair, true))->OnTap();
    Panel().BtBack();
    // BtBack() has already sent the event, so this extra call must add nothing.
    Panel().SubmitEventUseItem();
    auto used = EventsNamed("used_element");
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(Param(used[0], "game_mode"), "free_battle");
    EXPECT_TRUE(SeamlessData::instance->onPopupStart);
    EXPECT_EQ(RunUntil([] { return ActiveScene() == "Start"; }, 600) < 600, true);
}

}  // namespace
