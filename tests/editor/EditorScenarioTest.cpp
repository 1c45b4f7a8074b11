// A player builds an avatar with taps and drags through the real event
// system: tabs, items, colours, a sticker, a bubble with text, a moved part,
// a flipped sticker, then the camera. Pictures of the steps go to
// $DOLLIVO_SHOTS when it is set.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ScrollRect.h"
#include "tests/editor/EditorTestSupport.h"

namespace editortest {
namespace {

class EditorScenarioTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(eng::Renderer::Get().Init(true, 540, 960));
        const char* shots = std::getenv("DOLLIVO_SHOTS");
        shotDir_ = shots && *shots ? shots : DataDir();
    }
    void Shot(const std::string& name) {
        Run({"screenshot " + shotDir_ + "/editor_" + name + ".png"});
    }

    // Scrolls the tab strip so that the slot's tab is in view, then taps it.
    void TapTab(int slot) {
        auto* strip = Panel()
                          .gameObject()
                          ->FindChild("PanelBottom/TabStrip")
                          ->GetComponent<eng::ScrollRect>();
        ASSERT_NE(strip, nullptr);
        strip->SetHorizontalNormalizedPosition(float(slot) / (PanelUI::kSlotCount - 1));
        Step(2);
        Run({"tap " + PanelPath("PanelBottom/TabStrip/ListTab/Tab" + std::to_string(slot)),
             "wait 0.2"});
        ASSERT_EQ(Panel().indexPartView, slot);
    }
    // Taps item k of the grid on view (child k + 1 after a reset button).
    void TapItem(int slot, int k) {
        ViewPart* grid = Panel().listViewPart[size_t(slot)].get();
        eng::GameObject* button = grid->ButtonOf(k)->gameObject();
        int row = int(button->GetSiblingIndex()) / 5;
        auto* scroll = grid->GetComponent<eng::ScrollRect>();
        scroll->SetVerticalNormalizedPosition(row >= 2 ? 0.f : 1.f);
        Step(2);
        Run({"tap " + button->Path(), "wait 0.1"});
    }
    static std::string PathOf(eng::GameObject* g) { return g->Path(); }

    std::string shotDir_;
};

TEST_F(EditorScenarioTest, BuildAnAvatarWithTheMouse) {
    // Some of the chosen items are locked on a fresh install; this player has
    // unlocked them before.
    for (auto [slot, item] :
         {std::pair{9, 3}, {12, 2}, {16, 2}, {23, 5}, {28, 1}, {33, 0}, {30, 4}})
        Data::SetStatusItemPart(0, slot, item, 1, false);
    ASSERT_NE(OpenEditor(), nullptr);
    Shot("0_open");

    TapTab(9);
    TapItem(9, 3);
    EXPECT_EQ(Canvas().indexPartSave[9], 3);
    Run({"tap " + PanelPath("ViewListColorHair/Viewport/ListBtColorHair/BtColor6"), "wait 0.2"});
    EXPECT_EQ(Canvas().indexSaveColor[9], 17);
    Run({"tap " + PanelPath("TopBar/BtReplaceColorHair"), "wait 0.1"});
    EXPECT_EQ(Canvas().indexSaveColor[12], 17);
    Shot("1_hair");

    TapTab(12);
    TapItem(12, 2);
    EXPECT_EQ(Canvas().indexPartSave[12], 2);
    TapTab(1);
    Run({"tap " + PanelPath("ViewListColorEye/Viewport/ListBtColorEye/BtColor5"), "wait 0.1"});
    TapTab(2);
    Run({"tap " + PanelPath("ViewListColorEye/Viewport/ListBtColorEye/BtColor5"), "wait 0.1"});
    EXPECT_EQ(Canvas().indexSaveColor[1], 5);
    EXPECT_EQ(Canvas().indexSaveColor[2], 5);

    TapTab(16);
    TapItem(16, 2);
    TapTab(23);
    TapItem(23, 5);
    EXPECT_EQ(Canvas().indexPartSave[23], 5);
    Run({"tap " + PanelPath("TopBar/BtChangePos"), "wait 0.1"});
    // Hold the up arrow for a moment.
    Run({"drag " + PanelPath("PanelBottom/Grids/ViewPart23/ViewChangePos/BtUp") + " 0 0"});
    eng::Vec2 moved = Canvas().LayerObject(23).transform().localPosition();
    EXPECT_GT(moved.y, Canvas().posPartStart.y + 5);
    Shot("2_pad");
    Run({"tap " + PanelPath("PanelBottom/Grids/ViewPart23/ViewChangePos/BtSavePos"), "wait 0.1"});

    TapTab(30);
    TapItem(30, 4);
    EXPECT_TRUE(Canvas().LayerShown(30));

    TapTab(28);
    TapItem(28, 1);
    ASSERT_EQ(Canvas().listSticker.size(), 1u);
    // It lands beside the head; drag it up and across and flip it.
    eng::GameObject* sticker = Canvas().listSticker[0].get();
    const eng::Vec2 placed = sticker->transform().localPosition();
    EXPECT_GT(placed.x, 200);
    EXPECT_GT(placed.y, 200);
    Run({"drag " + sticker->Path() + " -160 100", "wait 0.1"});
    EXPECT_LT(sticker->transform().localPosition().x, placed.x - 200);
    EXPECT_GT(sticker->transform().localPosition().y, placed.y + 100);
    Run({"tap " + PanelPath("TopBar/BtFlip"), "wait 0.1"});
    EXPECT_LT(sticker->transform().localScale().x, 0);

    TapTab(33);
    TapItem(33, 0);
    ASSERT_EQ(Canvas().listBubleChat.size(), 1u);
    eng::GameObject* bubble = Canvas().listBubleChat[0].get();
    const eng::Vec2 bubblePlaced = bubble->transform().localPosition();
    Run({"drag " + bubble->Path() + " -250 -100", "wait 0.1"});
    EXPECT_LT(bubble->transform().localPosition().x, bubblePlaced.x - 300);
    // A press that does not drag opens the text for typing; then the keyboard.
    Run({"tap " + bubble->Path(), "wait 0.4"});
    eng::Input::InjectText(" so cute");
    Step();
    eng::Input::InjectKey(eng::KeyCode::Return, true);
    Step();
    eng::Input::InjectKey(eng::KeyCode::Return, false);
    Step();
    Shot("3_items");

    Run({"tap " + PanelPath("TopBar/BtCamera"), "wait 0.2"});
    const DataCharacter& record = Canvas().newChar;
    EXPECT_EQ(record.indexSpritePart[9], 3);
    EXPECT_EQ(record.indexColorPart[9], 17);
    EXPECT_EQ(record.indexSpritePart[23], 5);
    EXPECT_GT(record.positionPart[23].y, 5);
    ASSERT_EQ(record.listItem.size(), 2u);
    EXPECT_TRUE(record.listItem[0].isFlip);
    EXPECT_EQ(record.listItem[1].typeItem, TypeItem::bubbleChat);
    EXPECT_NE(record.listItem[1].text.find("so cute"), std::string::npos)
        << record.listItem[1].text;
    EXPECT_FALSE(Panel().gameObject()->activeSelf());
}

}  // namespace
}  // namespace editortest
