/*
 * Builds the sprites and objects the UI tests share, feeds pointer input to the engine and reads
 * back what was drawn. SetUp has to run first, because it starts the headless renderer that Frame
 * renders with and reads from. Tap and Drag pair each injected pointer state with a stepped frame.
 */
#include "UiTestSupport.h"

#include <SDL2/SDL.h>

namespace uitest {

using namespace eng;

SpritePtr MakeSprite(int w, int h, const std::function<Color(int, int)>& color,
                     const std::string& name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            Color c = color(x, y);
            // Rows are reached through the surface's pitch, since SDL may pad a row beyond w * 4
            // bytes. RGBA32 fixes the byte order, so p[0] is red on any platform.
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            // Adding 0.5 rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. Channels must
            // lie in 0 to 1, or the result does not fit a byte.
            p[0] = uint8_t(c.r * 255 + 0.5f);
            p[1] = uint8_t(c.g * 255 + 0.5f);
            p[2] = uint8_t(c.b * 255 + 0.5f);
            p[3] = uint8_t(c.a * 255 + 0.5f);
        }
    return Sprite::FromSurface(s, name);
}

SpritePtr SolidSprite(int w, int h, Color c) {
    return MakeSprite(w, h, [c](int, int) { return c; });
}

void UiTest::SetUp() {
    TestBase::SetUp();
    tmp_ = Root();
    ASSERT_TRUE(Renderer::Get().Init(true, kW, kH));
}

GameObject* UiTest::MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* g = GameObject::Create(name);
    g->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    g->AddComponent<CanvasScaler>();
    return g;
}

GameObject* UiTest::MakeImage(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                              Color color) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetAnchoredPosition(pos);
    g->transform().SetSizeDelta(size);
    g->AddComponent<Image>()->SetColor(color);
    return g;
}

void UiTest::Tap(Vec2 p) {
    Input::InjectPointer(p, true);
    Step();
    Input::InjectPointer(p, false);
    Step();
}

void UiTest::Drag(Vec2 from, Vec2 to, int steps) {
    Input::InjectPointer(from, true);
    Step();
    for (int i = 1; i <= steps; i++) {
        // Counting from 1 makes the last move land exactly on the target before the release; with
        // 10 steps the first move covers a tenth of the way. With 0 steps the pointer goes
        // straight to the release.
        Input::InjectPointerMove(Vec2::Lerp(from, to, float(i) / float(steps)));
        Step();
    }
    Input::InjectPointer(to, false);
    Step();
}

Pixels UiTest::Frame() {
    Renderer::Get().Render(true);
    return Renderer::Get().ReadPixels();
}

Vec2 UiTest::Center(GameObject* g) {
    // Layout is brought up to date first, so a rect changed since the last frame is not read
    // stale.
    Canvas::ForceUpdateCanvases();
    return g->transform().TransformPoint(g->transform().rect().center());
}

}  // namespace uitest
