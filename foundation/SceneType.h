#pragma once
// The game's scenes by build index.
enum class SceneType { Start = 0, GamePlay = 1, BattleStory = 2 };
