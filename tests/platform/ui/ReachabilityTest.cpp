// Whether a tap at a control's centre reaches it: covered, clipped, off
// screen, inside scroll views that do or do not reach it.
#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Reachability.h"
#include "platform/ui/ScrollRect.h"

namespace uitest {
namespace {

using namespace eng;

class ReachabilityTest : public UiTest {
  protected:
    GameObject* MakeButton(GameObject* parent, const std::string& name, Vec2 pos,
                           Vec2 size = {200, 120}) {
        GameObject* g = MakeImage(parent, name, pos, size);
        g->AddComponent<Button>();
        return g;
    }
    // A 400 x 400 view over a column of rows of 100, `reach` tall.
    GameObject* List(GameObject* canvas, int rows, float reach) {
        GameObject* view = MakeImage(canvas, "Scroll", {0, 0}, {400, 400});
        view->AddComponent<RectMask2D>();
        GameObject* content = GameObject::Create("Content", view);
        content->transform().SetAnchors({0, 1}, {1, 1});
        content->transform().SetPivot({0.5f, 1});
        content->transform().SetSizeDelta({0, reach});
        for (int i = 0; i < rows; i++)
            MakeButton(content, "Row" + std::to_string(i), {0, -50.f - 100.f * i}, {400, 90});
        // Rows are placed from the content's centre: pin them to its top.
        for (auto& row : content->children()) row->transform().SetAnchors({0.5f, 1}, {0.5f, 1});
        auto* s = view->AddComponent<ScrollRect>();
        s->SetContent(content);
        s->SetHorizontal(false);
        s->SetMovementType(ScrollRect::MovementType::Clamped);
        Canvas::ForceUpdateCanvases();
        return view;
    }
    static std::vector<std::string> Paths(const std::vector<Unreachable>& problems) {
        std::vector<std::string> out;
        for (const auto& p : problems) out.push_back(p.path);
        return out;
    }
};

TEST_F(ReachabilityTest, AButtonDrawnOverOrUnderAnotherGraphic) {
    GameObject* canvas = MakeCanvas();
    GameObject* free = MakeButton(canvas, "Free", {0, 600});
    GameObject* under = MakeButton(canvas, "Under", {0, 0});
    // The label and icon inside a button hand their taps to it.
    MakeImage(free, "Icon", {0, 0}, {60, 60});
    GameObject* strip = MakeImage(canvas, "Strip", {0, 0}, {1080, 168});
    Unreachable u;
    EXPECT_TRUE(Reachability::Check(free, &u));
    EXPECT_FALSE(Reachability::Check(under, &u));
    EXPECT_EQ(u.path, "Canvas/Under");
    EXPECT_EQ(u.hit, "Canvas/Strip");
    EXPECT_EQ(u.why, "covered");
    // A strip on a canvas drawn above covers it just the same.
    strip->SetActive(false);
    GameObject* top = MakeCanvas("Banner", 100);
    MakeImage(top, "Strip", {0, 0}, {1080, 168});
    EXPECT_FALSE(Reachability::Check(under, &u));
    EXPECT_EQ(u.hit, "Banner/Strip");
}

TEST_F(ReachabilityTest, OffScreenClippedAndInactiveControls) {
    GameObject* canvas = MakeCanvas();
    GameObject* off = MakeButton(canvas, "Off", {0, -1100});
    GameObject* box = MakeImage(canvas, "Box", {0, 400}, {300, 300});
    box->AddComponent<RectMask2D>();
    GameObject* clipped = MakeButton(box, "Clipped", {0, 400});
    GameObject* hidden = MakeButton(canvas, "Hidden", {0, -400});
    hidden->SetActive(false);
    Unreachable u;
    EXPECT_FALSE(Reachability::Check(off, &u));
    EXPECT_EQ(u.why, "its centre is off screen or clipped away");
    EXPECT_FALSE(Reachability::Check(clipped, &u));
    EXPECT_EQ(u.why, "its centre is off screen or clipped away");
    EXPECT_FALSE(Reachability::Check(hidden, &u));
    EXPECT_EQ(u.why, "not active");
}

TEST_F(ReachabilityTest, ScrollViewsAreScrolledToEachItemAsFarAsTheirContentGoes) {
    GameObject* canvas = MakeCanvas();
    // Ten rows in a content that reaches all of them: the last ones come into view.
    GameObject* whole = List(canvas, 10, 1000);
    EXPECT_TRUE(Reachability::CheckAll(whole).empty());
    EXPECT_NEAR(whole->GetComponent<ScrollRect>()->verticalNormalizedPosition(), 0, 1e-3f);
    // A content sized for six rows cannot bring the last four into the view.
    whole->SetActive(false);
    GameObject* shortList = List(canvas, 10, 600);
    EXPECT_EQ(Paths(Reachability::CheckAll(shortList)),
              (std::vector<std::string>{"Canvas/Scroll/Content/Row6", "Canvas/Scroll/Content/Row7",
                                        "Canvas/Scroll/Content/Row8", "Canvas/Scroll/Content/Row9"}));
}

TEST_F(ReachabilityTest, ControlsSkipsSwitchedOffButtonsAndGroupsThatLetTapsThrough) {
    GameObject* canvas = MakeCanvas();
    GameObject* on = MakeButton(canvas, "On", {0, 600});
    MakeButton(canvas, "Off", {0, 300})->GetComponent<Button>()->SetInteractable(false);
    GameObject* faded = MakeImage(canvas, "Faded", {0, -300}, {400, 400});
    faded->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    MakeButton(faded, "Inside", {0, 0});
    EXPECT_EQ(Reachability::Controls(canvas), (std::vector<GameObject*>{on}));
    EXPECT_TRUE(Reachability::Controls(faded).empty());
}

}  // namespace
}  // namespace uitest
