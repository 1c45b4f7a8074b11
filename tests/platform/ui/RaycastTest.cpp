// Which object a tap hits: canvas sorting order, then sibling order; canvas
// groups that do not block raycasts; masks; non-targets.
#include "UiTestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

using namespace eng;

class RaycastTest : public UiTest {};

const Vec2 kMid{kW / 2.f, kH / 2.f};

TEST_F(RaycastTest, LaterSiblingsAndChildrenAreOnTop) {
    GameObject* canvas = MakeCanvas();
    GameObject* back = MakeImage(canvas, "Back", {0, 0}, {800, 800});
    GameObject* front = MakeImage(canvas, "Front", {0, 0}, {400, 400});
    EXPECT_EQ(EventSystem::Raycast(kMid), front);
    GameObject* child = MakeImage(back, "Child", {0, 0}, {200, 200});
    EXPECT_EQ(EventSystem::Raycast(kMid), front);  // a child of the back one stays behind the front
    front->SetAsFirstSibling();
    EXPECT_EQ(EventSystem::Raycast(kMid), child);
    // Outside the front images only the back one is there.
    EXPECT_EQ(EventSystem::Raycast(kMid + Vec2{80, 0}), back);
    EXPECT_EQ(EventSystem::Raycast({2, 2}), nullptr);
}

TEST_F(RaycastTest, HigherSortingOrderWinsWhateverTheSceneOrder) {
    GameObject* top = MakeCanvas("Top", 5);
    GameObject* low = MakeCanvas("Low", 0);
    GameObject* a = MakeImage(top, "A", {0, 0}, {300, 300});
    MakeImage(low, "B", {0, 0}, {300, 300});
    EXPECT_EQ(EventSystem::Raycast(kMid), a);
    low->GetComponent<Canvas>()->SetSortingOrder(6);
    EXPECT_EQ(EventSystem::Raycast(kMid)->name(), "B");
    // A nested canvas that overrides sorting goes above both.
    GameObject* nested = GameObject::Create("Nested", a);
    auto* nc = nested->AddComponent<Canvas>();
    nc->SetOverrideSorting(true);
    nc->SetSortingOrder(10);
    GameObject* n = MakeImage(nested, "N", {0, 0}, {100, 100});
    EXPECT_EQ(EventSystem::Raycast(kMid), n);
}

TEST_F(RaycastTest, GroupsNotBlockingRaycastsAndNonTargetsLetTapsThrough) {
    GameObject* canvas = MakeCanvas();
    GameObject* back = MakeImage(canvas, "Back", {0, 0}, {800, 800});
    GameObject* overlay = MakeImage(canvas, "Overlay", {0, 0}, {800, 800});
    MakeImage(overlay, "Inside", {0, 0}, {100, 100});
    auto* group = overlay->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(EventSystem::Raycast(kMid), back);
    group->SetBlocksRaycasts(true);
    EXPECT_EQ(EventSystem::Raycast(kMid)->name(), "Inside");
    // Alpha 0 hides but still blocks, as on the phone.
    group->SetAlpha(0);
    EXPECT_EQ(EventSystem::Raycast(kMid)->name(), "Inside");

    overlay->SetActive(false);
    GameObject* label = GameObject::Create("Label", canvas);
    label->transform().SetSizeDelta({800, 800});
    label->AddComponent<Text>()->SetRaycastTarget(false);
    EXPECT_EQ(EventSystem::Raycast(kMid), back);
    label->GetComponent<Text>()->SetRaycastTarget(true);
    EXPECT_EQ(EventSystem::Raycast(kMid), label);
    label->GetComponent<Text>()->SetEnabled(false);
    EXPECT_EQ(EventSystem::Raycast(kMid), back);
}

TEST_F(RaycastTest, MasksClipWhatTheirChildrenCatch) {
    GameObject* canvas = MakeCanvas();
    GameObject* view = MakeImage(canvas, "View", {0, 0}, {400, 400});
    view->AddComponent<RectMask2D>();
    GameObject* wide = MakeImage(view, "Wide", {0, 0}, {1000, 100});
    EXPECT_EQ(EventSystem::Raycast(kMid), wide);
    // 300 units right of centre: inside Wide, outside the 400-wide mask.
    EXPECT_EQ(EventSystem::Raycast(kMid + Vec2{75, 0}), nullptr);
    view->GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(EventSystem::Raycast(kMid + Vec2{75, 0}), wide);
    // Mask that hides its own graphic still clips and catches.
    auto* m = view->AddComponent<Mask>();
    m->SetShowMaskGraphic(false);
    EXPECT_EQ(EventSystem::Raycast(kMid + Vec2{75, 0}), nullptr);
    EXPECT_EQ(EventSystem::Raycast(kMid + Vec2{0, 40}), view);
}

TEST_F(RaycastTest, RotatedAndScaledRectsHitByTheirShape) {
    GameObject* canvas = MakeCanvas();
    GameObject* bar = MakeImage(canvas, "Bar", {0, 0}, {800, 80});
    EXPECT_EQ(EventSystem::Raycast(kMid + Vec2{0, 40}), nullptr);
    bar->transform().SetLocalRotation(90);
    EXPECT_EQ(EventSystem::Raycast(kMid + Vec2{0, 40}), bar);
    EXPECT_EQ(EventSystem::Raycast(kMid + Vec2{40, 0}), nullptr);
    bar->transform().SetLocalScale({-0.1f, 1});  // flipped and short: 80 units long
    EXPECT_EQ(EventSystem::Raycast(kMid + Vec2{0, 40}), nullptr);
    EXPECT_EQ(EventSystem::Raycast(kMid + Vec2{0, 8}), bar);
}

}  // namespace
}  // namespace uitest
