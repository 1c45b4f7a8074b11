#pragma once

namespace app {

// Registers the game's scenes and loads the first one.
void StartGame();

}  // namespace app
