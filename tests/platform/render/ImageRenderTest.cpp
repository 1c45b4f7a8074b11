// What images draw: fills, 9-slice, tint, aspect, trimmed content, canvas
// group alpha, masks, order and rotation, checked on the pixels.
#include <SDL2/SDL.h>

#include <cmath>

#include "tests/platform/ui/UiTestSupport.h"
#include "platform/render/PngEncoder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"

namespace uitest {
namespace {

using namespace eng;

// 1080 x 1920 canvas on 270 x 480: 4 units a pixel. A 400-unit image is 100 px.
const Vec2 kMid{kW / 2.f, kH / 2.f};

bool Near(Color a, Color b, float tol = 0.03f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol &&
           std::fabs(a.b - b.b) <= tol && std::fabs(a.a - b.a) <= tol;
}

::testing::AssertionResult PixelIs(const Pixels& px, Vec2 screen, Color want, float tol = 0.03f) {
    Color got = px.AtScreen(screen);
    if (Near(got, want, tol)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at (" << screen.x << ", " << screen.y << ") got "
                                         << got.ToHex() << " want " << want.ToHex();
}

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1},
    kWhite{1, 1, 1, 1};

class ImageRenderTest : public UiTest {
  protected:
    // Writes a PNG of w x h pixels with a sidecar to a content folder and loads it by path.
    SpritePtr ContentSprite(const std::string& name, int w, int h,
                            const std::function<Color(int, int)>& color, const std::string& meta) {
        std::string dir = tmp_ + "/content/UI";
        EXPECT_TRUE(MakeDirs(dir));
        SpritePtr src = MakeSprite(w, h, color);
        auto* s = static_cast<SDL_Surface*>(src->surface());
        Pixels pic{w, h, 4, {}};
        for (int y = 0; y < h; y++) {
            auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
            pic.data.insert(pic.data.end(), row, row + w * 4);
        }
        auto png = EncodePng(pic);
        EXPECT_TRUE(WriteFileAtomic(dir + "/" + name + ".png", png.data(), png.size()));
        EXPECT_TRUE(WriteFileAtomic(dir + "/" + name + ".meta.json", meta.data(), meta.size()));
        Paths::SetContentDirs({tmp_ + "/content"});
        Resources::ClearCache();
        SpritePtr sprite = Resources::LoadSprite("UI/" + name);
        Paths::SetContentDirs({});
        Resources::ClearCache();
        return sprite;
    }

    // A 100 x 100 px white-sprite image at the centre.
    Image* Centered(Color tint = kWhite) {
        GameObject* canvas = MakeCanvas();
        GameObject* g = MakeImage(canvas, "Img", {0, 0}, {400, 400}, tint);
        auto* img = g->GetComponent<Image>();
        img->SetSprite(SolidSprite(64, 64, kWhite));
        return img;
    }
};

TEST_F(ImageRenderTest, SpriteIsTintedAndPlaced) {
    Centered(kRed);
    Pixels px = Frame();
    EXPECT_TRUE(PixelIs(px, kMid, kRed));
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{48, 48}, kRed));
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{52, 0}, kBlack));
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{0, -52}, kBlack));
}

TEST_F(ImageRenderTest, LinearFillsShowTheirPart) {
    Image* img = Centered(kGreen);
    img->SetType(Image::Type::Filled);
    img->SetFillAmount(0.5f);
    struct Case {
        Image::FillMethod method;
        int origin;
        Vec2 filled, empty;
    } cases[] = {
        {Image::FillMethod::Horizontal, 0, {-25, 0}, {25, 0}},
        {Image::FillMethod::Horizontal, 1, {25, 0}, {-25, 0}},
        {Image::FillMethod::Vertical, 0, {0, -25}, {0, 25}},
        {Image::FillMethod::Vertical, 1, {0, 25}, {0, -25}},
    };
    for (auto& c : cases) {
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        Pixels px = Frame();
        EXPECT_TRUE(PixelIs(px, kMid + c.filled, kGreen)) << int(c.method) << "/" << c.origin;
        EXPECT_TRUE(PixelIs(px, kMid + c.empty, kBlack)) << int(c.method) << "/" << c.origin;
    }
    img->SetFillAmount(0);
    EXPECT_TRUE(PixelIs(Frame(), kMid + Vec2{-25, 0}, kBlack));
}

TEST_F(ImageRenderTest, RadialFillsSweepFromTheirOrigin) {
    Image* img = Centered(kBlue);
    img->SetType(Image::Type::Filled);
    // Quadrant probes around the centre (x right, y up).
    const Vec2 tr{25, 25}, tl{-25, 25}, bl{-25, -25}, br{25, -25};
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        std::vector<Vec2> filled, empty;
    } cases[] = {
        // 360 from the top, clockwise, a quarter: the top-right quadrant.
        {Image::FillMethod::Radial360, 2, true, 0.25f, {tr}, {tl, bl, br}},
        {Image::FillMethod::Radial360, 2, false, 0.25f, {tl}, {tr, bl, br}},
        {Image::FillMethod::Radial360, 0, true, 0.5f, {bl, tl}, {tr, br}},
        {Image::FillMethod::Radial360, 1, true, 0.75f, {br, bl, tl}, {tr}},
        // 90 about the bottom-left corner: clockwise starts at the top edge.
        {Image::FillMethod::Radial90, 0, true, 0.5f, {{-40, 40}, tl}, {{40, -40}, br}},
        // 180 about the bottom edge: clockwise starts on the left.
        {Image::FillMethod::Radial180, 0, true, 0.5f, {tl, bl}, {tr, br}},
    };
    for (auto& c : cases) {
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillClockwise(c.clockwise);
        img->SetFillAmount(c.amount);
        Pixels px = Frame();
        for (Vec2 p : c.filled)
            EXPECT_TRUE(PixelIs(px, kMid + p, kBlue))
                << int(c.method) << "/" << c.origin << " filled";
        for (Vec2 p : c.empty)
            EXPECT_TRUE(PixelIs(px, kMid + p, kBlack))
                << int(c.method) << "/" << c.origin << " empty";
    }
    img->SetFillAmount(1);
    img->SetFillMethod(Image::FillMethod::Radial360);
    Pixels px = Frame();
    for (Vec2 p : {tr, tl, bl, br}) EXPECT_TRUE(PixelIs(px, kMid + p, kBlue));
}

TEST_F(ImageRenderTest, SlicedKeepsBordersAndStretchesTheCentre) {
    // A 30 px sprite with a 10 px red frame around a green centre; 120 logical
    // units, so the 40-unit borders are its 10 px frame.
    SpritePtr sprite = ContentSprite(
        "frame", 30, 30,
        [](int x, int y) {
            bool frame = x < 10 || y < 10 || x >= 20 || y >= 20;
            return frame ? kRed : kGreen;
        },
        R"({"w": 120, "h": 120, "border": [40, 40, 40, 40]})");
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(sprite->hasBorder());

    GameObject* canvas = MakeCanvas();
    auto* img = MakeImage(canvas, "Panel", {0, 0}, {800, 400})->GetComponent<Image>();
    img->SetSprite(sprite);
    img->SetType(Image::Type::Sliced);
    Pixels px = Frame();
    // 200 x 100 px panel: borders stay 40 units = 10 px.
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{-95, 0}, kRed));
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{-85, 0}, kGreen));
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{0, 45}, kRed));
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{0, 35}, kGreen));
    EXPECT_TRUE(PixelIs(px, kMid, kGreen));
    // Simple stretches the frame with the sprite: a third of the width.
    img->SetType(Image::Type::Simple);
    px = Frame();
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{-60, 0}, kRed));
}

TEST_F(ImageRenderTest, PreserveAspectAndFitContent) {
    GameObject* canvas = MakeCanvas();
    auto* img = MakeImage(canvas, "Icon", {0, 0}, {800, 400})->GetComponent<Image>();
    // A square sprite in a 200 x 100 px rect: preserved, it is 100 x 100 in the middle.
    img->SetSprite(SolidSprite(16, 16, kRed));
    img->SetPreserveAspect(true);
    Pixels px = Frame();
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{45, 0}, kRed));
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{55, 0}, kBlack));
    // A 40 x 40 unit frame whose pixels are only its top-left 10 x 20 content.
    SpritePtr part = ContentSprite(
        "part", 10, 20, [](int, int) { return kGreen; },
        R"({"w": 40, "h": 40, "x": 0, "y": 0, "tw": 10, "th": 20})");
    ASSERT_TRUE(part);
    img->SetSprite(part);
    img->SetPreserveAspect(false);
    px = Frame();
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{-75, 25}, kGreen));  // in the corner of the full frame
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{0, -10}, kBlack));
    img->SetFitContent(true);
    px = Frame();
    EXPECT_TRUE(PixelIs(px, kMid, kGreen));  // 50 x 100 px in the middle
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{40, 0}, kBlack));
}

TEST_F(ImageRenderTest, GroupAlphaMasksOrderAndRotation) {
    GameObject* canvas = MakeCanvas();
    GameObject* view = MakeImage(canvas, "View", {0, 0}, {400, 400}, kBlack);
    view->AddComponent<RectMask2D>();
    GameObject* wide = MakeImage(view, "Wide", {0, 0}, {1000, 100}, kRed);
    Pixels px = Frame();
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{40, 0}, kRed));
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{60, 0}, kBlack));  // clipped at the mask's edge

    auto* group = view->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    px = Frame();
    EXPECT_TRUE(PixelIs(px, kMid, {0.5f, 0, 0, 1}, 0.02f));

    group->SetAlpha(1);
    GameObject* top = MakeImage(canvas, "Top", {0, 0}, {100, 100}, kGreen);
    EXPECT_TRUE(PixelIs(Frame(), kMid, kGreen));
    top->SetAsFirstSibling();
    EXPECT_TRUE(PixelIs(Frame(), kMid, kRed));

    // A bar rotated a quarter turn stands upright.
    wide->transform().SetLocalRotation(90);
    wide->transform().SetSizeDelta({360, 40});
    px = Frame();
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{0, 40}, kRed));
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{30, 0}, kBlack));
}

TEST_F(ImageRenderTest, FlippedScaleMirrorsTheSprite) {
    GameObject* canvas = MakeCanvas();
    auto* img = MakeImage(canvas, "Half", {0, 0}, {400, 400})->GetComponent<Image>();
    img->SetSprite(MakeSprite(8, 8, [](int x, int) { return x < 4 ? kRed : kBlue; }));
    Pixels px = Frame();
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{-25, 0}, kRed));
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{25, 0}, kBlue));
    img->transform().SetLocalScale({-1, 1});
    px = Frame();
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{-25, 0}, kBlue));
    EXPECT_TRUE(PixelIs(px, kMid + Vec2{25, 0}, kRed));
}

}  // namespace
}  // namespace uitest
