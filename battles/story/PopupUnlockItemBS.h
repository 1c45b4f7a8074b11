#pragma once
// The battle story's coin popup for one locked item: the editor's unlock
// popup serving the level's dress-up panel (`uIBS`). No control of a level
// opens it (a locked item always goes to the rewarded video); the layout
// "UI/BattleStory/PopupUnlockItemBS" is there for a level that wants it.
#include "battles/story/UIBS.h"
#include "editor/PopupUnlockItem.h"
#include "platform/Object.h"

class PopupUnlockItemBS : public PopupUnlockItem {
  public:
    eng::Ref<UIBS> uIBS;  // the level's panel; UIBS::instance when not set

    void Serialize(eng::Fields& f) override;
    void Awake() override;
};
