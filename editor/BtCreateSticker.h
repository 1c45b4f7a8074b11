#pragma once
// A button of the sticker grid: each tap places one more sticker.
#include "editor/ItemButton.h"

class BtCreateSticker : public ItemButton {
  public:
    void OnTap() override;
};
