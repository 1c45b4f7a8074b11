// The free battle's placed sticker and bubble under the finger: a press
// records the item on the panel and shows the flip button, a drag moves it,
// a bubble opens its text field a moment after a press that stayed a press;
// with notActive they ignore the pointer. And the coin-unlock view's button.
#include <gtest/gtest.h>

#include <string>

#include "battles/free/BubbleChatB.h"
#include "battles/free/StickerB.h"
#include "battles/free/ViewUnlock.h"
#include "foundation/Data.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Touch.h"
#include "tests/battles/free/FreeBattleTestSupport.h"

namespace {

// Puts one sticker and one bubble over a running battle and drives them with injected pointer
// input, then reads what the panel recorded. These tests call PlaceItems first, look up the item's
// touch point, and then press, drag and release, with a frame after each input so that it is
// handled before the next. The last test builds a small coin-unlock view by hand and needs no
// placed items.
constexpr const char* kItems = "Canvas/PanelMain/PlacedItems/";

class PlacedItemsBTest : public FreeBattleTest {
  protected:
    // The battle with one sticker (index 2) and one bubble (index 1) over it.
    void PlaceItems() {
        // The battle has to be entered first, since the items are created under its main panel.
        EnterBattle();
        eng::GameObject* items =
            eng::Layouts::Instantiate("UI/Test/BattlePlacedItemsTest", Host().panelMain.get());
        ASSERT_NE(items, nullptr);
        Frames(1);
        sticker = items->FindChild("StickerB")->GetComponent<StickerB>();
        bubble = items->FindChild("BubbleChatB")->GetComponent<BubbleChatB>();
        ASSERT_TRUE(sticker && bubble);
        // The two indexes differ from each other and from 0, which is what an untouched record
        // holds, so a test can tell which item was recorded and whether one was.
        sticker->indexMe = 2;
        bubble->indexMe = 1;
    }
    static eng::Vec2 At(const char* name) {
        // The layout is brought up to date before the lookup, so the point matches where the item
        // stands now, even after a move.
        eng::Canvas::ForceUpdateCanvases();
        eng::TouchPoint touch = eng::FindTouchPoint(std::string(kItems) + name);
        EXPECT_EQ(touch.error, "") << name;
        return touch.at;
    }
    static void Press(eng::Vec2 p) {
        eng::Input::InjectPointer(p, true);
        Frames(1);
    }
    static void Release(eng::Vec2 p) {
        eng::Input::InjectPointer(p, false);
        Frames(1);
    }
    static void DragTo(eng::Vec2 from, eng::Vec2 to, int steps) {
        // Counting from 1 makes the first move leave the start and the last land exactly on the
        // target. Ten steps over 60 units move the pointer 6 units a frame.
        for (int i = 1; i <= steps; ++i) {
            eng::Input::InjectPointerMove(eng::Vec2::Lerp(from, to, float(i) / float(steps)));
            Frames(1);
        }
    }
    // A panel without the button counts as not showing it.
    static bool FlipShown() { return Panel().btFlip && Panel().btFlip->activeSelf(); }
    static eng::Vec2 Position(eng::Behaviour* b) {
        eng::Canvas::ForceUpdateCanvases();
        return b->transform().position();
    }

    StickerB* sticker = nullptr;
    BubbleChatB* bubble = nullptr;
};

TEST_F(PlacedItemsBTest, PressingAStickerRecordsItAndShowsTheFlipButtonAndADragMovesIt) {
    PlaceItems();
    ASSERT_FALSE(FlipShown());
    eng::Vec2 at = At("StickerB");
    eng::Vec2 start = Position(sticker);
    Press(at);
    EXPECT_TRUE(FlipShown());
    EXPECT_EQ(Panel().typeFlip, TypeFlip::sticker);
    EXPECT_EQ(Panel().indexStickerSelect, 2);
    eng::Vec2 to = at + eng::Vec2{60, -45};
    DragTo(at, to, 10);
    Release(to);
    // The item has to travel as far as the pointer did, wherever inside it the press landed, so
    // the difference is compared and not the final place.
    eng::Vec2 moved = Position(sticker) - start;
    EXPECT_NEAR(moved.x, 60, 1.5f);
    EXPECT_NEAR(moved.y, -45, 1.5f);
    // The flip button only shows; tapping it changes nothing.
    eng::Vec2 scale = sticker->transform().localScale();
    Tap("Canvas/PanelMain/UiBattle/TopBar/BtFlip");
    EXPECT_EQ(sticker->transform().localScale(), scale);
    // Another tab hides it again.
    Panel().OnViewPart(1);
    EXPECT_FALSE(FlipShown());
}

TEST_F(PlacedItemsBTest, PressingABubbleOpensItsTextFieldAfterAMomentWithinTwentyCharacters) {
    PlaceItems();
    EXPECT_EQ(bubble->inputField->characterLimit(), 20);
    EXPECT_FALSE(bubble->inputField->isFocused());
    eng::Vec2 at = At("BubbleChatB");
    Press(at);
    Release(at);
    EXPECT_TRUE(FlipShown());
    EXPECT_EQ(Panel().typeFlip, TypeFlip::bubbleChat);
    EXPECT_EQ(Panel().indexBubbleChatSelect, 1);
    EXPECT_EQ(Panel().indexStickerSelect, 0) << "the sticker's record is left alone";
    // The press schedules the opening by name, and the release that has already happened doesn't
    // cancel it.
    EXPECT_TRUE(bubble->IsInvoking("DelayActive"));
    // The field is still closed after 0.1 s and open after 0.25 s in all, which brackets the delay
    // without fixing its exact length.
    Run(0.1);
    EXPECT_FALSE(bubble->inputField->isFocused());
    Run(0.15);
    EXPECT_TRUE(bubble->inputField->isFocused());
    bubble->SetText("");
    // The text has 26 characters. The limit of 20 cuts it after the space that follows "dress", so
    // the expected text ends in a space.
    eng::Input::InjectText("What a lovely dress today!");
    Frames(2);
    EXPECT_EQ(bubble->text(), "What a lovely dress ");
}

TEST_F(PlacedItemsBTest, ADraggedBubbleMovesAndStaysClosed) {
    PlaceItems();
    eng::Vec2 at = At("BubbleChatB");
    eng::Vec2 start = Position(bubble);
    Press(at);
    eng::Vec2 to = at + eng::Vec2{-80, -60};
    DragTo(at, to, 24);
    EXPECT_TRUE(bubble->dragging);
    Release(to);
    EXPECT_FALSE(bubble->dragging) << "the end of the drag clears the mark";
    // Half a second is well past the 0.25 s within which a plain press opens the field, so a field
    // still closed here was kept closed by the drag.
    Run(0.5);
    EXPECT_FALSE(bubble->inputField->isFocused());
    eng::Vec2 moved = Position(bubble) - start;
    EXPECT_NEAR(moved.x, -80, 1.5f);
    EXPECT_NEAR(moved.y, -60, 1.5f);
}

TEST_F(PlacedItemsBTest, ItemsMarkedNotActiveIgnoreThePointer) {
    PlaceItems();
    sticker->notActive = true;
    bubble->notActive = true;
    for (const char* name : {"StickerB", "BubbleChatB"}) {
        SCOPED_TRACE(name);
        // Both pointers are cast to their common base because the two branches of the choice must
        // have one type, and Position takes that base.
        eng::Behaviour* item = std::string(name) == "StickerB"
                                   ? static_cast<eng::Behaviour*>(sticker)
                                   : static_cast<eng::Behaviour*>(bubble);
        eng::Vec2 at = At(name);
        eng::Vec2 start = Position(item);
        Press(at);
        DragTo(at, at + eng::Vec2{50, 50}, 10);
        Release(at + eng::Vec2{50, 50});
        EXPECT_EQ(Position(item), start);
    }
    // The wait outlasts the bubble's opening delay, so an opening scheduled by the ignored press
    // would show up here.
    Run(0.5);
    EXPECT_FALSE(FlipShown());
    EXPECT_FALSE(bubble->dragging);
    EXPECT_FALSE(bubble->inputField->isFocused());
    // A recorded press would have left 2 and 1 here, the indexes PlaceItems gave the items.
    EXPECT_EQ(Panel().indexStickerSelect, 0);
    EXPECT_EQ(Panel().indexBubbleChatSelect, 0);
}

TEST_F(PlacedItemsBTest, TheCoinUnlockButtonTakesTapsFromFiveHundredCoinsEachTimeTheViewShows) {
    EnterBattle();
    eng::GameObject* view = eng::GameObject::Create("ViewUnlock", Host().panelMain.get());
    // The view is switched off before its component is added, so its first showing comes after
    // btCoin is set.
    view->SetActive(false);
    eng::GameObject* coin = eng::GameObject::Create("BtCoin", view);
    auto* button = coin->AddComponent<eng::Button>();
    view->AddComponent<ViewUnlock>()->btCoin = button;
    struct Case {
        int coins;
        bool interactable;
    } cases[] = {{499, false}, {500, true}, {0, false}, {2000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        Data::SetCountCoin(c.coins);
        view->SetActive(true);
        EXPECT_EQ(button->interactable(), c.interactable);
        // Coins that change while it shows wait for the next showing.
        Data::SetCountCoin(c.interactable ? 0 : 500);
        Frames(1);
        EXPECT_EQ(button->interactable(), c.interactable);
        view->SetActive(false);
    }
}

}  // namespace
