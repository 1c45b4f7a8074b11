/*
 * Awake sets the match once: 1536 x 2048 gives 0.75 and fits by height, 1080 x 1920 gives 0.5625
 * and fits by width.
 */
#include "foundation/CanvasMatch.h"

#include "platform/Layout.h"
#include "platform/Screen.h"

ENG_REGISTER_COMPONENT(CanvasMatch);

bool CanvasMatch::IsIpad() {
    const int h = eng::Screen::height();
    return h > 0 && float(eng::Screen::width()) / float(h) > kWideRatio;
}

void CanvasMatch::Awake() {
    canvasScaler = GetComponent<eng::CanvasScaler>();
    if (canvasScaler) canvasScaler->SetMatchWidthOrHeight(IsIpad() ? 1.f : 0.f);
}
