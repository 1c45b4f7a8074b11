// Where stickers and bubbles go in the editor, on a phone screen with the
// banner at its foot: new ones land beside the head, each in a spot of its
// own and whole inside the room that the top bar and the bottom panel leave
// in view.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "platform/ads/AdStandIns.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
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

INSTANTIATE_TEST_SUITE_P(PhoneScreens, ItemPlacementTest,
                         ::testing::Values(ScreenSize{540, 960, 84}, ScreenSize{1080, 1920, 168}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace editortest
