#pragma once
// A part tab of the free battle's panel.
#include "editor/BtSelectPart.h"

class BtSelectPartBattle : public BtSelectPart {
  public:
    BehaviourLink<IPartPanel>& uiBattle = panelUI_;
};
