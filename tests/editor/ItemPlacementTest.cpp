// Where stickers and bubbles go in the editor, on a phone screen with the
// banner at its foot: new ones land beside the head, each in a spot of its
// own and whole inside the room that the top bar and the bottom panel leave
// in view; a drag keeps them there, so none is lost behind a bar or past the
// picture's edge.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "platform/ads/AdStandIns.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Touch.h"
#include "tests/editor/EditorTestSupport.h"

namespace editortest {
namespace {

struct ScreenSize {
    int width, height;
    float bannerPx;
};

class ItemPlacementTest : public EditorTest, public ::testing::WithParamInterface<ScreenSize> {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        const ScreenSize s = GetParam();
        eng::Screen::SetSize(s.width, s.height);
        ASSERT_TRUE(eng::Renderer::Get().Init(true, s.width, s.height));
        eng::AdStandIns::Reset();
        eng::BannerStrip banner;
        banner.heightPx = s.bannerPx;
        eng::AdStandIns::ShowBannerStrip(std::move(banner));
        ASSERT_NE(OpenEditor(), nullptr);
    }
    void TearDown() override {
        eng::AdStandIns::Reset();
        EditorTest::TearDown();
    }

    static eng::Rect Bounds(const eng::GameObject& g) {
        eng::Vec2 c[4];
        g.transform().GetWorldCorners(c);
        eng::Vec2 mn = c[0], mx = c[0];
        for (const eng::Vec2& p : c) {
            mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
            mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
        }
        return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
    }
    // The picture's rect, clear of the top bar and the bottom panel.
    static eng::Rect Room() {
        const eng::Rect picture = Bounds(*Canvas().gameObject());
        const float top = Bounds(*Panel().gameObject()->FindChild("TopBar")).y;
        const float bottom = Bounds(*Panel().gameObject()->FindChild("PanelBottom")).max().y;
        const float low = std::max(picture.y, bottom), high = std::min(picture.max().y, top);
        return {picture.x, low, picture.width, high - low};
    }
    // The item shows whole in the room.
    static void ExpectWhole(const eng::GameObject& item) {
        eng::Canvas::ForceUpdateCanvases();
        const eng::Rect r = Bounds(item), room = Room();
        constexpr float kSlack = 0.5f;
        EXPECT_GE(r.x, room.x - kSlack);
        EXPECT_LE(r.max().x, room.max().x + kSlack);
        EXPECT_GE(r.y, room.y - kSlack);
        EXPECT_LE(r.max().y, room.max().y + kSlack);
    }
    // A finger on the item's centre takes the item (or its text field).
    static void ExpectGrabbable(const eng::GameObject& item) {
        const eng::TouchPoint t = eng::FindTouchPoint(item.Path());
        ASSERT_TRUE(t.error.empty()) << t.error;
        const eng::GameObject* g = t.hit;
        while (g && g != &item) g = g->parent();
        EXPECT_EQ(g, &item) << "the finger takes " << (t.hit ? t.hit->Path() : "nothing");
    }
    void Drag(const eng::GameObject& item, float dx, float dy) {
        Run({"drag " + item.Path() + " " + std::to_string(dx) + " " + std::to_string(dy),
             "wait 0.1"});
    }
};

TEST_P(ItemPlacementTest, NewItemsLandBesideTheHeadWholeInTheRoomInSpotsOfTheirOwn) {
    PanelCharacter& c = Canvas();
    // Every sticker sprite, so the largest ones are among them, and both bubbles.
    const int stickers = int(c.ConfigSprite->listPart.at(28).listSprite.size());
    ASSERT_GE(stickers, 4);
    for (int i = 0; i < stickers; i++) c.CreateSticker(28, i);
    for (int i = 0; i < 2; i++) c.CreateBubbleChat(33, i);
    eng::Canvas::ForceUpdateCanvases();
    const eng::Vec2 mouth = c.LayerObject(6).transform().position();
    const eng::Vec2 chest = c.transform().position();
    const float unit = c.transform().lossyScale().x;  // screen pixels per canvas unit
    std::set<std::pair<int, int>> spots;
    for (auto* list : {&c.listSticker, &c.listBubleChat})
        for (size_t k = 0; k < list->size(); ++k) {
            const eng::GameObject& item = *(*list)[k];
            SCOPED_TRACE(item.Path() + " " + std::to_string(k));
            const eng::Vec2 at = item.transform().position();
            // Clear of the face sideways, above the chest.
            EXPECT_GT(std::fabs(at.x - mouth.x), 60.f * unit);
            EXPECT_GT(at.y, chest.y + 20.f * unit);
            // The later items lie under the newer ones; the first four
            // stickers and the bubbles each have a spot of their own.
            if (list == &c.listBubleChat || k < 4) {
                spots.insert({int(at.x), int(at.y)});
                ExpectWhole(item);
            }
        }
    EXPECT_EQ(spots.size(), 6u);
}

TEST_P(ItemPlacementTest, ADraggedItemStaysWholeInTheRoomWhereAFingerCanTakeIt) {
    PanelCharacter& c = Canvas();
    const float px = float(GetParam().width) / 540.f;  // the drags are in 540-wide pixels
    struct Case {
        bool bubble;
        float dx, dy;
        const char* where;
    } cases[] = {
        // Screen pixels, y up.
        {true, 0, 400, "up onto the top bar"},
        {false, 0, -400, "down onto the bottom panel"},
        {true, 125, 250, "up and right, as the build scenario drags it"},
        {false, -600, 0, "past the picture's left edge"},
        {true, -600, -900, "off the screen's foot at the left, over the banner"},
        {false, 40, 1000, "off the screen's top"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.where);
        // One item at a time, so none lies over another.
        c.DestroyAllSticker();
        c.DestroyAllBubbleChat();
        if (k.bubble)
            c.CreateBubbleChat(33, 1);
        else
            c.CreateSticker(28, 1);
        Step(2);
        eng::GameObject& item = k.bubble ? *c.listBubleChat[0] : *c.listSticker[0];
        const eng::Vec2 before = item.transform().position();
        Drag(item, k.dx * px, k.dy * px);
        EXPECT_NE(item.transform().position(), before) << "the drag moved it";
        ExpectWhole(item);
        ExpectGrabbable(item);
        // The finger takes it back towards the middle.
        Drag(item, -k.dx * px / 2, -k.dy * px / 2);
        ExpectWhole(item);
        ExpectGrabbable(item);
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneScreens, ItemPlacementTest,
                         ::testing::Values(ScreenSize{540, 960, 84}, ScreenSize{1080, 1920, 168}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace editortest
