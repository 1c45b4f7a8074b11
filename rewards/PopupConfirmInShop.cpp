/*
 * Fills in the two price labels of the confirm panel; the buttons are only bound from the layout
 * here, and their handlers are not attached.
 */
#include "rewards/PopupConfirmInShop.h"

#include <string>

#include "platform/Layout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/BtWatchVideoInShop.h"

ENG_REGISTER_COMPONENT(PopupConfirmInShop);

void PopupConfirmInShop::Serialize(eng::Fields& f) {
    f("textCountVideo", textCountVideo);
    f("textCoin", textCoin);
    f("btVideo", btVideo);
    f("btCoin", btCoin);
    f("btClose", btClose);
}

void PopupConfirmInShop::SetUiBt(int limitVideo, int countWatched, int priceCoin) {
    if (textCoin) textCoin->SetText(std::to_string(priceCoin));
    // The counter text takes the watched count first and the limit second, the reverse of this
    // method's own parameter order.
    if (textCountVideo)
        textCountVideo->SetText(BtWatchVideoInShop::CounterText(countWatched, limitVideo));
}
