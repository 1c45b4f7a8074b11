// The pixman compositor against SDL's own blitter: the same canvases drawn
// both ways must give the same pixels (straight against premultiplied alpha
// is where the two would part), and captures keep straight alpha.
#include <SDL2/SDL.h>
#include <pixman.h>

#include <cmath>
#include <cstdlib>

#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Capture.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDraw.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace uitest {
namespace {

using namespace eng;

// Draws every canvas onto a black kW x kH ARGB surface through a painter of
// its own: with pixman, or with SDL's software renderer.
std::vector<uint32_t> DrawWith(bool compose) {
    Canvas::ForceUpdateCanvases();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 255));
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(s);
    pixman_image_t* target = pixman_image_create_bits(
        PIXMAN_a8r8g8b8, kW, kH, static_cast<uint32_t*>(s->pixels), s->pitch);
    {
        Painter p(sdl, true, compose);
        p.SetTarget(target);
        p.BeginFrame(Affine{1, 0, 0, -1, 0, float(kH)}, kW, kH);
        UiDraw::DrawCanvases(p);
        SDL_RenderFlush(sdl);
    }
    std::vector<uint32_t> out(size_t(kW) * kH);
    for (int y = 0; y < kH; y++)
        std::memcpy(&out[size_t(y) * kW], static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                    size_t(kW) * 4);
    pixman_image_unref(target);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(s);
    return out;
}

int Channel(uint32_t p, int shift) {
    return int((p >> shift) & 255);
}

class CompositorTest : public UiTest {};

TEST_F(CompositorTest, FramesMatchTheSdlBlitter) {
    GameObject* canvas = MakeCanvas();
    MakeImage(canvas, "Back", {0, 0}, {1080, 1920}, {0.85f, 0.8f, 0.9f, 1});
    SpritePtr soft = MakeSprite(128, 128, [](int x, int y) {
        float d = std::hypot(float(x) - 64, float(y) - 64) / 64;
        return Color{1, float(x) / 127, float(y) / 127, std::max(0.f, 1 - d)};
    });
    struct Layer {
        Vec2 pos, size;
        Color tint;
    };
    const Layer layers[] = {
        {{-200, 300}, {512, 512}, {1, 1, 1, 1}},       // pre-sized, straight alpha edges
        {{100, 200}, {512, 512}, {0.4f, 0.9f, 1, 0.7f}}, // tinted and half transparent
        {{0, -300}, {256, 256}, {1, 0.5f, 0.2f, 1}},
    };
    for (const Layer& l : layers) {
        GameObject* g = MakeImage(canvas, "Layer", l.pos, l.size, l.tint);
        g->GetComponent<Image>()->SetSprite(soft);
    }
    GameObject* faded = MakeImage(canvas, "Faded", {-250, -600}, {300, 200}, {0, 0.6f, 0.2f, 1});
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    GameObject* label = GameObject::Create("Label", canvas);
    label->transform().SetSizeDelta({900, 200});
    label->transform().SetAnchoredPosition({0, -800});
    auto* text = label->AddComponent<Text>();
    text->SetText("Dress up!");
    text->SetFontSize(90);
    text->SetColor({0.2f, 0.1f, 0.4f, 0.9f});
    MakeImage(canvas, "Dim", {0, 0}, {1080, 1920}, {0, 0, 0, 0.3f});

    std::vector<uint32_t> sdl = DrawWith(false), pix = DrawWith(true);
    int worst = 0;
    for (size_t i = 0; i < sdl.size(); i++)
        for (int shift : {16, 8, 0})
            worst = std::max(worst, std::abs(Channel(sdl[i], shift) - Channel(pix[i], shift)));
    // The two blend formulas round apart by a few levels over stacked layers;
    // mixing up straight and premultiplied alpha is off by tens.
    EXPECT_LE(worst, 8);
}

TEST_F(CompositorTest, TurnedAndMirroredImagesLandWhereSdlPutsThem) {
    GameObject* canvas = MakeCanvas();
    SpritePtr arrow = MakeSprite(64, 64, [](int x, int y) {
        return x < 32 ? Color{1, 0, 0, 1} : (y < 32 ? Color{0, 1, 0, 1} : Color{0, 0, 1, 1});
    });
    GameObject* turned = MakeImage(canvas, "Turned", {-200, 300}, {400, 400});
    turned->GetComponent<Image>()->SetSprite(arrow);
    turned->transform().SetLocalRotation(30);
    GameObject* mirrored = MakeImage(canvas, "Mirrored", {200, -300}, {400, 400});
    mirrored->GetComponent<Image>()->SetSprite(arrow);
    mirrored->transform().SetLocalScale({-1, 1});
    std::vector<uint32_t> sdl = DrawWith(false), pix = DrawWith(true);
    // Inside the images the colours agree; only their edges are smoothed apart.
    size_t differ = 0, drawn = 0;
    for (size_t i = 0; i < sdl.size(); i++) {
        if ((sdl[i] & 0xFFFFFF) != 0) drawn++;
        int d = 0;
        for (int shift : {16, 8, 0})
            d = std::max(d, std::abs(Channel(sdl[i], shift) - Channel(pix[i], shift)));
        if (d > 40) differ++;
    }
    ASSERT_GT(drawn, 5000u);
    EXPECT_LT(differ * 20, drawn) << differ << " of " << drawn;
}

// While a group scales (a popup opening) its pieces are drawn as scaled
// copies; pieces that abut, like a 9-slice's, must still close up.
TEST_F(CompositorTest, ScaledPiecesThatAbutLeaveNoSeam) {
    GameObject* canvas = MakeCanvas();
    MakeImage(canvas, "Back", {0, 0}, {1080, 1920}, {0, 0, 0, 1});
    GameObject* group = GameObject::Create("Group", canvas);
    group->transform().SetSizeDelta({800, 400});
    SpritePtr white = SolidSprite(16, 16, Color::White());
    for (float x : {-300.f, -100.f, 100.f, 300.f}) {
        GameObject* piece = MakeImage(group, "Piece", {x, 0}, {200, 400});
        piece->GetComponent<Image>()->SetSprite(white);
    }
    for (float scale : {1.f, 1.037f, 1.071f, 1.113f}) {
        group->transform().SetLocalScale({scale, scale});
        Renderer::Get().Render();
    }
    Pixels px = Renderer::Get().ReadPixels();
    // Every pixel of a row through the middle of the group is white.
    const float y = kH / 2.f, half = 400 * 1.113f / 4 / 2;
    int dark = 0;
    for (float x = kW / 2.f - half + 2; x < kW / 2.f + half - 2; x += 1)
        if (px.AtScreen({x, y}).r < 0.97f) dark++;
    EXPECT_EQ(dark, 0);
}

TEST_F(CompositorTest, CapturesKeepStraightAlpha) {
    ASSERT_TRUE(Renderer::Get().painter()->composes());
    GameObject* canvas = MakeCanvas();
    GameObject* panel = GameObject::Create("Panel", canvas);
    panel->transform().SetSizeDelta({400, 400});
    GameObject* dot = MakeImage(panel, "Dot", {0, 0}, {400, 400}, {0.2f, 0.6f, 1, 0.25f});
    (void)dot;
    Pixels px = Capture::Render(panel, 20, 20, true);
    ASSERT_EQ(px.channels, 4);
    Color c = px.At(10, 10);
    EXPECT_NEAR(c.a, 0.25f, 0.01f);
    EXPECT_NEAR(c.r, 0.2f, 0.03f);
    EXPECT_NEAR(c.g, 0.6f, 0.03f);
    EXPECT_NEAR(c.b, 1.0f, 0.03f);
}

}  // namespace
}  // namespace uitest
