// Subtrees drawn through one cached image: the frame and the captures must
// hold the pixels of the same subtree drawn call by call, the image must be
// drawn again only where its content changed, and a change hidden under an
// opaque picture must cost nothing.
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "platform/render/Renderer.h"
#include "platform/ui/CachedLayer.h"
#include "platform/ui/Capture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace uitest {
namespace {

using namespace eng;

size_t Differing(const Pixels& a, const Pixels& b) {
    if (a.data.size() != b.data.size()) return size_t(-1);
    size_t n = 0;
    for (size_t i = 0; i < a.data.size(); i++) n += a.data[i] != b.data[i];
    return n;
}

int MostApart(const Pixels& a, const Pixels& b) {
    if (a.data.size() != b.data.size()) return 256;
    int most = 0;
    for (size_t i = 0; i < a.data.size(); i++)
        most = std::max(most, std::abs(a.data[i] - b.data[i]));
    return most;
}

class CachedLayerTest : public UiTest {
  protected:
    // A soft-edged picture, so blending and rounding show.
    static SpritePtr Soft(int w, int h) {
        return MakeSprite(w, h, [w, h](int x, int y) {
            return Color{float(x) / float(w), float(y) / float(h), 0.6f,
                         0.2f + 0.8f * float((x * 7 + y * 3) % 97) / 96.f};
        });
    }

    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        MakeImage(canvas, "Back", {0, 0}, {1080, 1920}, {0.2f, 0.3f, 0.4f, 1});
        avatar = MakeImage(canvas, "Avatar", {0, 100}, {800, 800}, {1, 1, 1, 0});
        avatar->AddComponent<RectMask2D>();
        cache = avatar->AddComponent<CachedLayer>();
        base = MakeImage(avatar, "Base", {0, 0}, {700, 700});
        base->GetComponent<Image>()->SetSprite(Soft(64, 64));
        part = MakeImage(avatar, "Part", {-100, 120}, {240, 200});
        part->GetComponent<Image>()->SetSprite(Soft(40, 30));
        sticker = MakeImage(avatar, "Sticker", {150, -150}, {120, 120}, {1, 0.5f, 0, 0.7f});
        GameObject* label = GameObject::Create("Label", avatar);
        label->transform().SetSizeDelta({600, 120});
        label->transform().SetAnchoredPosition({0, -300});
        text = label->AddComponent<Text>();
        text->SetText("Hi");
        text->SetFontSize(70);
        Step();
    }

    // The frame and a capture of the avatar, first through the cache, then
    // drawn call by call; both must be equal.
    void ExpectSameAsUncached(const char* what) {
        SCOPED_TRACE(what);
        Renderer& r = Renderer::Get();
        r.Render();
        Pixels frame = r.ReadPixels(false);
        Pixels picture = Capture::Render(avatar, 200, 200, true);
        cache->SetEnabled(false);
        r.Invalidate();
        r.Render();
        Pixels frameWhole = r.ReadPixels(false);
        Pixels pictureWhole = Capture::Render(avatar, 200, 200, true);
        cache->SetEnabled(true);
        r.Invalidate();
        r.Render();
        // Over the backdrop, the image's half-transparent pixels blend in one
        // step instead of several: a rounding step at most.
        EXPECT_LE(MostApart(frame, frameWhole), 1);
        EXPECT_EQ(Differing(picture, pictureWhole), 0u);
    }

    GameObject* canvas = nullptr;
    GameObject* avatar = nullptr;
    GameObject* base = nullptr;
    GameObject* part = nullptr;
    GameObject* sticker = nullptr;
    Text* text = nullptr;
    CachedLayer* cache = nullptr;
};

TEST_F(CachedLayerTest, EveryKindOfChangeDrawsTheSamePixelsAsWithoutTheCache) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"unchanged", [] {}},
        {"tinted",
         [&] {
             part->GetComponent<Image>()->SetColor({1, 0.3f, 0.3f, 1});
         }},
        {"another picture", [&] { part->GetComponent<Image>()->SetSprite(Soft(20, 50)); }},
        {"hidden", [&] { part->SetActive(false); }},
        {"shown", [&] { part->SetActive(true); }},
        {"flipped",
         [&] {
             base->transform().SetLocalScale({-1, 1});
         }},
        {"sticker moved",
         [&] {
             sticker->transform().SetAnchoredPosition({-200, -100});
         }},
        {"sticker turned", [&] { sticker->transform().SetLocalRotation(25); }},
        {"text changed", [&] { text->SetText("Hello there"); }},
        {"drawn last", [&] { part->SetAsLastSibling(); }},
        {"added",
         [&] {
             MakeImage(avatar, "New", {250, 250}, {100, 100}, {0, 1, 0, 0.5f});
         }},
        {"whole avatar moved",
         [&] {
             avatar->transform().SetAnchoredPosition({40, 60});
         }},
        {"partly off screen",
         [&] {
             avatar->transform().SetAnchoredPosition({500, 900});
         }},
    };
    for (const Case& c : cases) {
        c.change();
        ExpectSameAsUncached(c.what);
    }
}

TEST_F(CachedLayerTest, ASmallChangeRedrawsOnlyItsPartOfTheImage) {
    Renderer& r = Renderer::Get();
    const uint64_t whole = uint64_t(800 / 4) * (800 / 4);
    sticker->transform().SetAnchoredPosition({160, -140});
    r.Render();
    const auto& stats = r.stats();
    // The sticker's old and new place: about two stickers of 30 x 30 pixels.
    EXPECT_GT(stats.layerPixels, 0u);
    EXPECT_LT(stats.layerPixels, whole / 8);
    EXPECT_LT(stats.damagedPixels, whole / 8);

    // Moving the whole avatar by whole pixels moves its image.
    avatar->transform().SetAnchoredPosition({40, 100});
    r.Render();
    EXPECT_EQ(stats.layerPixels, 0u);
    EXPECT_GT(stats.damagedPixels, 0u);

    // Nothing changed: the frame is not drawn at all.
    r.Render(true);
    EXPECT_EQ(stats.damagedPixels, 0u);
}

TEST_F(CachedLayerTest, ACaptureAtTheScreensScaleReadsTheScreensImage) {
    Renderer& r = Renderer::Get();
    r.Render();
    Painter& p = *r.painter();
    p.TakeLayerPixels();
    // The avatar is 200 x 200 pixels on screen.
    Pixels picture = Capture::Render(avatar, 200, 200, true);
    EXPECT_EQ(p.TakeLayerPixels(), 0u);
    ASSERT_TRUE(cache->screen);
    EXPECT_FALSE(cache->capture);
    cache->SetEnabled(false);
    EXPECT_EQ(Differing(picture, Capture::Render(avatar, 200, 200, true)), 0u);
    cache->SetEnabled(true);

    // At another scale the capture keeps an image of its own, drawn again
    // only where the avatar changed.
    // (The first capture after a frame at another size samples the sprites
    // scaled, the next one uses sprites sized once for it.)
    Capture::Render(avatar, 400, 400, true);
    Pixels big = Capture::Render(avatar, 400, 400, true);
    EXPECT_GT(p.TakeLayerPixels(), 0u);
    ASSERT_TRUE(cache->capture);
    EXPECT_EQ(Differing(big, Capture::Render(avatar, 400, 400, true)), 0u);
    EXPECT_EQ(p.TakeLayerPixels(), 0u);
    sticker->GetComponent<Image>()->SetColor({0, 0, 1, 1});
    Pixels changed = Capture::Render(avatar, 400, 400, true);
    EXPECT_GT(p.TakeLayerPixels(), 0u);
    EXPECT_LT(Differing(big, changed), big.data.size() / 8);
    EXPECT_GT(Differing(big, changed), 0u);
}

TEST_F(CachedLayerTest, AChangeUnderAnOpaquePictureDrawsNothing) {
    Renderer& r = Renderer::Get();
    GameObject* cover = MakeImage(avatar, "Cover", {0, 0}, {800, 800});
    cover->GetComponent<Image>()->SetSprite(SolidSprite(16, 16, {0.5f, 0.5f, 0.5f, 1}));
    r.Render();
    part->GetComponent<Image>()->SetColor({0, 1, 0, 1});
    r.Render();
    EXPECT_EQ(r.stats().layerPixels, 0u);
    EXPECT_EQ(r.stats().damagedPixels, 0u);
    ExpectSameAsUncached("under the cover");
}

TEST_F(CachedLayerTest, AResizedScreenGetsTheImageAtItsNewSize) {
    Renderer& r = Renderer::Get();
    r.Render();
    ASSERT_TRUE(cache->screen);
    const int before = cache->screen->tex.w;
    // The renderer made anew at twice the size, the avatar kept.
    ASSERT_TRUE(r.Init(true, kW * 2, kH * 2));
    Step();
    ASSERT_TRUE(cache->screen);
    EXPECT_EQ(cache->screen->tex.w, before * 2);
    ExpectSameAsUncached("twice the size");
    ASSERT_TRUE(r.Init(true, kW, kH));
    Step();
    EXPECT_EQ(cache->screen->tex.w, before);
    ExpectSameAsUncached("back to the first size");
}

TEST_F(CachedLayerTest, AnAvatarRemovedWhileShownLeavesACorrectFrame) {
    Renderer& r = Renderer::Get();
    r.Render();
    Pixels before = r.ReadPixels(false);
    Destroy(avatar);
    Step();
    r.Render();
    Pixels after = r.ReadPixels(false);
    r.Invalidate();
    r.Render();
    EXPECT_EQ(Differing(after, r.ReadPixels(false)), 0u);
    EXPECT_GT(Differing(before, after), 0u);
}

}  // namespace
}  // namespace uitest
