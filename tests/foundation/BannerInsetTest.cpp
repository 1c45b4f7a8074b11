// The main panel gives up the banner's strip while one is on screen, so the
// controls laid out in it stay tappable.
#include "tests/foundation/GameSceneFixture.h"
#include "foundation/BannerInset.h"
#include "platform/ads/AdStandIns.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/input/Input.h"
#include "platform/ui/Reachability.h"
#include "platform/ui/RectTransformUtility.h"

namespace {

// Each test starts with a panel stretched over the whole canvas and no strip on screen, then shows
// strips and reads the panel's edges back. Strip heights and world corners are in screen pixels,
// while the insets BannerInset reports are in canvas units: on the 540-pixel-wide screen set up
// here, one pixel is two units.
class BannerInsetTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        UsePhoneScreen();
        eng::AdStandIns::Reset();
        // Has to follow UsePhoneScreen(), which sets 1080x1920, and come before MakeCanvas(),
        // which lays the canvas out for the current size.
        eng::Screen::SetSize(540, 960);  // canvas units are two screen pixels
        canvas_ = MakeCanvas();
        panel_ = eng::GameObject::Create("PanelMain", canvas_);
        panel_->transform().SetAnchors({0, 0}, {1, 1});
        panel_->transform().SetSizeDelta({0, 0});
        inset_ = panel_->AddComponent<BannerInset>();
        // A tab bar along the panel's bottom edge, a title along its top.
        tab_ = Control("BtTab", {0.5f, 0}, {0, 60});
        title_ = Control("BtTitle", {0.5f, 1}, {0, -60});
        Frames(1);
    }
    void TearDown() override {
        // Several tests end with their strips still showing, so they are cleared here.
        eng::AdStandIns::Reset();
        GameSceneTest::TearDown();
    }
    eng::GameObject* Control(const char* name, eng::Vec2 anchor, eng::Vec2 pos) {
        eng::GameObject* g = eng::GameObject::Create(name, panel_);
        g->transform().SetAnchors(anchor, anchor);
        g->transform().SetAnchoredPosition(pos);
        // Both anchors are one point, so this is the control's full size. The tab, centred 60
        // units above the bottom edge, spans 0 to 120 and lies wholly under a strip of 168 units.
        g->transform().SetSizeDelta({600, 120});
        g->AddComponent<eng::Image>();
        g->AddComponent<eng::Button>();
        return g;
    }
    uint64_t Strip(bool top, float heightPx) {
        eng::BannerStrip s;
        s.top = top;
        s.heightPx = heightPx;
        return eng::AdStandIns::ShowBannerStrip(std::move(s));
    }
    eng::Rect PanelRect() {
        eng::Vec2 c[4];
        panel_->transform().GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }

    eng::GameObject *canvas_ = nullptr, *panel_ = nullptr, *tab_ = nullptr, *title_ = nullptr;
    BannerInset* inset_ = nullptr;
};

TEST_F(BannerInsetTest, ControlsStayClearOfABottomBannerWhileItShows) {
    EXPECT_TRUE(eng::Reachability::CheckAll(panel_).empty());
    const uint64_t banner = Strip(false, 84);
    // The strip covers the tab bar until the panel has made room.
    eng::Unreachable u;
    EXPECT_FALSE(eng::Reachability::Check(tab_, &u));
    EXPECT_EQ(u.hit.rfind("AdStandInBanners/", 0), 0u) << u.hit;
    Frames(1);
    EXPECT_FLOAT_EQ(inset_->bottom(), 168);
    EXPECT_NEAR(PanelRect().y, 84, 1e-3f);
    EXPECT_NEAR(PanelRect().height, 960 - 84, 1e-3f);
    EXPECT_TRUE(eng::Reachability::CheckAll(panel_).empty());
    eng::AdStandIns::HideBannerStrip(banner);
    Frames(1);
    EXPECT_FLOAT_EQ(inset_->bottom(), 0);
    EXPECT_NEAR(PanelRect().y, 0, 1e-3f);
    EXPECT_NEAR(PanelRect().height, 960, 1e-3f);
}

TEST_F(BannerInsetTest, TopBannersTheTallestStripAndAResizedScreen) {
    Strip(true, 100);
    Strip(false, 50);
    Strip(false, 84);
    Frames(1);
    EXPECT_FLOAT_EQ(inset_->top(), 200);
    // Strips on the same edge do not add up: 50 and 84 pixels give 84 * 2 = 168, not 268.
    EXPECT_FLOAT_EQ(inset_->bottom(), 168);
    EXPECT_NEAR(PanelRect().y, 84, 1e-3f);
    EXPECT_NEAR(PanelRect().y + PanelRect().height, 860, 1e-3f);
    EXPECT_TRUE(eng::Reachability::CheckAll(panel_).empty());
    // The same strips on a screen of another scale give other canvas units.
    eng::Screen::SetSize(1080, 1920);
    Frames(2);
    EXPECT_FLOAT_EQ(inset_->bottom(), 84);
    // The strip is still 84 pixels high, so the world edge stays put while the inset in canvas
    // units halves.
    EXPECT_NEAR(PanelRect().y, 84, 1e-3f);
}

TEST_F(BannerInsetTest, APanelThatWakesUnderABannerStartsClearOfIt) {
    Strip(false, 84);
    eng::GameObject* other = eng::GameObject::Create("PanelOther", canvas_);
    other->transform().SetAnchors({0, 0}, {1, 1});
    other->transform().SetSizeDelta({0, 0});
    other->transform().SetPivot({0.5f, 0});  // a pivot off-centre moves the same edges
    auto* inset = other->AddComponent<BannerInset>();
    // No frame has run since the component was added, so the inset is applied as it wakes.
    EXPECT_FLOAT_EQ(inset->bottom(), 168);
    eng::Vec2 c[4];
    other->transform().GetWorldCorners(c);
    EXPECT_NEAR(c[0].y, 84, 1e-3f);
    EXPECT_NEAR(c[2].y, 960, 1e-3f);
}

TEST_F(BannerInsetTest, AFixedRectKeepsItsSizeAndFollowsThePanelsCentre) {
    eng::GameObject* cam = eng::GameObject::Create("CamEx", canvas_);
    cam->transform().SetAnchoredPosition({0, 120});
    cam->transform().SetSizeDelta({816, 1020});
    cam->SetActive(false);
    // The object is inactive, so the component has not woken yet and finds keepSize already set
    // when it does.
    cam->AddComponent<BannerInset>()->keepSize = true;
    Strip(false, 84);
    Strip(true, 20);
    Frames(1);
    // Woken at its first activation, as the picture saver does.
    cam->SetActive(true);
    eng::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(cam->transform().sizeDelta(), (eng::Vec2{816, 1020}));
    // The panel now spans 84 to 940, centre 512 instead of 480. The rect's offset of 120 units is
    // 60 pixels, which puts it at 572.
    EXPECT_NEAR(cam->transform().position().y - PanelRect().center().y, 120 * 0.5f, 1e-3f);
}

// The banner comes back half a second after a full-screen ad closes, often
// while the player's finger is already on a button: the layout waits for the
// finger to lift, so the release lands on the button that was pressed.
TEST_F(BannerInsetTest, ABannerThatComesWhileAFingerIsDownMovesNothingUntilItLifts) {
    // A popup's button in the middle of the panel, which a bottom strip
    // would move up by half its height.
    eng::GameObject* ok = Control("BtOk", {0.5f, 0.5f}, {0, 0});
    int clicks = 0;
    ok->GetComponent<eng::Button>()->onClick.Add([&clicks] { clicks++; });
    Frames(1);
    const eng::Vec2 at = *eng::ScreenCenterOf(ok);
    eng::Input::InjectPointerMove(at);
    eng::Input::InjectPointer(at, true);
    Frames(1);
    Strip(false, 84);
    Frames(3);
    EXPECT_EQ(*eng::ScreenCenterOf(ok), at);
    eng::Input::InjectPointer(at, false);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    Frames(1);
    EXPECT_FLOAT_EQ(inset_->bottom(), 168);
    EXPECT_NEAR(eng::ScreenCenterOf(ok)->y, at.y + 42, 1e-3f);
}

}  // namespace
