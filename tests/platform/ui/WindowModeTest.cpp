// The window path on SDL's dummy video driver: letterboxing, mouse as touch,
// minimise / restore as pause and focus, close as quit.
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"

namespace uitest {
namespace {

using namespace eng;

// Writes each callback down as a word, so a test can compare the whole sequence and its order at
// once.
class Lifecycle : public Behaviour {
  public:
    std::vector<std::string> log;
    void OnApplicationPause(bool p) override { log.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { log.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { log.push_back("quit"); }
};

class WindowModeTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // A skip here returns from SetUp, but GoogleTest still runs TearDown, which is why window_
        // starts as null and is tested before it is destroyed.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no video driver: " << SDL_GetError();
        // The window is 1:2 while the game is 9:16, so the picture cannot fill it and bars must
        // appear.
        window_ = SDL_CreateWindow("test", 0, 0, 300, 600, SDL_WINDOW_HIDDEN);
        if (!window_) GTEST_SKIP() << "no window: " << SDL_GetError();
        // The base class has already started the renderer headless; this second Init moves it onto
        // the window.
        ASSERT_TRUE(Renderer::Get().Init(false, kW, kH, window_));
    }
    void TearDown() override {
        // Torn down from user to provider: game objects, then the renderer drawing into the
        // window, then the window, then SDL's video system.
        Engine::Get().Reset();
        Renderer::Get().Shutdown();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        UiTest::TearDown();
    }
    // Coordinates are window pixels counted from the top left. The event is only queued, so
    // nothing happens until a frame is stepped.
    void Push(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.windowID = SDL_GetWindowID(window_);
        SDL_PushEvent(&e);
    }
    void PushWindow(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.windowID = SDL_GetWindowID(window_);
        SDL_PushEvent(&e);
    }
    SDL_Window* window_ = nullptr;
};

TEST_F(WindowModeTest, PortraitGameIsLetterboxedAndClicksMapToTheScreen) {
    // 300 x 600 window, 9:16 game: 300 x 533 with bars of 33 px above and below.
    EXPECT_EQ(Screen::width(), 300);
    // 300 * 16 / 9 = 533.3, cut to 533 whole pixels.
    EXPECT_EQ(Screen::height(), 533);
    Vec2 p;
    EXPECT_TRUE(Renderer::Get().WindowToScreen(150, 300, p));
    EXPECT_NEAR(p.x, 150, 0.01f);
    // Window y grows downwards and screen y upwards: 300 - 33 = 267 below the game's top edge is
    // 533 - 267 = 266 above its bottom.
    EXPECT_NEAR(p.y, 533 - (300 - 33), 0.01f);
    EXPECT_FALSE(Renderer::Get().WindowToScreen(150, 10, p));  // in the top bar

    GameObject* canvas = MakeCanvas();
    GameObject* b = MakeImage(canvas, "Button", {0, 0}, {400, 400});
    int clicks = 0;
    b->AddComponent<Button>()->onClick.Add([&] { clicks++; });
    // Press and release are queued together, and the frames that follow must still turn them into
    // one click. The window's centre lies on the centred button.
    Push(SDL_MOUSEBUTTONDOWN, 150, 300);
    Push(SDL_MOUSEBUTTONUP, 150, 300);
    Step(3);
    EXPECT_EQ(clicks, 1);
    // A press in the bar is no touch.
    Push(SDL_MOUSEBUTTONDOWN, 150, 5);
    Push(SDL_MOUSEBUTTONUP, 150, 5);
    Step(3);
    EXPECT_EQ(clicks, 1);
    Pixels px = Renderer::Get().ReadPixels();
    // The pixels read back cover the game's area alone, without the bars.
    EXPECT_EQ(px.width, 300);
    EXPECT_EQ(px.height, 533);
}

TEST_F(WindowModeTest, MinimiseRestoreAndCloseReachTheGame) {
    auto* life = GameObject::Create("Life")->AddComponent<Lifecycle>();
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    Step();
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    Step();
    // The order is mirrored: focus is lost before the pause, and comes back after the resume.
    EXPECT_EQ(life->log, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(Engine::Get().quitRequested());
    PushWindow(SDL_WINDOWEVENT_CLOSE);
    Step();
    EXPECT_TRUE(Engine::Get().quitRequested());
    EXPECT_EQ(life->log.back(), "quit");

    // Android's back key has to arrive as Escape, and it does so even after a quit was requested.
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&k);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

}  // namespace
}  // namespace uitest
