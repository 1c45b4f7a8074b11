#pragma once
// The free battle's item grid of one slot: the editor's grid, built from the
// battle's item layouts, under the panel it serves (UiBattle).
#include "editor/ViewPart.h"

class SeamlessData;

class ViewPartBattle : public ViewPart {
  public:
    BehaviourLink<IPartPanel>& uiBattle = panelUI;
    eng::Ref<SeamlessData> seamlessData;
    // The tab was edited in this visit.
    bool& editComplete = completeEdit;

    void Awake() override;
};
