#pragma once
// Which sprites are decoded ahead of need (on the engine's workers), so no
// frame on the player's road waits for a PNG: the screens' own art and every
// template's preset look while the loading bar fills, and a template's items
// while the editor's scene loads.
#include <functional>

namespace SpritePreload {

void AtStart();
void Template(int indexChar);

// Pictures that later layers draw from those sprites once they are in (the
// hub's template figures), drawn while the loading bar stands full rather
// than on the tap that first shows them.
void AddPicture(std::function<void()> draw);
void DrawPictures();

}  // namespace SpritePreload
