#pragma once
// A confirm panel of the avatar shop: the videos watched and needed, the
// coin price, and a button for each way to pay.
#include "platform/Component.h"
#include "platform/Object.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class PopupConfirmInShop : public eng::Behaviour {
  public:
    eng::Ref<eng::Text> textCountVideo, textCoin;     // content
    eng::Ref<eng::Button> btVideo, btCoin, btClose;  // content

    void Serialize(eng::Fields& f) override;

    void SetUiBt(int limitVideo, int countWatched, int priceCoin);
};
