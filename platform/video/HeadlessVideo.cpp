/*
 * Sizes the screen, then starts the shared renderer in headless mode; the returned object holds no
 * data, and destroying it shuts that renderer down.
 */
#include "platform/video/HeadlessVideo.h"

#include "platform/Screen.h"
#include "platform/render/Renderer.h"

namespace eng {

std::unique_ptr<HeadlessVideo> HeadlessVideo::Open(int width, int height, std::string& error) {
    Screen::SetSize(width, height);
    if (!Renderer::Get().Init(true, width, height)) {
        error = "cannot start the headless renderer";
        return nullptr;
    }
    return std::unique_ptr<HeadlessVideo>(new HeadlessVideo());
}

HeadlessVideo::~HeadlessVideo() {
    Renderer::Get().Shutdown();
}

}  // namespace eng
