#pragma once
// A sprite or colour item of the free battle's grids.
#include "editor/BtChange_Sprite_Part.h"

class SeamlessData;

class BtChange_Sprite_PartBattle : public BtChange_Sprite_Part {
  public:
    eng::Ref<SeamlessData> seamlessData;

    void Awake() override;
};
