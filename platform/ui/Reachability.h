#pragma once
// Whether a finger can reach a control: a tap at the centre of its rect must
// land on the control itself (the topmost raycast target there, or the
// nearest click handler above that target, is the control), not on a banner,
// a popup or a neighbour drawn over it. Controls inside scroll views are first
// scrolled as far as their scroll views go towards them, so an item that the
// content does not reach counts as unreachable. Screen tests and the scenario
// runner's `reachable` command use it; scroll views stay where the check
// left them.
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace eng {

struct Unreachable {
    std::string path;  // the control
    std::string hit;   // what a tap at its centre reaches ("" when nothing)
    std::string why;
};

class Reachability {
  public:
    // The control, scrolled into view; false with the reason when a tap at
    // its centre does not reach it.
    static bool Check(GameObject* control, Unreachable* problem = nullptr);
    // Every active, interactable control under root (root included) that
    // handles clicks: buttons, toggles, input fields. Controls under a
    // canvas group that lets taps through or switches them off are skipped.
    static std::vector<GameObject*> Controls(GameObject* root);
    // Check over Controls(root); the problems, in tree order.
    static std::vector<Unreachable> CheckAll(GameObject* root);

  private:
    static void ScrollIntoView(GameObject* control);
};

}  // namespace eng
