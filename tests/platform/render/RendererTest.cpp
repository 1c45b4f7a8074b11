// The renderer's frame skipping, texture caches and screenshots; text drawing.
#include "tests/platform/ui/UiTestSupport.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

#include "platform/Dirty.h"
#include "platform/render/Painter.h"
#include "platform/render/PngEncoder.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

using namespace eng;

class RendererTest : public UiTest {};

TEST_F(RendererTest, UnchangedFramesAreSkippedAndChangesRedraw) {
    GameObject* canvas = MakeCanvas();
    auto* img = MakeImage(canvas, "Img", {0, 0}, {400, 400})->GetComponent<Image>();
    img->SetSprite(SolidSprite(64, 64, Color::White()));
    img->SetColor({1, 0.5f, 0, 1});
    Step();
    auto& stats = Renderer::Get().stats();
    uint64_t drawn = stats.framesDrawn, skipped = stats.framesSkipped;
    Step(10);
    EXPECT_EQ(stats.framesDrawn, drawn);
    EXPECT_EQ(stats.framesSkipped, skipped + 10);
    // Setting the same colour again changes nothing.
    img->SetColor({1, 0.5f, 0, 1});
    Step();
    EXPECT_EQ(stats.framesDrawn, drawn);
    img->SetColor({0, 0.5f, 1, 1});
    Step();
    EXPECT_EQ(stats.framesDrawn, drawn + 1);
    // Moving, activating and resizing the screen redraw too.
    img->transform().SetAnchoredPosition({10, 0});
    Step();
    img->gameObject()->SetActive(false);
    Step();
    Screen::SetSize(kW / 2, kH / 2);
    Step();
    EXPECT_EQ(stats.framesDrawn, drawn + 4);
    EXPECT_EQ(Renderer::Get().ReadPixels().width, kW / 2);
}

TEST_F(RendererTest, TintedTexturesAreMadeOnceAndReused) {
    GameObject* canvas = MakeCanvas();
    SpritePtr sprite = SolidSprite(256, 256, Color::White());
    for (int i = 0; i < 5; i++) {
        auto* img =
            MakeImage(canvas, "L" + std::to_string(i), {0, 0}, {1000, 1000}, {1, 1, 1, 0.5f})
                ->GetComponent<Image>();
        img->SetSprite(sprite);
    }
    Renderer::Get().Render(true);
    // Five layers with the same sprite, colour and size share one texture.
    EXPECT_EQ(Renderer::Get().stats().texturesMade, 1);
    EXPECT_EQ(Renderer::Get().stats().drawCalls, 5);
    Renderer::Get().Render(true);
    EXPECT_EQ(Renderer::Get().stats().texturesMade, 0);
    // A dead sprite's textures are not reused for a new sprite.
    sprite.reset();
    for (auto& c : canvas->children())
        c->GetComponent<Image>()->SetSprite(SolidSprite(256, 256, {0, 1, 0, 1}));
    Pixels px = Frame();
    EXPECT_GT(px.AtScreen({kW / 2.f, kH / 2.f}).g, 0.9f);
    EXPECT_LT(px.AtScreen({kW / 2.f, kH / 2.f}).r, 0.1f);
}

TEST_F(RendererTest, AScalingImageIsCopiedScaledUntilItsSizeSettles) {
    GameObject* canvas = MakeCanvas();
    auto* img = MakeImage(canvas, "Pop", {0, 0}, {400, 400})->GetComponent<Image>();
    img->SetSprite(SolidSprite(128, 128, {0, 1, 0, 1}));
    Renderer::Get().Render(true);
    EXPECT_EQ(Renderer::Get().stats().texturesMade, 1);
    int made = 0;
    for (int i = 1; i <= 10; i++) {
        img->transform().SetLocalScale({1 + 0.05f * float(i), 1 + 0.05f * float(i)});
        Renderer::Get().Render();
        made += Renderer::Get().stats().texturesMade;
    }
    EXPECT_LE(made, 1);  // a texture per frame would be 10
    Pixels px = Frame();
    EXPECT_GT(px.AtScreen({kW / 2.f + 70, kH / 2.f}).g, 0.9f);  // 1.5 x 100 px wide
    Renderer::Get().Render(true);
    EXPECT_EQ(Renderer::Get().stats().texturesMade, 0);  // settled: its own texture, reused
}

// The window's GPU path: one texture per sprite, scaled by the renderer.
TEST_F(RendererTest, AcceleratedPathShrinksFineDetailSmoothly) {
    SDL_Renderer* sdl = Renderer::Get().sdl();
    ASSERT_NE(sdl, nullptr);
    // One-pixel black and white stripes: point sampling at an eighth shows
    // only one of the two colours; a smooth shrink shows their average.
    SpritePtr stripes = MakeSprite(256, 256, [](int x, int) {
        return x % 2 ? Color::White() : Color::Black();
    });
    for (int size : {32, 200}) {
        SCOPED_TRACE(size);
        Painter p(sdl, false);
        p.BeginFrame(Affine{1, 0, 0, 1, 0, 0}, kW, kH);
        SDL_SetRenderDrawColor(sdl, 255, 0, 0, 255);
        SDL_RenderClear(sdl);
        p.DrawSprite(stripes, {0, 0, 256, 256}, {0, 0, float(size), float(size)}, Affine{}, Color::White());
        std::vector<uint8_t> rgba(size_t(kW) * kH * 4);
        ASSERT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), kW * 4), 0);
        int lo = 255, hi = 0;
        for (int y = 4; y < size - 4; y++)
            for (int x = 4; x < size - 4; x++) {
                int g = rgba[(size_t(y) * kW + size_t(x)) * 4 + 1];
                lo = std::min(lo, g);
                hi = std::max(hi, g);
            }
        if (size == 32) {
            EXPECT_GT(lo, 90);
            EXPECT_LT(hi, 165);
        } else {
            // Above half its size the sprite is drawn from its own pixels.
            EXPECT_EQ(p.texturesMade(), 1);
        }
    }
}

TEST_F(RendererTest, ScreenshotIsAPngOfTheFrame) {
    GameObject* canvas = MakeCanvas();
    MakeImage(canvas, "Img", {0, 0}, {1080, 1920}, {0, 0, 1, 1});
    std::string path = tmp_ + "/shot.png";
    ASSERT_TRUE(Renderer::Get().SaveScreenshot(path));
    std::string bytes;
    ASSERT_TRUE(ReadFile(path, bytes));
    Pixels px = DecodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    ASSERT_EQ(px.width, kW);
    ASSERT_EQ(px.height, kH);
    EXPECT_NEAR(px.At(5, 5).b, 1, 1e-3f);
    EXPECT_FALSE(Renderer::Get().SaveScreenshot(tmp_ + "/no/such/dir/shot.png"));
}

TEST_F(RendererTest, TextDrawsInItsColourAlignedAndTruncated) {
    GameObject* canvas = MakeCanvas();
    GameObject* g = GameObject::Create("Label", canvas);
    g->transform().SetSizeDelta({1000, 200});
    auto* t = g->AddComponent<Text>();
    t->SetFontSize(120);
    t->SetColor({1, 1, 0, 1});
    t->SetText("WWW");
    t->SetAlignment(TextAnchor::MiddleLeft);
    auto count = [](const Pixels& px, int x0, int x1) {
        int n = 0;
        for (int y = 0; y < px.height; y++)
            for (int x = x0; x < x1; x++) {
                Color c = px.At(x, y);
                n += c.r > 0.5f && c.g > 0.5f && c.b < 0.3f;
            }
        return n;
    };
    Pixels px = Frame();
    // The rect spans x 10..260 px; left-aligned text sits in its left half.
    EXPECT_GT(count(px, 10, 135), 50);
    EXPECT_EQ(count(px, 135, kW), 0);
    t->SetAlignment(TextAnchor::MiddleRight);
    px = Frame();
    EXPECT_EQ(count(px, 0, 135), 0);
    EXPECT_GT(count(px, 135, 261), 50);
    // Three wrapped lines of 120 units do not fit 200 units: truncation keeps one.
    t->SetText("WWW WWW WWW");
    t->SetHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
    g->transform().SetSizeDelta({400, 200});
    px = Frame();
    int kept = count(px, 0, kW);
    t->SetVerticalOverflow(Text::VerticalWrapMode::Overflow);
    px = Frame();
    EXPECT_GT(count(px, 0, kW), kept * 2);
    // Same text, same look: no new texture.
    Renderer::Get().Render(true);
    EXPECT_EQ(Renderer::Get().stats().texturesMade, 0);
}

TEST_F(RendererTest, TextPreferredSizeFollowsContentAndWrap) {
    GameObject* canvas = MakeCanvas();
    GameObject* g = GameObject::Create("Label", canvas);
    g->transform().SetSizeDelta({300, 100});
    auto* t = g->AddComponent<Text>();
    t->SetFontSize(40);
    t->SetText("Hello");
    float w1 = t->preferredWidth(), h1 = t->preferredHeight();
    t->SetText("Hello Hello Hello");
    EXPECT_GT(t->preferredWidth(), w1 * 2.5f);
    EXPECT_GT(t->preferredHeight(), h1 * 1.5f);  // wraps at 300 units
    t->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    EXPECT_NEAR(t->preferredHeight(), h1, 0.5f);
    t->SetText("a\nb\nc");
    EXPECT_GT(t->preferredHeight(), h1 * 2.5f);
    // A missing font falls back to the default instead of failing.
    t->SetFont("Fonts/NoSuchFont");
    EXPECT_GT(t->preferredWidth(), 0);
}

}  // namespace
}  // namespace uitest
