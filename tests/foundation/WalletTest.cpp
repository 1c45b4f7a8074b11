/*
 * Exercises Wallet grants and charges against a real preference store, for coins and hearts, from
 * four sides: arithmetic limits, damaged rows, change notices and a label in a scene. A test seeds
 * a balance through PlayerPrefs under its stored key, or writes the database row directly, then
 * acts through Wallet and compares the return value, the balance and the notices. The listener
 * must be registered before the changes it is meant to record.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/CountCoin.h"
#include "foundation/Data.h"
#include "foundation/Wallet.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "tests/support/TestBase.h"

using eng::PlayerPrefs;

namespace {

class WalletTest : public testsupport::TestBase {
  protected:
    // Stores a raw row, as an older build or a damaged file may have left it.
    void StoreRaw(const std::string& sql) {
        // The store is closed before sqlite3 opens the same file, and opened again afterwards so
        // that later reads start from the row just written.
        PlayerPrefs::Close();
        sqlite3* db = nullptr;
        // A failed ASSERT_ leaves this helper but not the test that called it, which is marked
        // failed and runs on.
        ASSERT_EQ(sqlite3_open((DataDir() + "/prefs.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        ASSERT_TRUE(PlayerPrefs::Open(DataDir() + "/prefs.db"));
    }

    std::vector<std::pair<Currency, int32_t>> notices_;
    // Notices pile up in arrival order, so a test can compare the whole vector, and clears it
    // between phases.
    void Listen() {
        Wallet::BalanceChanged.Add([this](Currency c, int32_t v) { notices_.push_back({c, v}); });
    }
};

// The amount is 64 bits wide and the balance 32, so a case can ask for more than a balance can
// hold. For a refused move, `after` equals `start`.
struct MoveCase {
    const char* name;
    int32_t start;
    bool grant;  // else charge
    int64_t amount;
    bool ok;
    int32_t after;
};

TEST_F(WalletTest, GrantsAndChargesStayInsideTheStoredType) {
    // INT32_MAX - 5 plus 10 would pass the limit by 5 and must stop at INT32_MAX. 3 plus INT64_MAX
    // overflows even 64 bits, so a plain sum followed by a clamp would not pass.
    const MoveCase cases[] = {
        {"grant", 10, true, 25, true, 35},
        {"grant zero", 10, true, 0, true, 10},
        {"grant at the limit clamps", INT32_MAX, true, 100, true, INT32_MAX},
        {"grant that would pass the limit clamps", INT32_MAX - 5, true, 10, true, INT32_MAX},
        {"grant of the widest amount clamps", 3, true, INT64_MAX, true, INT32_MAX},
        {"grant onto the lowest balance", INT32_MIN, true, INT64_MAX, true, INT32_MAX},
        {"negative grant is refused", 10, true, -1, false, 10},
        {"lowest grant is refused", 10, true, INT64_MIN, false, 10},
        {"charge", 100, false, 40, true, 60},
        {"charge everything", 100, false, 100, true, 0},
        {"charge more than held is refused", 99, false, 100, false, 99},
        {"charge the widest price is refused", INT32_MAX, false, INT64_MAX, false, INT32_MAX},
        {"negative charge is refused", 10, false, -5, false, 10},
        {"charge on a negative balance is refused", -5, false, 1, false, -5},
        {"charge the limit", INT32_MAX, false, INT32_MAX, true, 0},
    };
    for (Currency currency : {Currency::Coin, Currency::Heart}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (currency == Currency::Coin ? " (coins)" : " (hearts)"));
            // Writing the start value anew keeps the cases independent of each other. The key must
            // be spelled exactly as stored.
            PlayerPrefs::SetInt(currency == Currency::Coin ? "countCoint" : "countHeart", c.start);
            const bool ok =
                c.grant ? Wallet::Grant(currency, c.amount) : Wallet::Charge(currency, c.amount);
            EXPECT_EQ(ok, c.ok);
            EXPECT_EQ(Wallet::Balance(currency), c.after);
        }
    }
    EXPECT_EQ(Data::CountCoin(), 0) << "the last case charged every coin";
    // Clamping and refusing are ordinary outcomes: neither may log an error.
    EXPECT_TRUE(Errors().empty());
}

// 4294967303 is 2^32 + 7, so cutting it to 32 bits would give a believable 7, and the negative one
// -7. Expecting 0 proves that the range is checked.
TEST_F(WalletTest, ADamagedBalanceIsReadAsZeroAndNeverWrittenOver) {
    const struct {
        const char* name;
        const char* row;
    } cases[] = {
        {"text", "('countCoint', 2, 0, '500')"},
        {"too wide", "('countCoint', 0, 4294967303, NULL)"},
        {"too low", "('countCoint', 0, -4294967303, NULL)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the row is stored, so the single error counted below belongs to this case
        // alone.
        Data::ResetForTests();
        ClearLog();
        StoreRaw(std::string("INSERT OR REPLACE INTO prefs(key, kind, ival, tval) VALUES") + c.row);
        EXPECT_TRUE(Wallet::IsDamaged(Currency::Coin));
        EXPECT_EQ(Wallet::Balance(Currency::Coin), 0);
        EXPECT_EQ(Data::CountCoin(), 0);
        EXPECT_FALSE(Wallet::Grant(Currency::Coin, 100));
        // A price of 0 would fit a real balance of 0, so this refusal can only come from the
        // damage.
        EXPECT_FALSE(Wallet::Charge(Currency::Coin, 0));
        EXPECT_FALSE(Wallet::CanAfford(Currency::Coin, 0));
        EXPECT_EQ(Errors().size(), 1u) << "logged once however often it is read";
        // The stored value is still the damaged one.
        int32_t value = 0;
        EXPECT_NE(PlayerPrefs::ReadInt("countCoint", value), PlayerPrefs::IntState::kOk);
        EXPECT_FALSE(Wallet::IsDamaged(Currency::Heart));
    }
}

TEST_F(WalletTest, TheNoticeComesOncePerKeptChange) {
    Listen();
    // Setting the preference directly raises no notice: the list below starts at 15, not at 10.
    PlayerPrefs::SetInt("countCoint", 10);
    EXPECT_TRUE(Wallet::Grant(Currency::Coin, 5));
    EXPECT_FALSE(Wallet::Charge(Currency::Coin, 50));
    EXPECT_TRUE(Wallet::Grant(Currency::Heart, 3));
    using N = std::vector<std::pair<Currency, int32_t>>;
    EXPECT_EQ(notices_, (N{{Currency::Coin, 15}, {Currency::Heart, 3}}));

    notices_.clear();
    {
        // Leaving this scope without Commit rolls the charge back.
        PlayerPrefs::Transaction tx;
        EXPECT_TRUE(Wallet::Charge(Currency::Coin, 15));
        EXPECT_EQ(Wallet::Balance(Currency::Coin), 0)
            << "a second charge in the scope sees the first";
        EXPECT_FALSE(Wallet::Charge(Currency::Coin, 1));
        EXPECT_TRUE(notices_.empty()) << "nothing is told before the commit";
    }
    EXPECT_TRUE(notices_.empty()) << "nothing is told for a rolled-back charge";
    EXPECT_EQ(Wallet::Balance(Currency::Coin), 15);
    {
        // Starts again from the restored 15 coins and 3 hearts, so the commit must tell 0 and 4,
        // in the order of the moves.
        PlayerPrefs::Transaction tx;
        Wallet::Charge(Currency::Coin, 15);
        Wallet::Grant(Currency::Heart, 1);
        EXPECT_TRUE(tx.Commit());
    }
    EXPECT_EQ(notices_, (N{{Currency::Coin, 0}, {Currency::Heart, 4}}));
}

TEST_F(WalletTest, TheCoinLabelFollowsTheBalanceWhileEnabled) {
    PlayerPrefs::SetInt("countCoint", 7);
    auto* g = eng::GameObject::Create("Coins");
    g->AddComponent<eng::Text>();
    auto* label = g->AddComponent<CountCoin>();
    // The test never sets textCoin: the label has to find the Text on its own object.
    ASSERT_TRUE(label->textCoin);
    EXPECT_EQ(label->textCoin->text(), "7");
    Wallet::Grant(Currency::Coin, 5);
    EXPECT_EQ(label->textCoin->text(), "12");
    Wallet::Grant(Currency::Heart, 5);
    EXPECT_EQ(label->textCoin->text(), "12");
    g->SetActive(false);
    // An inactive label keeps its old text while the balance drops to 0, and catches up when it is
    // switched on again.
    Wallet::Charge(Currency::Coin, 12);
    EXPECT_EQ(label->textCoin->text(), "12");
    g->SetActive(true);
    EXPECT_EQ(label->textCoin->text(), "0");
    eng::DestroyImmediate(g);
    Wallet::Grant(Currency::Coin, 1);  // no listener left behind
}

}  // namespace
