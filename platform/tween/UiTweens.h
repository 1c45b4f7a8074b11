#pragma once
// Tweens of the UI components: Tweens::Fade(graphic, alpha, seconds) for an
// image or a text (its colour's alpha), Tweens::Fade(group, ...) for a canvas
// group, Tweens::ColorTo(graphic, ...) for a tint. The overloads in Tweens.h
// match these components by shape; this header pins that they do.
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace eng {

static_assert(TintedComponent<Graphic>, "Graphic must offer color() / SetColor(Color)");
static_assert(AlphaComponent<CanvasGroup>, "CanvasGroup must offer alpha() / SetAlpha(float)");

}  // namespace eng
