// Stickers and bubbles under the finger: press, drag and the delayed text field.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/BubbleChat.h"
#include "editor/PanelCharacter.h"
#include "editor/Sticker.h"
#include "platform/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "tests/editor/AvatarTestSupport.h"

namespace avatartest {
namespace {

// Puts real pointer input on placed stickers and bubbles and follows it to the item's position,
// the flip target of the fake panel and the bubble's text field. Each helper injects a pointer
// change and then runs a frame, because input takes effect when the engine steps. A case builds
// its items, takes their screen position with Center and then presses, drags and releases there.
// The timed checks run the engine for fractions of a second to fall before or after the delay of
// the text field.
class PlacedItemsTest : public AvatarTest {
  protected:
    void SetUp() override {
        AvatarTest::SetUp();
        // Pointer positions need a screen to refer to, so the case does not start if the 270 by
        // 480 one cannot be set up.
        ASSERT_TRUE(eng::Renderer::Get().Init(true, 270, 480));
    }
    void Step(int frames = 1) { eng::Engine::Get().RunFrames(frames); }
    static eng::Vec2 Center(eng::GameObject* g) {
        // Brings the layout up to date first; after a move or a new size, the position could
        // otherwise still be the old one.
        eng::Canvas::ForceUpdateCanvases();
        return g->transform().position();
    }
    void Press(eng::Vec2 p) {
        eng::Input::InjectPointer(p, true);
        Step();
    }
    void Release(eng::Vec2 p) {
        eng::Input::InjectPointer(p, false);
        Step();
    }
    void DragTo(eng::Vec2 from, eng::Vec2 to, int steps) {
        // Counting from 1 skips the starting point, and the last step lands exactly on the target.
        // Eight steps over {40, 25} move {5, 3.125} per frame.
        for (int i = 1; i <= steps; ++i) {
            eng::Input::InjectPointerMove(eng::Vec2::Lerp(from, to, float(i) / float(steps)));
            Step();
        }
    }
    // The editor canvas with an item of each kind, made big enough to tap.
    PanelCharacter* CanvasWithItems() {
        MakeSeamless(TypeViewCharacter::defaultCharacter);
        // The fake panel exists before the canvas is opened, and the pointer is kept to read the
        // flip target from it.
        panel = MakePanel();
        PanelCharacter* c = OpenCanvas();
        c->CreateSticker(28, 0);
        c->CreateSticker(28, 1);
        c->CreateBubbleChat(33, 1);
        // Sticker 1 and the bubble end up 500 units apart on both axes. With sizes of 300 by 300
        // they do not overlap, so a press at the centre of one cannot hit the other.
        c->listSticker[1]->transform().SetLocalPosition({-200, -200});
        c->listBubleChat[0]->transform().SetLocalPosition({300, 300});
        for (auto* list : {&c->listSticker, &c->listBubleChat})
            for (auto& g : *list) g->transform().SetSizeDelta({300, 300});
        return c;
    }
    // Null until the case makes a panel.
    FakePanel* panel = nullptr;
};

TEST_F(PlacedItemsTest, PressOnAStickerMakesItTheFlipTargetAndADragMovesIt) {
    PanelCharacter* c = CanvasWithItems();
    eng::GameObject* sticker = c->listSticker[1].get();
    eng::Vec2 at = Center(sticker);
    Press(at);
    // Pressing alone already sets the target; no release is needed.
    EXPECT_EQ(panel->typeFlip, TypeItem::sticker);
    EXPECT_EQ(panel->flipIndex, 1);
    eng::Vec2 to = at + eng::Vec2{40, 25};
    DragTo(at, to, 8);
    Release(to);
    eng::Vec2 now = Center(sticker);
    EXPECT_NEAR(now.x, to.x, 0.01f);
    EXPECT_NEAR(now.y, to.y, 0.01f);
    // The snapshot reads the moved position in canvas units, truncated.
    c->SetValueForItem();
    eng::Vec2 local = sticker->transform().localPosition();
    // Truncation goes towards zero, which matters for negative positions: -160.5 is stored as
    // -160, not -161.
    EXPECT_EQ(c->listItemSave[1]->pos, (eng::Vec2{std::trunc(local.x), std::trunc(local.y)}));
}

TEST_F(PlacedItemsTest, PressOnABubbleOpensItsTextFieldAMomentLater) {
    PanelCharacter* c = CanvasWithItems();
    auto* bubble = c->listBubleChat[0]->GetComponent<BubbleChat>();
    eng::Vec2 at = Center(bubble->gameObject());
    Press(at);
    Release(at);
    EXPECT_EQ(panel->typeFlip, TypeItem::bubbleChat);
    EXPECT_EQ(panel->flipIndex, 0);
    EXPECT_FALSE(bubble->inputField->isFocused());
    // The field is still closed after 0.1 s and open after 0.25 s, so the delay must end between
    // the two.
    eng::Engine::Get().RunFor(0.1);
    EXPECT_FALSE(bubble->inputField->isFocused());
    eng::Engine::Get().RunFor(0.15);
    EXPECT_TRUE(bubble->inputField->isFocused());
    // Typing goes into the bubble's text, within its limit.
    bubble->SetText("");
    eng::Input::InjectText("Good morning everyone!!");
    Step(2);
    // The typed line has 23 characters, and the first 20 are kept.
    EXPECT_EQ(bubble->text(), "Good morning everyon");
}

TEST_F(PlacedItemsTest, ADraggedBubbleStaysClosed) {
    PanelCharacter* c = CanvasWithItems();
    auto* bubble = c->listBubleChat[0]->GetComponent<BubbleChat>();
    eng::Vec2 at = Center(bubble->gameObject());
    Press(at);
    // Small steps of 2.5 by about 1.7 units, so the drag has to be recognised from many little
    // moves.
    DragTo(at, at + eng::Vec2{-60, -40}, 24);
    EXPECT_TRUE(bubble->dragging);
    eng::Vec2 end = at + eng::Vec2{-60, -40};
    Release(end);
    EXPECT_FALSE(bubble->dragging);
    // Twice the time after which a plain tap has opened the field, so a late opening would show
    // up.
    eng::Engine::Get().RunFor(0.5);
    EXPECT_FALSE(bubble->inputField->isFocused());
    EXPECT_NEAR(Center(bubble->gameObject()).x, end.x, 0.01f);
}

TEST_F(PlacedItemsTest, BubbleTextIsLimitedInCodePoints) {
    auto v = MakeView();
    v->CreateBubbleChatSave(0, "", {0, 0}, false);
    auto* bubble = v->listBubleChat[0]->GetComponent<BubbleChat>();
    std::string accents;
    // Each é takes two bytes: 25 of them are 50 bytes, cut to 20 characters or 40 bytes. A limit
    // counted in bytes would keep just 10.
    for (int i = 0; i < 25; ++i) accents += "\xC3\xA9";  // é
    bubble->SetText(accents);
    EXPECT_EQ(bubble->text().size(), 40u) << "20 two-byte code points";
    EXPECT_EQ(bubble->inputField->characterLimit(), 20);
}

TEST_F(PlacedItemsTest, ItemsInTheHomeSceneIgnoreThePointer) {
    eng::SceneManager::Register(0, "Start", [](eng::Scene&) {});
    // The scene has to be active before the items are made, because the bubble already reports the
    // home scene right after its creation.
    eng::SceneManager::LoadScene(0);
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "Start");
    panel = MakePanel();
    eng::GameObject* canvas = eng::Layouts::Instantiate("UI/Test/AvatarCanvasTest");
    ASSERT_NE(canvas, nullptr);
    auto v = MakeView();
    v->itemParent = canvas;
    v->CreateSticker(28, 0);
    v->CreateBubbleChat(33, 0);
    for (auto* list : {&v->listSticker, &v->listBubleChat})
        for (auto& g : *list) g->transform().SetSizeDelta({300, 300});
    // Moves the bubble clear of the sticker, so that each press has one item beneath it.
    v->listBubleChat[0]->transform().SetLocalPosition({0, 500});
    auto* bubble = v->listBubleChat[0]->GetComponent<BubbleChat>();
    EXPECT_TRUE(bubble->isScenceStart);
    for (eng::GameObject* g : {v->listSticker[0].get(), v->listBubleChat[0].get()}) {
        eng::Vec2 at = Center(g);
        Press(at);
        DragTo(at, at + eng::Vec2{50, 50}, 10);
        Release(at + eng::Vec2{50, 50});
        // Compared exactly, without a tolerance, since the item must not have moved at all.
        EXPECT_EQ(Center(g), at);
    }
    eng::Engine::Get().RunFor(0.5);
    EXPECT_EQ(panel->flipCalls, 0);
    EXPECT_FALSE(bubble->inputField->isFocused());
}

}  // namespace
}  // namespace avatartest
