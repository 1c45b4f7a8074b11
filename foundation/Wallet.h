#pragma once
// The one place coins and hearts move. Balances are the stored int32 values
// ("countCoint", "countHeart"); arithmetic is done wide and clamped, so no
// balance wraps. A balance stored damaged (another kind, out of range) is
// never written over: grants and charges on it are refused.
//
// Works inside a PlayerPrefs::Transaction like any other write: a reward and
// its cost commit together, and BalanceChanged fires only once the change is
// committed (never for a rolled-back one).
#include <cstdint>

#include "platform/Event.h"

enum class Currency { Coin, Heart };

class Wallet {
  public:
    // The stored balance; 0 when missing or damaged.
    static int32_t Balance(Currency currency);
    static bool IsDamaged(Currency currency);
    // Whether price (>= 0) can be charged now.
    static bool CanAfford(Currency currency, int64_t price);

    // Adds amount (>= 0), clamped at the type's largest value. False, and
    // nothing written, when amount is negative, the balance is damaged or the
    // write failed.
    static bool Grant(Currency currency, int64_t amount);
    // Takes price (>= 0) when the balance holds it. False, and nothing
    // written, when it does not, the balance is damaged or the write failed.
    static bool Charge(Currency currency, int64_t price);

    // (currency, new balance), after the change is committed. Counters
    // subscribe in OnEnable and remove themselves in OnDisable.
    static eng::Event<Currency, int32_t> BalanceChanged;
};
