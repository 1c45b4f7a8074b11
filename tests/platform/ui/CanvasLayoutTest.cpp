// Rects under a scaled canvas: the root takes the screen through the scaler,
// anchored children follow it.
#include "UiTestSupport.h"
#include "platform/ui/CanvasScaler.h"

namespace uitest {
namespace {

using namespace eng;

Rect WorldRect(GameObject* g) {
    Canvas::ForceUpdateCanvases();
    Vec2 c[4];
    g->transform().GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

TEST(CanvasScalerTest, ScaleMatchesWidthHeightOrBlend) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    } cases[] = {
        {{540, 960}, 0, 0.5f},
        {{540, 960}, 1, 0.5f},  // same aspect: any match
        {{540, 1200}, 0, 0.5f},
        {{540, 1200}, 1, 0.625f},                         // tall phone
        {{1080, 1080}, 0.5f, std::sqrt(1.0f * 0.5625f)},  // log-space blend
    };
    for (auto& c : cases)
        EXPECT_NEAR(CanvasScaler::ScaleFor(c.screen, {1080, 1920}, c.match), c.scale, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

class CanvasLayoutTest : public UiTest {};

TEST_F(CanvasLayoutTest, RootCanvasCoversTheScreenAtTheReferenceResolution) {
    GameObject* canvas = MakeCanvas();
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), 0.25f, 1e-5f);
    EXPECT_NEAR(canvas->transform().rect().width, 1080, 0.01f);
    EXPECT_NEAR(canvas->transform().rect().height, 1920, 0.01f);
    ExpectRect(WorldRect(canvas), 0, 0, kW, kH);
}

TEST_F(CanvasLayoutTest, AnchoredChildrenFollowTheRootRect) {
    GameObject* canvas = MakeCanvas();
    // Top strip: stretched across, 200 units tall, pinned to the top.
    GameObject* bar = GameObject::Create("Bar", canvas);
    bar->transform().SetAnchors({0, 1}, {1, 1});
    bar->transform().SetPivot({0.5f, 1});
    bar->transform().SetSizeDelta({0, 200});
    // Bottom-right button inset by 40 units.
    GameObject* corner = GameObject::Create("Corner", canvas);
    corner->transform().SetAnchors({1, 0}, {1, 0});
    corner->transform().SetPivot({1, 0});
    corner->transform().SetSizeDelta({100, 120});
    corner->transform().SetAnchoredPosition({-40, 40});
    // A child of the bar, centred in it, scaled and offset.
    GameObject* inner = GameObject::Create("Inner", bar);
    inner->transform().SetSizeDelta({400, 100});
    inner->transform().SetAnchoredPosition({100, 0});
    inner->transform().SetLocalScale({0.5f, 0.5f});

    ExpectRect(WorldRect(bar), 0, kH - 50, kW, 50);
    ExpectRect(WorldRect(corner), kW - 10 - 25, 10, 25, 30);
    // Bar centre (135, 455) + 100 units * 0.25 -> x 160; half-size scaled by 0.5 * 0.25.
    ExpectRect(WorldRect(inner), 160 - 25, 455 - 6.25f, 50, 12.5f);

    // A new screen size moves everything with it.
    Screen::SetSize(540, 960);
    ExpectRect(WorldRect(bar), 0, 960 - 100, 540, 100);
    ExpectRect(WorldRect(corner), 540 - 20 - 50, 20, 50, 60);
}

TEST_F(CanvasLayoutTest, ScreenCenterOfIsNullWhenHiddenOffscreenOrMaskedOut) {
    GameObject* canvas = MakeCanvas();
    GameObject* a = MakeImage(canvas, "A", {0, 0}, {100, 100});
    auto c = ScreenCenterOf(a);
    ASSERT_TRUE(c.has_value());
    EXPECT_NEAR(c->x, kW / 2.f, 0.01f);
    EXPECT_NEAR(c->y, kH / 2.f, 0.01f);

    GameObject* off = MakeImage(canvas, "Off", {5000, 0}, {100, 100});
    EXPECT_FALSE(ScreenCenterOf(off).has_value());

    a->SetActive(false);
    EXPECT_FALSE(ScreenCenterOf(a).has_value());

    GameObject* outside = GameObject::Create("NoCanvas");
    EXPECT_FALSE(ScreenCenterOf(outside).has_value());
}

}  // namespace
}  // namespace uitest
