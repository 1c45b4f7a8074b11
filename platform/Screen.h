#pragma once
// The screen the game draws on, in pixels with y up (origin bottom-left).
// Headless it is a memory surface of the configured size; in a window it is
// the letterboxed portrait area of the window.
#include "platform/Math.h"

namespace eng {

class Screen {
  public:
    static int width();
    static int height();
    // Changing the size clears a safe area that no longer fits.
    static void SetSize(int width, int height);
    // The part of the screen not covered by notches and system bars (y up).
    // Defaults to the whole screen.
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    static void ResetSafeArea();
    // The size a process starts with (540 x 960), no safe area.
    static void Reset();
};

}  // namespace eng
