#pragma once
// The battle story's item grid of one slot: the editor's grid, built from the
// story's item layouts, under the panel it serves (UIBS).
#include "editor/ViewPart.h"

class ViewPartBattleStory : public ViewPart {
  public:
    BehaviourLink<IPartPanel>& uiBattle = panelUI;
    // The slot counted as edited in this level.
    bool& editComplete = completeEdit;
};
