/*
 * Runs the fade and colour tweens on the real UI components, where the other tween tests use
 * fakes, and checks their end values and which target they can be killed by.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "platform/tween/UiTweens.h"

namespace eng::test {
namespace {

TEST_F(TweenTest, FadesOfAGraphicAndACanvasGroup) {
    GameObject* obj = Make();
    auto* graphic = obj->AddComponent<Graphic>();
    auto* group = obj->AddComponent<CanvasGroup>();
    graphic->SetColor({0, 0, 0, 0});
    group->SetAlpha(1);
    Tweens::Fade(graphic, 0.8f, 0.25f).SetEase(Ease::Linear).SetUpdate(true);
    Tweens::Fade(group, 0.0f, 0.25f).SetEase(Ease::Linear);
    // 15 frames are exactly the 0.25 s of both fades, so both have ended before new tweens are
    // counted.
    Frames(15);
    EXPECT_NEAR(graphic->color().a, 0.8f, 1e-4);
    EXPECT_FLOAT_EQ(graphic->color().r, 0);
    EXPECT_NEAR(group->alpha(), 0.0f, 1e-4);
    // Both target their component.
    Tweens::ColorTo(graphic, Color::White(), 1);
    Tweens::Fade(group, 1.0f, 1);
    EXPECT_EQ(Tweens::Kill(graphic), 1);
    EXPECT_EQ(Tweens::Kill(group), 1);
}

}  // namespace
}  // namespace eng::test
