#pragma once
// Root of a UI tree. Root canvases (and nested ones that override sorting)
// are drawn in order of sortingOrder, then in the order of the scene tree;
// inside a canvas, objects draw in sibling order.
#include "platform/Component.h"

namespace eng {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
  public:
    Canvas() { AddRole(kRoleCanvas); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    // Camera mode draws like the overlay; world space keeps its rect as set
    // (no scaler), so a canvas can be switched while it is captured.
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on);

    // No enabled canvas above it.
    bool isRootCanvas() const;
    // The root canvas's scale (the scaler's factor).
    float scaleFactor() const;
    Canvas* rootCanvas();

    // Applies scalers and layout groups now (positions are otherwise updated
    // before input is routed and before each frame is drawn).
    static void ForceUpdateCanvases();

    void Serialize(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    int sortingOrder_ = 0;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    bool overrideSorting_ = false;
};

}  // namespace eng
