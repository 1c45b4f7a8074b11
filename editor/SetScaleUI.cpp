/*
 * Applies one of three fixed arrangements to the grid on its own object, scaling the view's title
 * and the cells along with it. Awake must run first to find the grid; without a grid, only the
 * title and cell scales change.
 */
#include "editor/SetScaleUI.h"

#include "platform/Layout.h"
#include "platform/ui/GridLayoutGroup.h"

ENG_REGISTER_COMPONENT(SetScaleUI);

namespace {

void ScaleTitle(const eng::Ref<eng::GameObject>& title) {
    if (title) title->transform().SetLocalScale({SetScaleUI::kTitleScale, SetScaleUI::kTitleScale});
}

}  // namespace

void SetScaleUI::Serialize(eng::Fields& f) {
    f("focusPopup", focusPopup);
    f("titleCreate", titleCreate);
    f("titleAcchive", titleAcchive);
    f("titleShop", titleShop);
    f("t", t);
}

void SetScaleUI::Awake() {
    gridLayoutGroup = GetComponent<eng::GridLayoutGroup>();
}

void SetScaleUI::ScaleChildren(float scale) const {
    // Reaches only the children present at the time of the call, so cells added later keep their
    // own scale until an arrangement is applied again.
    for (const auto& child : gameObject()->children())
        child->transform().SetLocalScale({scale, scale});
}

void SetScaleUI::SetScaleViewArchive() {
    // The default t of 0.5625 is not below 0.56, so the title keeps its size; a t of 0.5 would
    // shrink it to 0.75.
    if (t < kNarrowRatio) ScaleTitle(titleAcchive);
    if (eng::GridLayoutGroup* grid = gridLayoutGroup.get()) {
        // Starts from the current padding so that top and bottom keep their values.
        eng::RectOffset p = grid->padding();
        p.left = 95;
        p.right = 95;
        grid->SetPadding(p);
        grid->SetSpacing({-70, -50});
    }
    ScaleChildren(0.85f);
}

void SetScaleUI::SetScaleViewCreate() {
    ScaleTitle(titleCreate);
    if (eng::GridLayoutGroup* grid = gridLayoutGroup.get()) grid->SetSpacing({-70, -60});
    ScaleChildren(0.85f);
}

void SetScaleUI::SetScaleViewShop() {
    ScaleTitle(titleShop);
    if (eng::GridLayoutGroup* grid = gridLayoutGroup.get()) {
        eng::RectOffset p = grid->padding();
        p.top = -30;
        grid->SetPadding(p);
        grid->SetSpacing({-70, -110});
    }
    ScaleChildren(0.77f);
}
