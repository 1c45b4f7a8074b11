#include "platform/video/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/render/Renderer.h"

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
    deadline_ = last;
    while (!Engine::Get().quitRequested()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        double dt = double(now - last) / freq;
        last = now;
        if (dt > 0.1) dt = 0.1;  // a stall (window drag, breakpoint) is not game time
        Engine::Get().Step(float(dt));
        PaceFrame();
    }
}

int Window::FrameRate() const {
    if (Time::targetFrameRate() > 0) return Time::targetFrameRate();
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

void Window::PaceFrame() {
    // Frames are due on a fixed beat; a late frame moves the beat instead of
    // hurrying the next ones.
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 period = freq / Uint64(std::max(1, FrameRate()));
    deadline_ += period;
    Uint64 now = SDL_GetPerformanceCounter();
    if (now >= deadline_) {
        deadline_ = now;
        return;
    }
    // SDL_Delay sleeps in whole milliseconds and may oversleep by one: sleep
    // the bulk, then yield the rest in short sleeps.
    while (now < deadline_) {
        const double left = double(deadline_ - now) * 1000.0 / double(freq);
        SDL_Delay(left > 2.0 ? Uint32(left - 1.0) : 1);
        now = SDL_GetPerformanceCounter();
    }
}

}  // namespace eng
