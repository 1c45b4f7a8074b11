#pragma once
// How the renderer, the raycaster and the layout pass walk the UI: which
// canvases exist and in what order they draw, and what canvas groups and
// masks pass down to an object.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace eng {

class Canvas;

struct UiState {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    std::optional<Rect> clip;  // world-space rect children are clipped to
};

struct CanvasEntry {
    Canvas* canvas = nullptr;
    GameObject* object = nullptr;
    int sortingOrder = 0;
    size_t order = 0;   // position in the scene walk, for equal sorting orders
    UiState inherited;  // from groups above a nested canvas
};

class UiTree {
  public:
    // Root canvases and nested canvases that override sorting, in draw order
    // (the last one is on top).
    static std::vector<CanvasEntry> Canvases();
    // Folds the object's canvas group into the state.
    static void ApplyGroup(const GameObject* g, UiState& st);
    // The world-space clip rect a mask on the object sets for its children.
    static std::optional<Rect> MaskRect(const GameObject* g);
    static std::optional<Rect> Intersect(const std::optional<Rect>& a,
                                         const std::optional<Rect>& b);
    // World-space bounding box of an object's rect.
    static Rect WorldBounds(const GameObject* g);
    // A nested canvas that draws on its own (not part of its parent canvas).
    static bool StartsOwnCanvas(const GameObject* g);
    // The state above an object (groups and masks of its ancestors).
    static UiState StateAbove(const GameObject* g);
};

}  // namespace eng
