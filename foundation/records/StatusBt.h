/*
 * Plain value record with ten fields that compare together through the defaulted equality. Visit
 * passes each one to a caller-supplied visitor together with a text key.
 */
#pragma once
// State of one avatar-shop offer: what is bought, videos watched and needed,
// coin prices.
#include <cstdint>

struct StatusBt {
    bool buyItem = false;
    bool buyTryOut = false;
    bool buySave = false;
    int32_t limitVideoBuyItem = 0;
    int32_t countVideoBuyItem = 0;
    int32_t limitVideoBuyTryOrSave = 0;
    int32_t countVideoBuyTryOut = 0;
    int32_t countVideoBuySave = 0;
    int32_t coinBuyItem = 0;
    int32_t coinTryOrSave = 0;

    // A default record has nothing bought and zero limits and prices; real offer values come
    // through the long constructor below.
    StatusBt() = default;
    // Arguments go by position, three flags and then seven integers, so two swapped numbers still
    // compile. Keep calls in field order.
    StatusBt(bool buyItem, bool buyTryOut, bool buySave, int32_t limitVideoBuyItem,
             int32_t countVideoBuyItem, int32_t limitVideoBuyTryOrSave, int32_t countVideoBuyTryOut,
             int32_t countVideoBuySave, int32_t coinBuyItem, int32_t coinTryOrSave)
        : buyItem(buyItem),
          buyTryOut(buyTryOut),
          buySave(buySave),
          limitVideoBuyItem(limitVideoBuyItem),
          countVideoBuyItem(countVideoBuyItem),
          limitVideoBuyTryOrSave(limitVideoBuyTryOrSave),
          countVideoBuyTryOut(countVideoBuyTryOut),
          countVideoBuySave(countVideoBuySave),
          coinBuyItem(coinBuyItem),
          coinTryOrSave(coinTryOrSave) {}

    // Fields are passed as non-const lvalues, so a visitor can write them as well as read them.
    // The keys are separate strings and do not follow a field rename.
    template <class V>
    void Visit(V& v) {
        v("buyItem", buyItem);
        v("buyTryOut", buyTryOut);
        v("buySave", buySave);
        v("limitVideoBuyItem", limitVideoBuyItem);
        v("countVideoBuyItem", countVideoBuyItem);
        v("limitVideoBuyTryOrSave", limitVideoBuyTryOrSave);
        v("countVideoBuyTryOut", countVideoBuyTryOut);
        v("countVideoBuySave", countVideoBuySave);
        v("coinBuyItem", coinBuyItem);
        v("coinTryOrSave", coinTryOrSave);
    }

    bool operator==(const StatusBt&) const = default;
};
