// Clicks and drags through the real event system: pointer injection, then
// frames of the main loop.
#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"

namespace uitest {
namespace {

using namespace eng;

// Records the events it gets.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  public:
    std::vector<std::string> log;
    // Sum of all drag deltas, which should equal the whole pointer movement.
    Vec2 dragged{};
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        // Runs of drag events collapse into one entry, so the expected logs do not depend on how
        // many frames a drag takes.
        if (log.empty() || log.back() != "drag") log.push_back("drag");
        dragged += e.delta;
    }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};

using Log = std::vector<std::string>;

class EventSystemTest : public UiTest {};

TEST_F(EventSystemTest, TapClicksTheButtonOnce) {
    GameObject* canvas = MakeCanvas();
    GameObject* b = MakeImage(canvas, "Button", {0, 0}, {300, 200});
    auto* button = b->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { clicks++; });
    // Dereferencing needs a value: the centre is empty for an object that is hidden, off screen or
    // outside a canvas. These tests place their targets where it exists.
    Vec2 at = *ScreenCenterOf(b);
    Input::InjectPointer(at, true);
    Input::InjectPointer(at, false);  // both before one frame: still two frames of input
    Step();
    // The first frame handles only the press. Handling both events in one frame would lose the
    // pressed state that the next check looks for.
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button->isPointerDown());
    Step();
    EXPECT_EQ(clicks, 1);
    // Idle frames must not repeat the click.
    Step(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ReleaseElsewhereOrDisabledButtonDoesNotClick) {
    GameObject* canvas = MakeCanvas();
    GameObject* b = MakeImage(canvas, "Button", {0, 0}, {300, 200});
    auto* button = b->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { clicks++; });
    Vec2 at = *ScreenCenterOf(b);
    Input::InjectPointer(at, true);
    Step();
    // The canvas scale is 0.25, so the button covers 75 by 50 pixels around the screen centre
    // (135, 240); the point (2, 2) is well outside it.
    Input::InjectPointer({2, 2}, false);
    Step();
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(false);
    Tap(at);
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    auto* group = canvas->AddComponent<CanvasGroup>();
    // The group sits on the canvas, above the button, and blocks it although the button's own flag
    // is on.
    group->SetInteractable(false);
    Tap(at);
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Tap(at);
    // A single click in total shows that the blocked taps were dropped, not queued until the
    // button worked again.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressedTintAndBackToNormal) {
    GameObject* canvas = MakeCanvas();
    GameObject* b = MakeImage(canvas, "Button", {0, 0}, {300, 200});
    auto* button = b->AddComponent<Button>();
    auto* image = b->GetComponent<Image>();
    Vec2 at = *ScreenCenterOf(b);
    Input::InjectPointer(at, true);
    Step();
    EXPECT_EQ(image->transitionTint(), button->pressedColor());
    Input::InjectPointer(at, false);
    Step();
    EXPECT_EQ(image->transitionTint(), button->normalColor());
    button->SetInteractable(false);
    // No frame runs in between: the button's own switch updates the tint at once, unlike a change
    // in a group above, which may take until the next frame.
    EXPECT_EQ(image->transitionTint(), button->disabledColor());
}

// The tint follows every change of the groups above by the next frame: a
// group switched, the button moved under another group, the group disabled.
// Frames without such a change leave a tint set from elsewhere alone.
TEST_F(EventSystemTest, DisabledTintFollowsTheGroupsAbove) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeImage(canvas, "Panel", {0, 0}, {600, 600});
    GameObject* other = MakeImage(canvas, "Other", {0, 0}, {600, 600});
    GameObject* b = MakeImage(panel, "Button", {0, 0}, {300, 200});
    auto* button = b->AddComponent<Button>();
    auto* image = b->GetComponent<Image>();
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* otherGroup = other->AddComponent<CanvasGroup>();
    // Switched off from the start, so that moving the button under it later is the only change in
    // that case.
    otherGroup->SetInteractable(false);
    Step();
    EXPECT_EQ(image->transitionTint(), button->normalColor());

    struct Case {
        const char* what;
        std::function<void()> change;
        bool interactable;
    };
    // The cases run in order on the same objects, and each starts from the state the previous one
    // left. Reordering them changes what they test.
    const Case cases[] = {
        {"group switched off", [&] { group->SetInteractable(false); }, false},
        {"group switched on", [&] { group->SetInteractable(true); }, true},
        {"moved under a switched-off group", [&] { b->SetParent(other); }, false},
        {"that group disabled", [&] { otherGroup->SetEnabled(false); }, true},
        {"that group enabled again", [&] { otherGroup->SetEnabled(true); }, false},
        {"group ignores the ones above", [&] {
             b->SetParent(panel);
             // Set before the canvas gets its switched-off group, so the button stays
             // interactable: the panel's own group is on and the search stops there.
             group->SetIgnoreParentGroups(true);
             canvas->AddComponent<CanvasGroup>()->SetInteractable(false);
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        Step();
        EXPECT_EQ(button->IsInteractable(), c.interactable);
        EXPECT_EQ(image->transitionTint(),
                  c.interactable ? button->normalColor() : button->disabledColor());
    }
    // Goes around the button's own states. Two frames without any group change must leave this
    // colour in place.
    image->SetTransitionTint({1, 0, 0, 1});
    Step(2);
    EXPECT_EQ(image->transitionTint(), (Color{1, 0, 0, 1}));
}

TEST_F(EventSystemTest, HandlersAreFoundOnTheNearestAncestor) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeImage(canvas, "Panel", {0, 0}, {600, 600});
    auto* rec = panel->AddComponent<Recorder>();
    GameObject* icon = MakeImage(panel, "Icon", {0, 0}, {100, 100});
    Tap(*ScreenCenterOf(icon));
    // The icon has no handler of its own, so the events go up to the panel.
    EXPECT_EQ(rec->log, (Log{"down", "up", "click"}));
    // A handler on the icon itself takes the events instead.
    auto* own = icon->AddComponent<Recorder>();
    Tap(*ScreenCenterOf(icon));
    EXPECT_EQ(own->log, (Log{"down", "up", "click"}));
    // Still three entries: the nearest handler takes the event alone and it does not travel on to
    // the panel.
    EXPECT_EQ(rec->log.size(), 3u);
    // A disabled handler is skipped.
    own->SetEnabled(false);
    Tap(*ScreenCenterOf(icon));
    EXPECT_EQ(rec->log.size(), 6u);
}

TEST_F(EventSystemTest, SmallMovesStayATapLargeOnesDrag) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeImage(canvas, "Panel", {0, 0}, {1000, 1000});
    auto* rec = panel->AddComponent<Recorder>();
    Vec2 at = *ScreenCenterOf(panel);
    // 6 pixels in three steps of 2 stay under the threshold in total, so the release still counts
    // as a click.
    Drag(at, at + Vec2{6, 0}, 3);  // under the 10 px threshold
    EXPECT_EQ(rec->log, (Log{"down", "up", "click"}));
    rec->log.clear();
    Drag(at, at + Vec2{60, -30}, 6);
    // The object handles both, so it keeps the press and still gets the click (as on the phone).
    EXPECT_EQ(rec->log, (Log{"down", "begin", "drag", "up", "click", "end"}));
    // The deltas add up to the full movement, including the part made before the threshold was
    // crossed.
    EXPECT_NEAR(rec->dragged.x, 60, 0.01f);
    EXPECT_NEAR(rec->dragged.y, -30, 0.01f);
}

TEST_F(EventSystemTest, DragTakesThePressFromAButtonInsideADragArea) {
    GameObject* canvas = MakeCanvas();
    GameObject* area = MakeImage(canvas, "Area", {0, 0}, {1000, 1000});
    auto* rec = area->AddComponent<Recorder>();
    GameObject* b = MakeImage(area, "Button", {0, 0}, {300, 300});
    auto* button = b->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { clicks++; });
    Vec2 at = *ScreenCenterOf(b);
    // 40 pixels up passes the drag threshold. The button does not handle drags, so the area above
    // it takes over and the button loses its press without a click.
    Drag(at, at + Vec2{0, 40}, 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPointerDown());
    // No "down" or "up" here: the press went to the button, and the area joins only when the drag
    // begins.
    EXPECT_EQ(rec->log, (Log{"begin", "drag", "end"}));
    // A later tap must work normally, so the cancelled press may not leave the button stuck.
    Tap(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, EventTriggerWiresEventsWithoutSubclassing) {
    GameObject* canvas = MakeCanvas();
    GameObject* g = MakeImage(canvas, "Item", {0, 0}, {400, 400});
    auto* t = g->AddComponent<EventTrigger>();
    Log log;
    t->pointerDown.Add([&](PointerEventData& e) {
        // The press position keeps the point where the pointer went down; the x of the screen
        // centre is 135.
        log.push_back("down@" + std::to_string(int(e.pressPosition.x)));
    });
    t->beginDrag.Add([&](PointerEventData&) { log.push_back("begin"); });
    t->endDrag.Add(
        [&](PointerEventData& e) { log.push_back("end@" + std::to_string(int(e.position.x))); });
    t->pointerClick.Add([&](PointerEventData&) { log.push_back("click"); });
    Vec2 at = *ScreenCenterOf(g);
    // The item is 100 pixels wide on screen, so 30 pixels to the side is still over it. It handles
    // both clicks and drags, so the click comes as well, before the end of the drag.
    Drag(at, at + Vec2{30, 0}, 3);
    EXPECT_EQ(log, (Log{"down@135", "begin", "click", "end@165"}));
    log.clear();
    Drag(at, at + Vec2{0, -300}, 3);  // released off the object: no click
    EXPECT_EQ(log, (Log{"down@135", "begin", "end@135"}));
}

TEST_F(EventSystemTest, DestroyingThePressedObjectMidPressIsSafe) {
    GameObject* canvas = MakeCanvas();
    GameObject* b = MakeImage(canvas, "Button", {0, 0}, {300, 200});
    auto* button = b->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { clicks++; });
    Vec2 at = *ScreenCenterOf(b);
    Input::InjectPointer(at, true);
    Step();
    // The destruction takes effect during the next frame, while the event system still has the
    // button as its pressed object.
    Destroy(b);
    Step();
    // Moving past the drag threshold and releasing makes the event system go through its drag and
    // click handling with the pressed object gone.
    Input::InjectPointerMove(at + Vec2{40, 0});
    Input::InjectPointer(at + Vec2{40, 0}, false);
    Step(2);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace uitest
