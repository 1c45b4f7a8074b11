#pragma once
// A sticker placed on the free battle's avatar: the editor's sticker, answering
// to the free battle's panel. A press records it and shows the flip button;
// a drag moves it with the finger. With notActive it ignores the pointer.
#include "editor/Sticker.h"
#include "platform/Layout.h"

class StickerB : public Sticker {
  public:
    bool notActive = false;  // content

    void Serialize(eng::Fields& f) override;

  protected:
    bool IgnoresPointer() const override { return notActive; }
    void ChooseForFlip(TypeItem type) override;
};
