#pragma once
// A slot tab of the battle story's panel.
#include "editor/BtSelectPart.h"

class BtSelectPartBattleStory : public BtSelectPart {
  public:
    BehaviourLink<IPartPanel>& uiBattle = panelUI_;
};
