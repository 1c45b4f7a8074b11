#include "platform/video/Window.h"

#include <SDL2/SDL.h>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Screen.h"

namespace eng {

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display is available (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_Window* sdl = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!sdl) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window(sdl));
    Time::SetRealClockSimulated(false);
    Screen::SetSize(width, height);
    if (!Renderer::Get().Init(false, width, height, sdl)) {
        error = "cannot draw in the window";
        return nullptr;
    }
    return window;
}

Window::~Window() {
    Renderer::Get().Shutdown();
    SDL_DestroyWindow(window_);
}

void Window::RunUntilQuit() {
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    while (!Engine::Get().quitRequested()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        double dt = double(now - last) / freq;
        last = now;
        if (dt > 0.1) dt = 0.1;  // a stall (window drag, breakpoint) is not game time
        Engine::Get().Step(float(dt));
        PaceFrame(now);
    }
}

void Window::PaceFrame(unsigned long long frameStart) {
    const int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
    const double spent = double(SDL_GetPerformanceCounter() - frameStart) / double(SDL_GetPerformanceFrequency());
    const double frame = 1.0 / fps;
    if (spent < frame) SDL_Delay(Uint32((frame - spent) * 1000.0));
}

}  // namespace eng
