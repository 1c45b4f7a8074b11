#pragma once
// A template's preset look, without its backgrounds, drawn once per run into
// a sprite: the picture of a template where a screen shows one as a figure.
#include "platform/Resources.h"

class TemplatePortrait {
  public:
    static constexpr int kSize = 384;

    // Null when the template has no preset or the drawing failed.
    static eng::SpritePtr Get(int indexChar);
    static void ClearCache();
};
