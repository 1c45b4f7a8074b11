// Scroll views (position, drag, clamping, inertia), sliders and toggles.
#include "UiTestSupport.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace uitest {
namespace {

using namespace eng;

// Checks scroll views, sliders and toggles by feeding them pointer input and reading back
// positions, values and notifications. For scrolling, VerticalList builds the view and stores its
// content in a member that the tests then watch, so it has to run before content is used. The
// slider and toggle tests build their own objects and record each notified value in a local
// vector. Pointer distances are in pixels while layout is in units, four to a pixel here, so a 10
// px move shifts content by 40 units.
class ScrollSliderTest : public UiTest {
  protected:
    // A 400 x 400 view (100 px) over a 400 x 1600 content pinned to the top.
    ScrollRect* VerticalList(ScrollRect::MovementType type) {
        GameObject* canvas = MakeCanvas();
        GameObject* view = MakeImage(canvas, "Scroll", {0, 0}, {400, 400});
        view->AddComponent<RectMask2D>();
        content = GameObject::Create("Content", view);
        // Anchored along the view's top edge, the content takes the view's width and its own
        // height of 1600. With the pivot at the top too, anchored y is 0 at the start of the list
        // and grows as the content moves up.
        content->transform().SetAnchors({0, 1}, {1, 1});
        content->transform().SetPivot({0.5f, 1});
        content->transform().SetSizeDelta({0, 1600});
        MakeImage(content, "Row", {0, -100}, {400, 100});
        auto* s = view->AddComponent<ScrollRect>();
        s->SetContent(content);
        s->SetHorizontal(false);
        s->SetMovementType(type);
        Canvas::ForceUpdateCanvases();
        return s;
    }
    GameObject* content = nullptr;
};

TEST_F(ScrollSliderTest, NormalizedPositionMapsTopToOneAndBottomToZero) {
    ScrollRect* s = VerticalList(ScrollRect::MovementType::Clamped);
    EXPECT_NEAR(s->verticalNormalizedPosition(), 1, 1e-4f);
    s->SetVerticalNormalizedPosition(0);
    // The range is 1600 - 400 = 1200 units and the normalized value counts from the bottom. So 0
    // gives 1200, and 0.25 gives 0.75 x 1200 = 900.
    EXPECT_NEAR(content->transform().anchoredPosition().y, 1200, 0.01f);
    EXPECT_NEAR(s->verticalNormalizedPosition(), 0, 1e-4f);
    s->SetNormalizedPosition({0, 0.25f});
    EXPECT_NEAR(content->transform().anchoredPosition().y, 900, 0.01f);
    EXPECT_NEAR(s->normalizedPosition().y, 0.25f, 1e-4f);
}

TEST_F(ScrollSliderTest, DraggingScrollsAndTheEdgeHolds) {
    ScrollRect* s = VerticalList(ScrollRect::MovementType::Clamped);
    // Without inertia the content stays where the drag left it, so the steps after release cannot
    // add to the distance.
    s->SetInertia(false);
    Vec2 at = *ScreenCenterOf(s->gameObject());
    // 50 px up in 10 px steps: the first step starts the drag, the other 40 px = 160 units scroll.
    Drag(at, at + Vec2{0, 50}, 5);
    Step(5);
    EXPECT_NEAR(content->transform().anchoredPosition().y, 160, 0.5f);
    // Dragging down past the top stops at the top when clamped.
    Drag(at, at + Vec2{0, -90}, 5);
    Step(5);
    // Even without its first 18 px step, the drag covers 72 px = 288 units, more than the 160
    // there were to scroll back.
    EXPECT_NEAR(content->transform().anchoredPosition().y, 0, 0.5f);
    EXPECT_NEAR(s->verticalNormalizedPosition(), 1, 1e-3f);
}

TEST_F(ScrollSliderTest, ElasticSpringsBackAndInertiaCoasts) {
    ScrollRect* s = VerticalList(ScrollRect::MovementType::Elastic);
    Vec2 at = *ScreenCenterOf(s->gameObject());
    Drag(at, at + Vec2{0, -40}, 4);  // past the top: rubber band
    // A negative y means the content was pulled below the view's top edge, which the clamped type
    // does not allow.
    EXPECT_LT(content->transform().anchoredPosition().y, -1);
    Step(120);
    EXPECT_NEAR(content->transform().anchoredPosition().y, 0, 0.5f);
    // A fast fling keeps going after release, then slows to a stop.
    Drag(at, at + Vec2{0, 60}, 3);
    // Read straight after the drag, so any further movement comes from inertia.
    float released = content->transform().anchoredPosition().y;
    Step(30);
    float later = content->transform().anchoredPosition().y;
    EXPECT_GT(later, released + 10);
    Step(300);
    EXPECT_NEAR(s->velocity().y, 0, 1e-3f);
    // The end of the list is at 1200; the fling must not come to rest beyond it.
    EXPECT_LE(content->transform().anchoredPosition().y, 1200.5f);
}

TEST_F(ScrollSliderTest, SliderFollowsThePointerAndMovesItsFillAndHandle) {
    GameObject* canvas = MakeCanvas();
    GameObject* bar = MakeImage(canvas, "Slider", {0, 0}, {800, 80});
    GameObject* fillArea = GameObject::Create("FillArea", bar);
    // Both areas stretch over the whole bar, so an anchor fraction inside them equals a fraction
    // of the bar.
    fillArea->transform().SetAnchors({0, 0}, {1, 1});
    fillArea->transform().SetSizeDelta({0, 0});
    GameObject* fill = MakeImage(fillArea, "Fill", {0, 0}, {0, 0});
    GameObject* handleArea = GameObject::Create("HandleArea", bar);
    handleArea->transform().SetAnchors({0, 0}, {1, 1});
    handleArea->transform().SetSizeDelta({0, 0});
    GameObject* handle = MakeImage(handleArea, "Handle", {0, 0}, {40, 0});
    auto* slider = bar->AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });
    slider->SetValue(5);
    // The slider moves its parts through anchors: 5 in the range 0 to 10 puts the fill's right
    // edge and the handle at 0.5.
    EXPECT_EQ(fill->transform().anchorMax().x, 0.5f);
    EXPECT_EQ(handle->transform().anchorMin().x, 0.5f);
    // Pressing at a quarter of the bar jumps there; dragging follows at once (no threshold).
    Vec2 left = *ScreenCenterOf(bar) - Vec2{50, 0};
    // The bar is 800 units = 200 px wide, so 50 px left of its centre is a quarter: 2.5. The
    // pointer stays down through the moves that follow.
    Input::InjectPointer(left, true);
    Step();
    EXPECT_NEAR(slider->value(), 2.5f, 0.01f);
    Input::InjectPointerMove(left + Vec2{4, 0});
    Step();
    // 4 px of 200 is 0.02 of the range, which adds 0.2.
    EXPECT_NEAR(slider->value(), 2.7f, 0.01f);
    Input::InjectPointerMove(left + Vec2{500, 0});
    Step();
    // The pointer is far past the bar's right end, and the value stops at the maximum.
    EXPECT_EQ(slider->value(), 10);
    Input::InjectPointer(left + Vec2{500, 0}, false);
    Step();
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value(), 3);
    // Listeners get the rounded value, not the 3.4 passed in.
    EXPECT_EQ(values.back(), 3);
    slider->SetValueWithoutNotify(7);
    EXPECT_EQ(values.back(), 3);
    // The silent change sends no event but still moves the fill.
    EXPECT_NEAR(fill->transform().anchorMax().x, 0.7f, 1e-5f);
}

TEST_F(ScrollSliderTest, ToggleFlipsOnClickAndShowsItsGraphic) {
    GameObject* canvas = MakeCanvas();
    GameObject* box = MakeImage(canvas, "Toggle", {0, 0}, {200, 200});
    GameObject* check = MakeImage(box, "Check", {0, 0}, {100, 100});
    auto* t = box->AddComponent<Toggle>();
    t->SetGraphic(check->GetComponent<Image>());
    std::vector<bool> seen;
    t->onValueChanged.Add([&](bool on) { seen.push_back(on); });
    // The tap lands where Check covers the box, yet it must flip the toggle on the parent. The
    // toggle starts on, so the first tap turns it off.
    Tap(*ScreenCenterOf(box));
    EXPECT_FALSE(t->isOn());
    EXPECT_FALSE(check->GetComponent<Image>()->enabled());
    Tap(*ScreenCenterOf(box));
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace uitest
