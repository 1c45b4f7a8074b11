// The native ad panel over the real mediator and a fake network that
// delivers native ads: filling, hiding around full-screen ads and removed
// ads, native loads, and the parts a layout may leave out.
#include <string>
#include <vector>

#include "ServingTestSupport.h"
#include "ads/NativeAdPanel.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Resources.h"
#include "platform/anim/SkeletonGraphic.h"

namespace adstest {
namespace {

using Names = std::vector<std::string>;
using VelaToolKit::NativeAdPanel;

// The tests rely on this shape by name and by index: the edit in the last test takes components[0]
// as the panel and children[0] as the container, so these entries must keep their order. The label
// starts as "GET" so that a text the panel wrote can be told from the layout's own.
constexpr const char* kPanelLayout = R"({
  "name": "NativePanel",
  "components": [{"type": "NativeAdPanel", "AdsPosition": "quit", "ListAnim": ["idle", "wave"]}],
  "children": [
    {"name": "ContainerObj", "children": [
      {"name": "ContentImage", "components": [{"type": "Image"}]},
      {"name": "IconLogoImage", "components": [{"type": "Image"}]},
      {"name": "IconAdChoicesImage", "components": [{"type": "Image"}]},
      {"name": "HeadLineText", "components": [{"type": "Text", "text": ""}]},
      {"name": "AdvertiserText", "components": [{"type": "Text", "text": ""}]},
      {"name": "Rating", "children": [
        {"name": "RatingText", "components": [{"type": "Text", "text": ""}]}]},
      {"name": "CallToActionText", "components": [{"type": "Text", "text": "GET"}]}
    ]},
    {"name": "Animator", "components": [{"type": "SkeletonGraphic",
                                         "animationNames": ["idle", "wave"]}]}
  ]
})";

class NativePanelTest : public ServingTest {
  protected:
    void SetUp() override {
        ServingTest::SetUp();
        WriteAsset("TestNativePanel", kPanelLayout);
        ads = StartAds();
        admob = Fake("Admob");
        icon = eng::Resources::LoadSprite("Sprites/UI/Button/bt_green");
        picture = eng::Resources::LoadSprite("Sprites/UI/Button/bt_blue");
        // Missing sprites would leave both pointers null, and the image comparisons could then
        // pass with null on both sides.
        ASSERT_TRUE(icon && picture);
        Calls().clear();
    }
    // An ad with an icon and one picture but no ad choices image. The default rating gives the
    // text "4.5", and the empty call to action makes the panel use its own wording.
    NativeAdData Ad(double rating = 4.5, std::string cta = "") const {
        NativeAdData d;
        d.HeadlineText = "Puzzle Garden";
        d.BodyText = "Grow a garden of puzzles";
        d.AdvertiserText = "Garden Games";
        d.CallToActionText = std::move(cta);
        d.StarRating = rating;
        d.IconTexture = icon;
        d.ImageTextures = {picture};
        return d;
    }
    // The panel from its layout; its Start runs on the next frame.
    NativeAdPanel* MakePanel(const std::function<void(nlohmann::json&)>& edit = nullptr) {
        // Parsed anew for each panel, so an edit changes that panel alone.
        nlohmann::json j = nlohmann::json::parse(kPanelLayout);
        if (edit) edit(j);
        WriteAsset("TestNativePanel", j.dump());
        eng::GameObject* root = eng::Layouts::Instantiate(eng::Layouts::Load("TestNativePanel"));
        // The first fill happens in Start, so admob->nativeData has to be set before MakePanel if
        // the panel is to begin with an ad.
        Step(1);
        return root ? root->GetComponent<NativeAdPanel>() : nullptr;
    }
    // Reads the container's own flag, not that of the panel object. A panel whose object is
    // inactive counts as hidden only if the container itself was switched off.
    static bool Shown(NativeAdPanel* p) { return p->ContainerObj->activeSelf(); }
    static std::string TextOf(const eng::Ref<eng::Text>& t) { return t->text(); }

    Advertisements* ads = nullptr;
    ServingAds* admob = nullptr;
    eng::SpritePtr icon, picture;
};

TEST_F(NativePanelTest, FillsItsPartsFromTheNetworksAdAndRegistersItsContainer) {
    admob->nativeData = Ad();
    NativeAdPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    // The panel keeps the label's layout text here. The ad brings no call to action, yet the label
    // below reads "INSTALL" and not this text.
    EXPECT_EQ(panel->constCTAText, "GET");
    EXPECT_TRUE(Shown(panel));
    EXPECT_EQ(ads->positionShowNativeAd, "quit");
    EXPECT_EQ(TextOf(panel->HeadLineText), "Puzzle Garden");
    EXPECT_EQ(TextOf(panel->AdvertiserText), "Garden Games");
    EXPECT_EQ(TextOf(panel->RatingText), "4.5");
    EXPECT_EQ(TextOf(panel->CallToActionText), "INSTALL");
    EXPECT_EQ(panel->ContentImage->sprite(), picture);
    EXPECT_EQ(panel->IconLogoImage->sprite(), icon);
    EXPECT_TRUE(panel->IconLogoImage->gameObject()->activeSelf());
    EXPECT_EQ(panel->IconLogoImage->color(), eng::Color(1, 1, 1, 1));
    EXPECT_FALSE(panel->IconAdChoicesImage->gameObject()->activeSelf()) << "the ad has none";
    // One entry in all: the container is registered once as a whole, and the overload that takes a
    // component type, which would log the type as well, is not used.
    EXPECT_EQ(Calls(), Names{"Admob.NativeAdRegisterObject ContainerObj"});
}

TEST_F(NativePanelTest, RatingAndCallToActionFollowTheAd) {
    struct Case {
        double rating;
        const char* cta;
        bool ratingShown;
        const char* ratingText;
        const char* ctaText;
    };
    // A rating of 0.5 hides the Rating object and leaves its text blank, while 1.0, 4 and 4.5 show
    // it with one decimal, so 4 reads "4.0". An empty call to action gives "INSTALL".
    const Case cases[] = {
        {0.5, "", false, "", "INSTALL"},
        {4.5, "Play now", true, "4.5", "Play now"},
        {4, "", true, "4.0", "INSTALL"},
        {1.0, "Open", true, "1.0", "Open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rating);
        admob->nativeData = Ad(c.rating, c.cta);
        NativeAdPanel* panel = MakePanel();
        EXPECT_EQ(panel->RatingText->gameObject()->parent()->activeSelf(), c.ratingShown);
        EXPECT_EQ(TextOf(panel->RatingText), c.ratingText);
        EXPECT_EQ(TextOf(panel->CallToActionText), c.ctaText);
        eng::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(NativePanelTest, HidesDuringFullScreenAdsAndShowsAfterOnlyWithAnAd) {
    // This panel starts before nativeData is set and the next one after it. No load is announced
    // in between, so the first stays empty throughout.
    NativeAdPanel* empty = MakePanel();
    admob->nativeData = Ad();
    NativeAdPanel* filled = MakePanel();
    EXPECT_FALSE(Shown(empty));
    EXPECT_TRUE(Shown(filled));
    ads->OnAdShow(SupportedAdTypes::Interstitial);
    EXPECT_FALSE(Shown(filled));
    ads->OnAdHide(SupportedAdTypes::Interstitial);
    EXPECT_TRUE(Shown(filled));
    EXPECT_FALSE(Shown(empty)) << "a panel without an ad stays hidden";
    filled->OnHide();
    EXPECT_FALSE(Shown(filled));

    // Once destroyed, the handlers it left on the mediator do nothing.
    eng::DestroyImmediate(filled->gameObject());
    eng::DestroyImmediate(empty->gameObject());
    // These calls carry no expectation: the test passes if they return without reaching into the
    // two destroyed panels.
    ads->OnAdShow(SupportedAdTypes::Rewarded);
    ads->OnAdHide(SupportedAdTypes::Rewarded);
    ads->HandleNativeLoaded({});
    ads->RemoveAds(true);
}

TEST_F(NativePanelTest, ANativeLoadFillsAnEmptyPanelOnlyOnce) {
    NativeAdPanel* panel = MakePanel();
    EXPECT_FALSE(panel->currentData.has_value());
    // The panel has already started without an ad, so it takes the announced load to make it ask
    // for this one.
    admob->nativeData = Ad();
    ads->HandleNativeLoaded({});
    EXPECT_TRUE(Shown(panel));
    EXPECT_EQ(TextOf(panel->HeadLineText), "Puzzle Garden");
    // Either name from ListAnim will do, since the test does not fix which one the panel picks.
    auto playing = panel->animator->AnimationState().GetCurrent(0);
    ASSERT_TRUE(playing) << "one of its states plays";
    EXPECT_TRUE(playing->animationName() == "idle" || playing->animationName() == "wave");

    // A second fill would show this headline and log another registration, so the old text and the
    // empty list together show that a filled panel ignores the load.
    admob->nativeData->HeadlineText = "Another ad";
    Calls().clear();
    ads->HandleNativeLoaded({});
    EXPECT_EQ(TextOf(panel->HeadLineText), "Puzzle Garden");
    EXPECT_TRUE(Calls().empty()) << "nothing asked again";
}

TEST_F(NativePanelTest, KeepsItsAdAcrossDisableAndEnable) {
    admob->nativeData = Ad();
    NativeAdPanel* panel = MakePanel();
    // From here the fake has no ad to give, so what the panel shows once enabled again comes from
    // its own currentData.
    admob->nativeData.reset();
    panel->gameObject()->SetActive(false);
    EXPECT_FALSE(Shown(panel));
    // Disabled, it no longer listens to native loads.
    ads->HandleNativeLoaded({});
    EXPECT_FALSE(Shown(panel));
    panel->gameObject()->SetActive(true);
    EXPECT_TRUE(Shown(panel)) << "the mediator has none now, the panel keeps its own";
    EXPECT_EQ(TextOf(panel->HeadLineText), "Puzzle Garden");
}

TEST_F(NativePanelTest, RemovedAdsHideThePanel) {
    admob->nativeData = Ad();
    NativeAdPanel* panel = MakePanel();
    ads->RemoveAds(true);
    EXPECT_FALSE(Shown(panel));

    // With native ads removed too, an enabled panel stays hidden and deaf.
    ads->removeNativeAdsWhenRemoveAds = true;
    // The fake still holds the ad from the top of the test, so an empty currentData comes from the
    // setting and not from a lack of ads.
    NativeAdPanel* later = MakePanel();
    EXPECT_FALSE(Shown(later));
    EXPECT_FALSE(later->currentData.has_value());
    ads->HandleNativeLoaded({});
    EXPECT_FALSE(Shown(later));
    EXPECT_FALSE(later->currentData.has_value());

    // Without that switch the panel still shows while ads are removed.
    ads->removeNativeAdsWhenRemoveAds = false;
    NativeAdPanel* shown = MakePanel();
    EXPECT_TRUE(Shown(shown));
}

TEST_F(NativePanelTest, PartsLeftOutOfTheLayoutAreSkipped) {
    admob->nativeData = Ad(0.2);
    // No animation states, no rating, no images, no texts.
    NativeAdPanel* panel = MakePanel([](nlohmann::json& j) {
        // The animator is the second child of the root and stays, so its empty track can be
        // checked below.
        j["components"][0]["ListAnim"] = nlohmann::json::array();
        j["children"][0]["children"] = nlohmann::json::array();
    });
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel)) << "an empty animation list plays nothing and still fills";
    EXPECT_FALSE(panel->animator->AnimationState().GetCurrent(0));
    EXPECT_EQ(Calls(), Names{"Admob.NativeAdRegisterObject ContainerObj"});
}

}  // namespace
}  // namespace adstest
