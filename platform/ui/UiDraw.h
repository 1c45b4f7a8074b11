#pragma once
// The walk of the UI tree that turns canvases into draw calls: canvases by
// sorting order, then scene order; inside a canvas, objects in sibling
// order, with canvas-group alpha, mask clipping, rotation, scale and flips.
// It is the renderer's frame source (set when the program starts).
namespace eng {

class GameObject;
class Painter;

class UiDraw {
  public:
    // All canvases, with the painter's view.
    static void DrawCanvases(Painter& p);
    // One subtree (nested canvases inline, cached layers through their
    // capture image), for captures.
    static void DrawSubtree(Painter& p, GameObject* root);
};

}  // namespace eng
