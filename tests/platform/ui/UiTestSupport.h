#pragma once
// Shared set-up of the UI tests: a clean engine, a small headless screen
// (270 x 480, so the 1080 x 1920 reference canvas scales by 0.25), and
// helpers to build canvases and images in code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Pixels.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "tests/support/TestBase.h"

namespace uitest {

constexpr int kW = 270, kH = 480;

// Makes an RGBA sprite of w x h pixels from a colour function (x, y from the top-left).
eng::SpritePtr MakeSprite(int w, int h, const std::function<eng::Color(int, int)>& color,
                          const std::string& name = "test");
eng::SpritePtr SolidSprite(int w, int h, eng::Color c);

class UiTest : public testsupport::TestBase {
  protected:
    void SetUp() override;

    // A root canvas with a 1080 x 1920 scaler.
    eng::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
    // An image of a colour (no sprite) at an anchored position, centre-anchored.
    eng::GameObject* MakeImage(eng::GameObject* parent, const std::string& name, eng::Vec2 pos,
                               eng::Vec2 size, eng::Color color = eng::Color::White());
    void Step(int frames = 1) { eng::Engine::Get().RunFrames(frames); }
    using TestBase::Tap;
    void Tap(eng::Vec2 screen);
    void Drag(eng::Vec2 from, eng::Vec2 to, int steps = 10);
    // The frame as the renderer draws it now.
    eng::Pixels Frame();
    eng::Vec2 Center(eng::GameObject* g);

    std::string tmp_;  // the test's folder
};

}  // namespace uitest
