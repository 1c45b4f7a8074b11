#pragma once
// A speech bubble placed on the free battle's avatar: the editor's bubble,
// answering to the free battle's panel. A press records it, shows the flip
// button and opens its text field ("DelayActive", 0.2 s) unless it turned
// into a drag. With notActive it ignores the pointer.
#include "editor/BubbleChat.h"
#include "platform/Layout.h"

class BubbleChatB : public BubbleChat {
  public:
    bool notActive = false;  // content

    BubbleChatB() : BubbleChat("DelayActive") {}

    void Serialize(eng::Fields& f) override;

  protected:
    bool IgnoresPointer() const override { return notActive; }
    void ChooseForFlip(TypeItem type) override;
};
