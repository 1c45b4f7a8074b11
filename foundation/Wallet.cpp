/*
 * Keeps balances within int32 by calculating in int64, and tells a damaged balance from a missing
 * one. Reads go through Stored, where an empty optional means damaged; Grant and Charge check it,
 * compute the new value and pass it to Store, which writes it and queues the notice.
 */
#include "foundation/Wallet.h"

#include <limits>
#include <optional>

#include "foundation/Data.h"
#include "foundation/DataKeynames.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

eng::Event<Currency, int32_t> Wallet::BalanceChanged;

namespace {

constexpr int64_t kMax = std::numeric_limits<int32_t>::max();

const char* Key(Currency currency) {
    return currency == Currency::Coin ? DataKeynames::countCoint : DataKeynames::countHeart;
}

std::optional<int32_t> Stored(Currency currency) {
    return Data::StoredInt(Key(currency), 0);
}

bool Store(Currency currency, int64_t value) {
    // The cast cannot lose digits: Grant passes at most kMax, and Charge a value from 0 up to the
    // old balance.
    const int32_t stored = int32_t(value);
    if (!eng::PlayerPrefs::SetInt(Key(currency), stored)) return false;
    eng::PlayerPrefs::AfterCommit([currency, stored] { Wallet::BalanceChanged(currency, stored); });
    return true;
}

}  // namespace

int32_t Wallet::Balance(Currency currency) {
    return Stored(currency).value_or(0);
}

bool Wallet::IsDamaged(Currency currency) {
    return !Stored(currency).has_value();
}

bool Wallet::CanAfford(Currency currency, int64_t price) {
    auto balance = Stored(currency);
    return balance && price >= 0 && *balance >= price;
}

bool Wallet::Grant(Currency currency, int64_t amount) {
    auto balance = Stored(currency);
    if (!balance || amount < 0) return false;
    // Clamp without computing a sum that could pass int64 either.
    const int64_t room = kMax - *balance;
    // With 2147483600 stored the room is 47, so granting 100 stores 2147483647, while granting 40
    // stores 2147483640.
    return Store(currency, amount >= room ? kMax : *balance + amount);
}

bool Wallet::Charge(Currency currency, int64_t price) {
    auto balance = Stored(currency);
    if (!balance || price < 0 || *balance < price) return false;
    return Store(currency, *balance - price);
}
