// The battle-story dress-up panel: the editor's grids and tabs under the
// battle's unlock keys and ad words, edited-slot counting and the preview
// gate, the unlock count, the exit and the usage logs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battles/story/AvatarBS.h"
#include "battles/story/BtChangeSPBattleStory.h"
#include "battles/story/BtResetSpriteBStory.h"
#include "battles/story/BtSelectPartBattleStory.h"
#include "battles/story/PopupUnlockItemBS.h"
#include "battles/story/PopupViewChangePosBStory.h"
#include "battles/story/ViewPartBattleStory.h"
#include "battles/story/LevelBattleControll.h"
#include "battles/story/UIBS.h"
#include "editor/BtSelectPart.h"
#include "foundation/Data.h"
#include "editor/Bt_Reset_Sprite_part.h"
#include "editor/PopupViewChangePos.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/battles/NamedPieces.h"
#include "tests/battles/story/StoryTestSupport.h"

namespace editortest {
namespace {

constexpr int kSkin = 0, kHat = 23, kOutfit = 16, kFrontHair = 9;

class UIBSTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        MakeSeamless();
    }
    // A level as its template makes it: the avatar, the dress-up panel and
    // the (hidden) match panel.
    UIBS* MakeLevel(int indexChar = 0) {
        // Returns null when either layout fails to load, so each test asserts the result before
        // using the panel or the avatar.
        eng::GameObject* canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::CanvasScaler>();
        eng::GameObject* level = eng::GameObject::Create("Level", canvas);
        // Nothing wakes until the whole level is wired. The panel and the avatar must both have
        // the same template index before the level is switched on.
        level->SetActive(false);
        // The level controller takes the level's second child as the match panel.
        eng::GameObject::Create("Background", level);
        eng::GameObject* panelBattle = eng::GameObject::Create("PanelBattle", level);
        // The match panel stays off even when the level wakes. Its fake publishes itself in Awake,
        // so it can receive a preview only after the panel has been activated.
        panelBattle->SetActive(false);
        match = panelBattle->AddComponent<FakeMatch>();
        auto* controll = eng::GameObject::Create("LevelControll", level)->AddComponent<LevelBattleControll>();
        controll->panelBattle = panelBattle;
        eng::GameObject* a = eng::Layouts::Instantiate("UI/BattleStory/AvatarBS", level);
        eng::GameObject* p = eng::Layouts::Instantiate("UI/BattleStory/UIBS", level);
        if (!a || !p) return nullptr;
        avatar = a->GetComponent<AvatarBS>();
        avatar->indexChar = indexChar;
        ui = p->GetComponent<UIBS>();
        ui->characterIndex = indexChar;
        level->SetActive(true);
        // Gives the panel several frames to build its tabs and grids before a test touches them.
        Step(30);
        return ui;
    }
    // Opens a slot's grid through the panel itself and waits for it to fill. The tests call this
    // before they tap an item of that slot, since Item only looks up a button and does not open
    // the grid.
    ViewPart* Show(int slot) {
        ui->OnViewPart(slot);
        Step(3);
        return ui->listViewPart.at(size_t(slot)).get();
    }
    BtChange_Sprite_Part* Item(int slot, int item) {
        return ui->listViewPart.at(size_t(slot))->listBtSprite.at(size_t(item)).get();
    }
    // Finds the first item that the configuration, not the saved keys, marks as locked or open.
    // Returns -1 if the slot has no such item.
    int FirstWithDefault(int slot, bool unlocked) {
        const auto& flags = ui->ConfigSprite->listPart.at(size_t(slot)).statusUnlockItem;
        for (size_t k = 0; k < flags.size(); ++k)
            if (flags[k] == unlocked) return int(k);
        return -1;
    }
    // The numbers run together without a separator: slot 23 and item 5 give
    // status_unlock_item0235.
    static std::string BattleKey(int slot, int item) {
        return "status_unlock_item0" + std::to_string(slot) + std::to_string(item);
    }

    FakeMatch* match = nullptr;
    AvatarBS* avatar = nullptr;
    UIBS* ui = nullptr;
};

TEST_F(UIBSTest, GridsShowTheItemIconsAsTheEditorDoes) {
    ASSERT_NE(MakeLevel(), nullptr);
    // The shared check gets the grid and item lookups as functions, so it can drive this panel
    // without knowing its type.
    battle_test::ExpectIconsInGrids([&](int slot) { return Show(slot); },
                                    [&](int slot, int i) { return Item(slot, i); });
}

TEST_F(UIBSTest, TheLayoutBuildsTheStorysOwnTabsGridsItemsAndPad) {
    ASSERT_NE(MakeLevel(), nullptr);
    battle_test::ExpectNamedPieces<BtSelectPartBattleStory, ViewPartBattleStory,
                                   BtChangeSPBattleStory, BtResetSpriteBStory,
                                   PopupViewChangePosBStory>(
        ui->gameObject(), kSkin, kHat, [&](int slot) { return Show(slot); },
        [&](int slot, int i) { return Item(slot, i); });
}

TEST_F(UIBSTest, TheStorysOwnCoinPopupUnlocksAnItemUnderTheBattleKeyForFiftyCoins) {
    ASSERT_NE(MakeLevel(), nullptr);
    auto* popup = ui->popupUnlockItem ? ui->popupUnlockItem->GetComponent<PopupUnlockItemBS>()
                                      : nullptr;
    ASSERT_TRUE(popup) << "the level's panel holds the story's own popup";
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "no control opens it";
    const int locked = FirstWithDefault(kHat, false);
    ASSERT_GE(locked, 0);
    // 60 coins pay for one item at 50 and leave 10, so a second charge would show in the balance.
    Data::SetCountCoin(60);
    // The popup is opened by a direct call, because no button on the panel leads to it.
    ui->OnPopupUnlockItem(kHat, locked);
    ASSERT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->uIBS.get(), ui);
    EXPECT_EQ(popup->priceItem, 50);
    ASSERT_TRUE(popup->textTitle);
    EXPECT_EQ(popup->textTitle->text(), "This item costs 50 gold");
    // The second tap must change nothing: the balance stays at 10 and the unlock is counted once.
    popup->BtUnlockByCoin();
    popup->BtUnlockByCoin();
    EXPECT_EQ(Data::CountCoin(), 10);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(BattleKey(kHat, locked), -1), 1);
    EXPECT_EQ(ui->countItemUnlocked, 1);
}

TEST_F(UIBSTest, GridsReadAndWriteTheBattleKeysWithoutTheMysteryBoxSuffix) {
    ASSERT_NE(MakeLevel(), nullptr);
    int locked = FirstWithDefault(kHat, false);
    int open = FirstWithDefault(kHat, true);
    ASSERT_GE(locked, 0);
    ASSERT_GE(open, 0);
    // An editor unlock (suffixed key) does not open the battle's item; the
    // battle's own key does, and any other stored value locks.
    eng::PlayerPrefs::SetInt(BattleKey(kHat, locked) + "False", 1);
    eng::PlayerPrefs::SetInt(BattleKey(kHat, open), 2);
    // The keys are written first and the level is then built anew, so the grids take their lock
    // state from the store. The item numbers found before stay valid, as they come from the
    // configuration.
    NewVisit();
    MakeSeamless();
    ASSERT_NE(MakeLevel(), nullptr);
    Show(kHat);
    EXPECT_FALSE(Item(kHat, locked)->unlock);
    EXPECT_FALSE(Item(kHat, open)->unlock);

    // A tap on a locked item only asks for a video. Up to the reward no key is written and the
    // avatar keeps its look.
    Item(kHat, locked)->OnTap();
    ASSERT_EQ(host->videos.size(), 1u);
    EXPECT_EQ(host->videos[0].position, "battle");
    EXPECT_EQ(host->videos[0].rewardType, "unlock_item_in_battle");
    auto asked = EventsNamed("video_element");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(Text(asked[0], "item_name"), ui->ItemName(0, kHat, locked));
    // The reward does four things at once: it stores 1 under the battle's key, counts the unlock,
    // logs it and repeats the tap that asked for the video. That repeat is why the avatar wears
    // the item without a second tap.
    host->Reward();
    EXPECT_EQ(eng::PlayerPrefs::GetInt(BattleKey(kHat, locked), -1), 1);
    EXPECT_EQ(ui->countItemUnlocked, 1);
    auto unlocked = EventsNamed("item_unlock");
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(Text(unlocked[0], "position"), "mode_battle_story");
    EXPECT_EQ(Text(unlocked[0], "unlock_type"), "video");
    EXPECT_EQ(avatar->indexPartSave[kHat], locked) << "the replayed tap dresses the avatar";
}

TEST_F(UIBSTest, TabsUnlockUnderTheBattleKeyAndSwitchAfterAnInterstitial) {
    // Switches on the interstitial for opening a tab, which is off the path unless this setting is
    // stored.
    Data::SetInter_open_tap(true);
    ASSERT_NE(MakeLevel(), nullptr);
    eng::GameObject* tab = ui->gameObject()->FindChild("PanelBottom/TabStrip/ListTab/Tab" +
                                                       std::to_string(kOutfit));
    ASSERT_NE(tab, nullptr);
    auto* select = tab->GetComponent<BtSelectPart>();
    // Locks the tab by hand, so the tap takes the video path whatever the tab's default is.
    select->SetUnlock(false);
    select->OnTap();
    ASSERT_EQ(host->videos.size(), 1u);
    EXPECT_EQ(host->videos[0].position, "battle");
    EXPECT_EQ(host->videos[0].rewardType, "unlock_part");
    // One reward stores the tab's unlock, shows the interstitial and then moves the view to the
    // outfit slot, all from the single tap above.
    host->Reward();
    EXPECT_EQ(Data::GetStatusPartBS(0, kOutfit), 1);
    EXPECT_EQ(host->inters, std::vector<std::string>{"battle"});
    EXPECT_EQ(ui->indexPartView, kOutfit);
}

TEST_F(UIBSTest, ThePreviewOpensOnceASlotIsEditedAndTellsWhatIsMissingBefore) {
    // The two templates differ in the notice's wording: template 0 reads "her" and template 2
    // "his".
    for (int t : {0, 2}) {
        SCOPED_TRACE("template " + std::to_string(t));
        NewVisit();
        MakeSeamless();
        // Events and interstitials are emptied for each round, because the checks below expect
        // exactly one preview event and no interstitial.
        eng::FirebaseAnalytics::Reset();
        host->inters.clear();
        ASSERT_NE(MakeLevel(t), nullptr);
        eng::GameObject* notice = ui->viewNotiPreview.get();
        ASSERT_NE(notice, nullptr);
        // With no slot edited, the tap is logged but opens only the notice. The match panel gets
        // no preview call and no interstitial is shown.
        ui->BtPreview();
        EXPECT_EQ(EventsNamed("battle_preview").size(), 1u);
        EXPECT_TRUE(host->inters.empty()) << "no interstitial before any edit";
        auto* text = notice->GetChild(0)->GetComponent<eng::Text>();
        EXPECT_EQ(text->text(), std::string("The avatar isn't fully dressed. Complete styling ") +
                                    (t == 2 ? "his" : "her") + " to proceed!");
        // The notice grows to full size within 0.25 s and is back at zero by 2.45 s, so the two
        // samples fall on either side of its stay.
        RunSeconds(0.25);
        EXPECT_NEAR(notice->transform().localScale().x, 1.f, 0.01f);
        RunSeconds(2.2);
        EXPECT_NEAR(notice->transform().localScale().x, 0.f, 0.01f) << "hidden 2 s later";
        EXPECT_EQ(match->previews, 0);
    }
    // Picks: the first in a slot counts and shows the button, more in that
    // slot do not, a reset does not.
    ASSERT_EQ(ui->countEditComplete, 0);
    Show(kOutfit);
    Item(kOutfit, 0)->OnTap();
    // The count is of slots, not of taps. The second outfit tap leaves it at 1, and picking a skin
    // colour later makes it 2.
    EXPECT_EQ(ui->countEditComplete, 1);
    EXPECT_TRUE(ui->btPreview->gameObject()->activeSelf());
    Item(kOutfit, 1)->OnTap();
    EXPECT_EQ(ui->countEditComplete, 1);
    ViewPart* hair = Show(kFrontHair);
    // The reset button is the first child of the grid's list. Tapping it in an unedited slot must
    // not count as dressing that slot.
    hair->ListBt->GetChild(0)->GetComponent<Bt_Reset_Sprite_part>()->OnTap();
    EXPECT_EQ(ui->countEditComplete, 1);
    Show(kSkin);
    Item(kSkin, 1)->OnTap();
    EXPECT_EQ(ui->countEditComplete, 2) << "the skin's colour grid counts";

    // With two slots edited the same button takes the other path: interstitial, match panel
    // switched on, then the preview call. Activating the panel first matters, as the fake match
    // publishes itself only when it wakes.
    ui->BtPreview();
    EXPECT_EQ(host->inters, std::vector<std::string>{"battle"});
    EXPECT_TRUE(LevelBattleControll::instance->panelBattle->activeSelf());
    EXPECT_EQ(match->previews, 1);
}

TEST_F(UIBSTest, AFirstPickDropsTheSlotsTintExceptOnSkinAndHands) {
    ASSERT_NE(MakeLevel(), nullptr);
    Show(kOutfit);
    // Puts a tint on the layer by hand, so the first pick has something to remove.
    avatar->LayerImage(kOutfit).SetColor(eng::Color{0.4f, 0.6f, 0.2f, 1});
    Item(kOutfit, 0)->OnTap();
    EXPECT_TRUE(avatar->IsUntinted(kOutfit));
    EXPECT_EQ(avatar->indexSaveColor[kOutfit], -1);
    Show(kSkin);
    // Skin keeps its colour because the colour is itself the pick; a tint reset here would undo
    // the choice just made.
    Item(kSkin, 2)->OnTap();
    EXPECT_FALSE(avatar->resetColor) << "the skin's first pick asks no tint reset";
}

TEST_F(UIBSTest, TheColourToolNeverShowsOnTemplatesFourAndFive) {
    for (int t : {4, 5}) {
        SCOPED_TRACE(t);
        NewVisit();
        MakeSeamless();
        ASSERT_NE(MakeLevel(t), nullptr);
        Show(kFrontHair);
        // The button and the colour list are checked separately, so neither can stay visible on
        // its own.
        EXPECT_FALSE(ui->listBtChangeColor[0]->activeSelf());
        EXPECT_FALSE(ui->viewListColorHair->activeSelf());
    }
    NewVisit();
    MakeSeamless();
    // Template 0 is the counterpart: the same slot does show the tool there, which proves that the
    // hiding above depends on the template and not on the slot.
    ASSERT_NE(MakeLevel(0), nullptr);
    Show(kFrontHair);
    EXPECT_TRUE(ui->listBtChangeColor[0]->activeSelf());
    // No slot is passed, so the colour goes to the one in view, the front hair opened by Show. The
    // next button then turns on the shared hair colour.
    ui->ChangeColorPart(14);
    EXPECT_EQ(avatar->indexSaveColor[kFrontHair], 14);
    ui->BtReplaceColorHair();
    EXPECT_TRUE(avatar->hairColorSync);
}

TEST_F(UIBSTest, UsageLogsGoOutOnceWithTheBattleWordsAndTheExitGoesHome) {
    ASSERT_NE(MakeLevel(), nullptr);
    Show(kOutfit);
    Item(kOutfit, 1)->OnTap();
    Show(kHat);
    int open = FirstWithDefault(kHat, true);
    Item(kHat, open)->OnTap();
    // Leaving takes two steps. BtBack only opens the question, BtNoBack closes it with no
    // interstitial, and BtYesBack shows the interstitial and leaves.
    ui->BtBack();
    EXPECT_TRUE(ui->confirmExit->activeSelf());
    ui->BtNoBack();
    EXPECT_FALSE(ui->confirmExit->activeSelf());
    ui->BtYesBack();
    EXPECT_EQ(host->inters, std::vector<std::string>{"battle"});
    EXPECT_GE(host->leaves, 1);
    EXPECT_TRUE(SeamlessData::instance->onPopupStart);
    // Quitting after the exit must not send the usage logs again. Two slots were dressed, so two
    // events are expected in total, the outfit before the hat.
    eng::Engine::Get().SendQuit();
    auto used = EventsNamed("used_element");
    ASSERT_EQ(used.size(), 2u);
    EXPECT_EQ(Text(used[0], "item_name"), ui->ItemName(0, kOutfit, 1));
    EXPECT_EQ(Text(used[1], "item_name"), ui->ItemName(0, kHat, open));
    for (const auto& e : used) EXPECT_EQ(Text(e, "game_mode"), "battle_story");
}

}  // namespace
}  // namespace editortest
