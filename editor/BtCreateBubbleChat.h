#pragma once
// A button of the speech-bubble grid: each tap places one more bubble.
#include "editor/ItemButton.h"

class BtCreateBubbleChat : public ItemButton {
  public:
    void OnTap() override;
};
