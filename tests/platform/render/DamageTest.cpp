// Frames drawn only where they changed: after each kind of change the partly
// redrawn frame must equal the same frame drawn whole, and a small change must
// cost about its own area.
#include <functional>

#include "tests/platform/ui/UiTestSupport.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

using namespace eng;

// Changes a scene, lets the renderer redraw only the damaged part, and compares that with the same
// frame drawn whole. ExpectSameAsWhole does the comparing; the renderer's statistics show how many
// pixels and frames a change cost. Both are needed, since redrawing everything would pass the
// comparison and drawing too little would pass the cost limits.
class DamageTest : public UiTest {
  protected:
    // The frame drawn where it changed, then the same recorded frame drawn whole.
    void ExpectSameAsWhole(const char* what) {
        // Names the case in a failure message, as the whole table fails on the same lines below.
        SCOPED_TRACE(what);
        Renderer& r = Renderer::Get();
        r.Render();
        Pixels partial = r.ReadPixels();
        // The partial frame has to be read before this draws over it. Replaying the recorded frame
        // keeps the scene out of the comparison, so only the way of drawing differs.
        r.ReplayShown();
        Pixels whole = r.ReadPixels();
        ASSERT_EQ(partial.data.size(), whole.data.size());
        size_t differ = 0, first = 0;
        // The count goes up at each mismatch, but only the first one sets the position. Four bytes
        // make a pixel: in a frame 270 wide, byte 4330 is pixel 1082, reported as x 2, y 4.
        for (size_t i = 0; i < whole.data.size(); i++)
            if (partial.data[i] != whole.data[i] && differ++ == 0) first = i / 4;
        EXPECT_EQ(differ, 0u) << "first at x " << first % size_t(kW) << " y "
                              << first / size_t(kW);
    }
};

TEST_F(DamageTest, EveryKindOfChangeRedrawsLikeAWholeFrame) {
    GameObject* canvas = MakeCanvas();
    GameObject* back = MakeImage(canvas, "Back", {0, 0}, {1080, 1920}, {0.2f, 0.3f, 0.4f, 1});
    SpritePtr soft = MakeSprite(64, 64, [](int x, int y) {
        // Alpha climbs along the diagonal and drops from 1 at (63, 0) to 0 at (63, 1). Blending a
        // part twice, or over stale pixels, would change the result.
        return Color{float(x) / 63, float(y) / 63, 0.5f, float((x + y) % 64) / 63};
    });
    GameObject* a = MakeImage(canvas, "A", {-200, 300}, {300, 300});
    a->GetComponent<Image>()->SetSprite(soft);
    GameObject* b = MakeImage(canvas, "B", {150, 200}, {400, 250}, {0, 1, 0, 0.6f});
    GameObject* clip = MakeImage(canvas, "Clip", {0, -400}, {500, 300}, {1, 1, 1, 1});
    clip->AddComponent<RectMask2D>();
    // Reaches from 0 to 400 units right of the mask's centre, while the mask ends at 250, so part
    // of it is cut off.
    GameObject* inside = MakeImage(clip, "Inside", {200, 0}, {400, 400}, {1, 0, 0, 1});
    GameObject* label = GameObject::Create("Label", canvas);
    label->transform().SetSizeDelta({800, 200});
    label->transform().SetAnchoredPosition({0, -800});
    auto* text = label->AddComponent<Text>();
    text->SetText("Hello");
    text->SetFontSize(80);
    // Covers the canvas half transparently, so a change below it has to be blended through it
    // again.
    GameObject* dim = MakeImage(canvas, "Dim", {0, 0}, {1080, 1920}, {0, 0, 0, 0.4f});
    auto* group = dim->AddComponent<CanvasGroup>();
    Step();
    (void)back;

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The order matters, as changes stay in place: "shown" undoes "hidden", and the second scaling
    // starts from 1.07. After "drawn last" the image A lies above the overlay.
    const Case cases[] = {
        {"moved", [&] { a->transform().SetAnchoredPosition({-150, 350}); }},
        {"tinted", [&] { b->GetComponent<Image>()->SetColor({1, 0, 1, 0.8f}); }},
        {"scaled a little", [&] { a->transform().SetLocalScale({1.07f, 1.07f}); }},
        {"scaled again", [&] { a->transform().SetLocalScale({1.13f, 1.13f}); }},
        {"rotated", [&] { b->transform().SetLocalRotation(17); }},
        {"hidden", [&] { b->SetActive(false); }},
        {"shown", [&] { b->SetActive(true); }},
        {"moved inside the mask", [&] { inside->transform().SetAnchoredPosition({-100, 80}); }},
        {"text changed", [&] { text->SetText("Hello there"); }},
        {"drawn last", [&] { a->SetAsLastSibling(); }},
        {"overlay faded", [&] { group->SetAlpha(0.5f); }},
        {"a new image", [&] { MakeImage(canvas, "New", {300, -300}, {120, 120}, {1, 1, 0, 1}); }},
    };
    for (const Case& c : cases) {
        c.change();
        ExpectSameAsWhole(c.what);
    }
}

TEST_F(DamageTest, APulsingButtonUnderAnOverlayCostsItsOwnArea) {
    GameObject* canvas = MakeCanvas();
    MakeImage(canvas, "Back", {0, 0}, {1080, 1920}, {0.9f, 0.8f, 0.7f, 1});
    GameObject* button = MakeImage(canvas, "Button", {0, 0}, {200, 120}, {0.2f, 0.6f, 1, 1});
    MakeImage(canvas, "Dim", {0, 0}, {1080, 1920}, {0, 0, 0, 0.5f});
    Tweens::Scale(button->transform(), 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // Gets the first drawing of the full scene out of the way before costs are measured.
    Step(3);
    // A reference, so its numbers follow later frames; framesDrawn is copied below to keep the
    // starting value.
    auto& stats = Renderer::Get().stats();
    // 200 x 120 units at a quarter: 50 x 30 px, 60 x 36 at the largest.
    const uint64_t screen = uint64_t(kW) * kH, button_px = 60 * 36;
    uint64_t most = 0, drawn = stats.framesDrawn;
    for (int i = 0; i < 40; i++) {
        Step();
        most = std::max(most, stats.damagedPixels);
    }
    // Frames where the button lands on the same pixels are not drawn at all.
    EXPECT_GT(stats.framesDrawn, drawn + 5);
    // Without this the upper limits would also pass if nothing had been redrawn.
    EXPECT_GT(most, 0u);
    // Twice the largest size, 4320 pixels, leaves room for the button's old and new place.
    EXPECT_LE(most, 2 * button_px);
    EXPECT_LT(most * 20, screen);
    ExpectSameAsWhole("the pulse");
}

TEST_F(DamageTest, AChangeThatDrawsTheSameLeavesTheScreenAlone) {
    GameObject* canvas = MakeCanvas();
    GameObject* img = MakeImage(canvas, "Img", {0, 0}, {400, 400}, {1, 0, 0, 1});
    Step();
    auto& stats = Renderer::Get().stats();
    uint64_t drawn = stats.framesDrawn;
    // Moved out and back within one frame: the list of draws is the same.
    img->transform().SetAnchoredPosition({100, 0});
    img->transform().SetAnchoredPosition({0, 0});
    Step();
    EXPECT_EQ(stats.framesDrawn, drawn);
    img->transform().SetAnchoredPosition({100, 0});
    Step();
    EXPECT_EQ(stats.framesDrawn, drawn + 1);
    // At a quarter scale the image is 100 x 100 pixels and moves by 25, so its old and new place
    // together span 125 x 100, well below a quarter of the screen.
    EXPECT_LT(stats.damagedPixels, uint64_t(kW) * kH / 4);
}

}  // namespace
}  // namespace uitest
