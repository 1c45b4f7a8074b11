#pragma once
// Arranges one of the hub's grids: its spacing and padding, the scale of its
// cells (the grid's direct children) and of the view's title.
#include "platform/Component.h"
#include "platform/Object.h"

namespace eng {
class GridLayoutGroup;
}

enum class OptionSelect : int { viewCreate = 0, viewArchive = 1, viewShop = 2 };

class SetScaleUI : public eng::Behaviour {
  public:
    static constexpr float kTitleScale = 0.75f;
    // Screens narrower than this (width over height) shrink the archive title.
    static constexpr float kNarrowRatio = 0.56f;

    OptionSelect focusPopup = OptionSelect::viewArchive;  // content
    eng::Ref<eng::GridLayoutGroup> gridLayoutGroup;
    eng::Ref<eng::GameObject> titleCreate, titleAcchive, titleShop;
    float t = 0.5625f;  // content

    void Serialize(eng::Fields& f) override;
    void Awake() override;

    void SetScaleViewArchive();
    void SetScaleViewCreate();
    void SetScaleViewShop();

  private:
    void ScaleChildren(float scale) const;
};
