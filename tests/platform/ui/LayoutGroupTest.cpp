// Grid, horizontal and vertical layout groups and content size fitters.
#include "UiTestSupport.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace uitest {
namespace {

using namespace eng;

// Position of a child's pivot relative to the parent's top-left corner.
Vec2 FromTopLeft(GameObject* child) {
    // Local positions have y pointing up and start at the parent's pivot, so x is measured from
    // the left edge and y is flipped to count down from the top edge. In a 500 x 400 parent with a
    // centred pivot, a child at (-190, 140) gives (60, 60).
    Rect pr = child->parent()->transform().rect();
    Vec2 p = child->transform().localPosition();
    return {p.x - pr.x, (pr.y + pr.height) - p.y};
}

// Builds a panel and its plain children for a layout group to arrange. Layout results are read
// only after Canvas::ForceUpdateCanvases, which has to be called again after a setting, child or
// text changes.
class LayoutGroupTest : public UiTest {
  protected:
    // Each call also makes a new canvas to hold the panel.
    GameObject* Panel(Vec2 size) {
        GameObject* canvas = MakeCanvas();
        GameObject* p = GameObject::Create("Panel", canvas);
        p->transform().SetSizeDelta(size);
        return p;
    }
    // The given size lasts only while the group leaves sizes alone; a grid replaces it with its
    // cell size.
    std::vector<GameObject*> Children(GameObject* parent, int n, Vec2 size = {50, 50}) {
        std::vector<GameObject*> out;
        for (int i = 0; i < n; i++) {
            GameObject* c = GameObject::Create("C" + std::to_string(i), parent);
            c->transform().SetSizeDelta(size);
            out.push_back(c);
        }
        return out;
    }
};

TEST_F(LayoutGroupTest, GridPlacesCellsFromItsCornerAlongItsAxis) {
    using G = GridLayoutGroup;
    // The corner picks where child 0 goes and the axis picks which way the next ones run. From
    // UpperRight, the four columns still span x 10 to 440, so child 0 is centred at 390. From
    // LowerLeft with three columns, five children need two rows: child 0 starts in the lower one
    // at y 145, and child 4 is second in the upper one at (170, 60).
    struct Case {
        G::Corner corner;
        G::Axis axis;
        G::Constraint constraint;
        int count;
        TextAnchor align;
        std::vector<Vec2> centres;  // of children 0, 1, 2, 4 (pivot from the top-left)
    } cases[] = {
        // 500 wide, padding 10 / 20 top, cells 100 x 80, spacing 10 x 5: four columns fit.
        {G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         0,
         TextAnchor::UpperLeft,
         {{60, 60}, {170, 60}, {280, 60}, {60, 145}}},
        {G::Corner::UpperRight,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         0,
         TextAnchor::UpperLeft,
         {{390, 60}, {280, 60}, {170, 60}, {390, 145}}},
        {G::Corner::UpperLeft,
         G::Axis::Vertical,
         G::Constraint::FixedRowCount,
         2,
         TextAnchor::UpperLeft,
         {{60, 60}, {60, 145}, {170, 60}, {280, 60}}},
        {G::Corner::LowerLeft,
         G::Axis::Horizontal,
         G::Constraint::FixedColumnCount,
         3,
         TextAnchor::UpperLeft,
         {{60, 145}, {170, 145}, {280, 145}, {170, 60}}},
        // Centred: 3 columns = 320 wide in 480 inner -> 80 extra on each side.
        {G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::FixedColumnCount,
         3,
         TextAnchor::UpperCenter,
         {{140, 60}, {250, 60}, {360, 60}, {250, 145}}},
    };
    for (auto& c : cases) {
        // Every case builds its own canvas and panel, so the engine is reset first.
        Engine::Get().Reset();
        GameObject* panel = Panel({500, 400});
        auto* grid = panel->AddComponent<GridLayoutGroup>();
        // The third value is the top padding: 20 plus half of the 80 cell height puts the first
        // row's centre at 60. The second row is 80 + 5 lower, at 145.
        grid->SetPadding({10, 10, 20, 0});
        grid->SetCellSize({100, 80});
        grid->SetSpacing({10, 5});
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint);
        // A count of 0 marks the flexible cases, which have no count to set.
        if (c.count) grid->SetConstraintCount(c.count);
        grid->SetChildAlignment(c.align);
        auto kids = Children(panel, 5);
        Canvas::ForceUpdateCanvases();
        // Child 4 shows the wrap: with four columns it is the first of the second row.
        int probe[4] = {0, 1, 2, 4};
        for (int i = 0; i < 4; i++) {
            Vec2 p = FromTopLeft(kids[size_t(probe[i])]);
            EXPECT_NEAR(p.x, c.centres[size_t(i)].x, 0.01f)
                << "case corner " << int(c.corner) << " child " << probe[i];
            EXPECT_NEAR(p.y, c.centres[size_t(i)].y, 0.01f)
                << "case corner " << int(c.corner) << " child " << probe[i];
        }
        // The children were made 50 x 50, so this size can only come from the grid.
        EXPECT_EQ(kids[0]->transform().size(), (Vec2{100, 80}));
    }
}

TEST_F(LayoutGroupTest, GridSkipsInactiveAndIgnoredChildren) {
    GameObject* panel = Panel({500, 400});
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    auto kids = Children(panel, 3);
    kids[0]->SetActive(false);
    // This child stays active but takes no cell. With child 0 inactive as well, child 2 gets the
    // first cell, centred at (50, 50).
    kids[1]->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(FromTopLeft(kids[2]).x, 50, 0.01f);
    EXPECT_NEAR(FromTopLeft(kids[2]).y, 50, 0.01f);
}

TEST_F(LayoutGroupTest, VerticalGroupStacksAndExpandsControlledChildren) {
    GameObject* panel = Panel({300, 600});
    auto* v = panel->AddComponent<VerticalLayoutGroup>();
    v->SetPadding({10, 10, 10, 10});
    v->SetSpacing(20);
    auto kids = Children(panel, 3, {50, 100});
    // Not controlling sizes: children keep theirs and stack from the top.
    v->SetChildControlSize(false, false);
    v->SetChildForceExpand(false, false);
    Canvas::ForceUpdateCanvases();
    // Centres are 10 + 50 = 60, then 100 + 20 further for each child. Across, 10 + 25 = 35.
    EXPECT_NEAR(FromTopLeft(kids[0]).y, 60, 0.01f);
    EXPECT_NEAR(FromTopLeft(kids[1]).y, 180, 0.01f);
    EXPECT_NEAR(FromTopLeft(kids[2]).y, 300, 0.01f);
    EXPECT_NEAR(FromTopLeft(kids[0]).x, 35, 0.01f);
    // Controlling and expanding: the 560 inner height is shared, widths fill the 280 inner width.
    v->SetChildControlSize(true, true);
    v->SetChildForceExpand(true, true);
    // Only this child asks for a height. The 100 set by Children stops counting once the group
    // controls sizes, so the other two prefer 0.
    kids[1]->AddComponent<LayoutElement>()->SetPreferredHeight(200);
    Canvas::ForceUpdateCanvases();
    // Preferred 0, 200, 0 + spacing 40 + padding 20 = 260; the 340 left is shared by 3 flexible
    // children.
    EXPECT_NEAR(kids[0]->transform().size().y, 113.333f, 0.01f);
    // The 200 preferred height plus a third of the spare 340.
    EXPECT_NEAR(kids[1]->transform().size().y, 313.333f, 0.01f);
    EXPECT_NEAR(kids[0]->transform().size().x, 280, 0.01f);
    // The sum of everything above the third child plus half of its own 113.333 height.
    EXPECT_NEAR(FromTopLeft(kids[2]).y, 10 + 113.333f + 20 + 313.333f + 20 + 56.667f, 0.02f);
}

TEST_F(LayoutGroupTest, HorizontalGroupAlignsAndScalesChildren) {
    GameObject* panel = Panel({600, 200});
    auto* h = panel->AddComponent<HorizontalLayoutGroup>();
    h->SetChildControlSize(false, false);
    h->SetChildForceExpand(false, false);
    h->SetSpacing(10);
    h->SetChildAlignment(TextAnchor::MiddleRight);
    auto kids = Children(panel, 2, {100, 50});
    kids[1]->transform().SetLocalScale({2, 2});
    // Makes the group count the second child at its scaled width, 100 x 2 = 200, instead of 100.
    h->SetChildScale(true, true);
    Canvas::ForceUpdateCanvases();
    // 100 + 10 + 200 = 310 wide, pushed right: starts at 290.
    EXPECT_NEAR(FromTopLeft(kids[0]).x, 340, 0.01f);
    // The first child ends at 390 and the spacing at 400; half of the scaled width leads to the
    // centre.
    EXPECT_NEAR(FromTopLeft(kids[1]).x, 400 + 100, 0.01f);
    EXPECT_NEAR(FromTopLeft(kids[0]).y, 100, 0.01f);
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsWithItsGroupAndText) {
    GameObject* panel = Panel({400, 100});
    // With the pivot on the top edge, a change of height moves only the bottom edge.
    panel->transform().SetPivot({0.5f, 1});
    auto* v = panel->AddComponent<VerticalLayoutGroup>();
    v->SetChildControlSize(false, false);
    v->SetChildForceExpand(false, false);
    v->SetSpacing(10);
    auto* fit = panel->AddComponent<ContentSizeFitter>();
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Children(panel, 4, {100, 100});
    Canvas::ForceUpdateCanvases();
    // Four children of 100 and three gaps of 10. The width stays at 400 because only the vertical
    // fit is set.
    EXPECT_NEAR(panel->transform().size().y, 430, 0.01f);
    EXPECT_NEAR(panel->transform().size().x, 400, 0.01f);

    // A text with a fitter takes its wrapped height.
    GameObject* label = GameObject::Create("Label", panel->parent());
    // The starting height of 10 is less than one line, so a taller result must come from the
    // fitter.
    label->transform().SetSizeDelta({200, 10});
    auto* t = label->AddComponent<Text>();
    t->SetFontSize(40);
    t->SetText("one");
    label->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    Canvas::ForceUpdateCanvases();
    // One line is measured and used as the yardstick, so the test needs no exact line height from
    // the font.
    float oneLine = label->transform().size().y;
    EXPECT_GT(oneLine, 40);
    t->SetText("one two three four five six seven eight");
    Canvas::ForceUpdateCanvases();
    // More than 2.5 times one line means the longer text wrapped in the 200 width.
    EXPECT_GT(label->transform().size().y, oneLine * 2.5f);
}

}  // namespace
}  // namespace uitest
