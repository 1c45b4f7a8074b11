#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/PlayerPrefs.h"
#include "platform/WallClock.h"
#include "rewards/QuitStamp.h"
#include "tests/support/TestBase.h"

using eng::PlayerPrefs;
using eng::WallClock;

namespace {

// 03/02/2026 09:00:00 UTC.
constexpr double kNow = 1772442000.0;

// The stamp's own log lines are compared whole: the base's set-up lines are
// dropped.
class QuitStampTest : public testsupport::TestBase {
  protected:
    void SetUp() override {
        TestBase::SetUp();
        WallClock::SetFixed(kNow, 3600);
        ClearLog();
    }
    // The fallback "?" tells a missing key from a cleared one, which reads as an empty text.
    std::string Stored() const { return PlayerPrefs::GetString(QuitStamp::key, "?"); }
};

TEST_F(QuitStampTest, WritesLocalTimeWithOffsetInWholeSeconds) {
    WallClock::SetFixed(kNow + 0.75, 3600);
    EXPECT_EQ(QuitStamp::Write(), "03/02/2026 10:00:00 +01:00");
    EXPECT_EQ(Stored(), "03/02/2026 10:00:00 +01:00");
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Spin quit", "quit at: 03/02/2026 10:00:00 +01:00"}));

    // The offset is -19800 seconds, so 09:00 UTC becomes 03:30 local time.
    EXPECT_EQ(QuitStamp::Format(kNow, -(5 * 3600 + 30 * 60)), "03/02/2026 03:30:00 -05:30");
    // Fractions round down, not to the nearest second: a quarter second before nine is still
    // 08:59:59.
    EXPECT_EQ(QuitStamp::Format(kNow - 0.25, 0), "03/02/2026 08:59:59 +00:00");
}

TEST_F(QuitStampTest, ConsumeCountsWholeSecondsAndClears) {
    QuitStamp::Write();
    WallClock::Advance(600.9);
    ClearLog();
    EXPECT_EQ(QuitStamp::Consume(), 600);
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"quit for 600 seconds"}));
    // Consumed: a second reader finds nothing.
    EXPECT_EQ(QuitStamp::Consume(), 0);
}

TEST_F(QuitStampTest, OffsetKeepsElapsedTimeAcrossATimeZoneChange) {
    QuitStamp::Write();
    // The local clock now reads 01:02 and the stamp says 10:00, yet both offsets lead back to UTC
    // and leave 120 seconds.
    WallClock::SetFixed(kNow + 120, -8 * 3600);
    EXPECT_EQ(QuitStamp::Consume(), 120);
}

TEST_F(QuitStampTest, OlderLocalFormIsReadAtTheCurrentOffset) {
    // Without an offset the text is taken as local time at +01:00, so 09:50 is 08:50 UTC, ten
    // minutes before now.
    PlayerPrefs::SetString(QuitStamp::key, "03/02/2026 09:50:00");
    EXPECT_EQ(QuitStamp::Consume(), 600);
    EXPECT_EQ(Stored(), "");
}

TEST_F(QuitStampTest, StampNotEarlierThanNowElapsesNothingAndIsCleared) {
    // The first stamp equals now and the second lies two hours ahead; neither may give a negative
    // absence.
    for (const char* text : {"03/02/2026 10:00:00 +01:00", "03/02/2026 12:00:00 +01:00"}) {
        PlayerPrefs::SetString(QuitStamp::key, text);
        EXPECT_EQ(QuitStamp::Consume(), 0) << text;
        EXPECT_EQ(Stored(), "") << text;
    }
}

TEST_F(QuitStampTest, UnreadableStampCountsAsAbsentAndIsCleared) {
    // Several of these have the right shape but an impossible value, such as month 13, February
    // 30, hour 24 or 13 PM, so matching the pattern alone is not enough.
    for (const char* text : {"garbage", "{}", "02.03.2026 10:00:00", "13/02/2026 10:00:00",
                             "02/30/2026 10:00:00", "03/02/2026 24:00:00", "03/02/2026 10:00:00 +15:00",
                             "03/02/2026 10:00:00 +01:00 x", "03/02/2026 13:00:00 PM"}) {
        PlayerPrefs::SetString(QuitStamp::key, text);
        ClearLog();
        EXPECT_EQ(QuitStamp::Consume(), 0) << text;
        EXPECT_EQ(Stored(), "") << text;
        ASSERT_EQ(LogLines().size(), 1u) << text;
        EXPECT_NE(LogLines()[0].find("not readable"), std::string::npos) << text;
    }
}

TEST_F(QuitStampTest, AbsentStampElapsesNothingAndWritesNothing) {
    EXPECT_EQ(QuitStamp::Consume(), 0);
    // Clearing must not create the key when there was no stamp to clear.
    EXPECT_FALSE(PlayerPrefs::HasKey(QuitStamp::key));
}

TEST_F(QuitStampTest, ParseIsLenient) {
    const int64_t at = int64_t(kNow);  // 09:00:00 UTC
    struct Case {
        const char* text;
        std::optional<int64_t> unix;
    };
    // At +01:00, 12:30 AM is 23:30 UTC of the day before, 9.5 hours or 34200 seconds before the
    // reference, and 1 PM is 12:00 UTC, three hours after it.
    const Case cases[] = {
        {"03/02/2026 10:00:00 +01:00", at},
        {"  03/02/2026 10:00:00 +01:00\r\n", at},
        {"3/2/2026 10:00:00 +0100", at},
        {"03/02/2026 10:00:00 +01", at},
        {"03/02/2026 09:00:00 Z", at},
        {"03/02/2026 09:00:00 UTC", at},
        {"03/02/2026 04:00:00 UTC-05:00", at},
        {"2026-03-02T09:00:00Z", at},
        {"2026-03-02 10:00:00.750 +01:00", at},
        {"3/2/2026 10:00:00 AM", at},           // older local form at +01:00
        {"3/2/2026 12:30:00 AM", at - 34200},
        {"3/2/2026 1:00:00 PM", at + 3 * 3600},
        {"03/02/2026 10:00:00", at},
        {"", std::nullopt},
        {"03/02/2026", std::nullopt},
        {"03/02/2026 10:00 +01:00", std::nullopt},
        {"03/02/2026 10:00:00 +1:00:00", std::nullopt},
    };
    for (const Case& c : cases) {
        // The 3600 passed here applies just to texts that carry no offset of their own.
        EXPECT_EQ(QuitStamp::Parse(c.text, 3600), c.unix) << c.text;
    }
}


// The deal closes, the box is visited two hours later, then the deal opens:
// the deal's countdown has lost exactly the time since it closed, and the
// box's the time since its own closing, whichever screen read the stamp.
TEST_F(QuitStampTest, EitherTimerKeepsItsTimeAcrossAVisitToTheOther) {
    using Q = QuitStamp;
    PlayerPrefs::SetInt(Q::kDealSeconds, 10000);
    Q::Write(Q::kBoxSeconds);  // the store is left
    WallClock::Advance(7200);
    // The box opens: it takes its elapsed time, the deal's is brought up to now.
    EXPECT_EQ(Q::Consume(Q::kDealSeconds), 7200);
    EXPECT_EQ(PlayerPrefs::GetInt(Q::kDealSeconds), 2800);
    PlayerPrefs::SetInt(Q::kBoxSeconds, 500);
    Q::Write(Q::kDealSeconds);  // stored at once when it opens
    WallClock::Advance(2);
    Q::Write(Q::kDealSeconds);  // and again when it closes
    EXPECT_EQ(PlayerPrefs::GetInt(Q::kDealSeconds), 2798);
    WallClock::Advance(98);
    // The store opens 7300 s after it was left.
    const int32_t elapsed = Q::Consume(Q::kBoxSeconds);
    EXPECT_EQ(PlayerPrefs::GetInt(Q::kDealSeconds) - elapsed, 10000 - 7300);
    EXPECT_EQ(PlayerPrefs::GetInt(Q::kBoxSeconds), 500 - 98);

    // A timer that runs out stops at 0; one never stored, or stored damaged,
    // is left as it is; a clock set back takes nothing.
    Q::Write(Q::kBoxSeconds);
    WallClock::Advance(100000);
    Q::Consume(Q::kDealSeconds);
    EXPECT_EQ(PlayerPrefs::GetInt(Q::kDealSeconds), 0);
    PlayerPrefs::DeleteKey(Q::kDealSeconds);
    PlayerPrefs::SetString(Q::kBoxSeconds, "oops");
    Q::Write();
    WallClock::Advance(60);
    Q::Consume(Q::kDealSeconds);
    Q::Write(Q::kDealSeconds);
    WallClock::Advance(60);
    Q::Consume(Q::kBoxSeconds);
    EXPECT_FALSE(PlayerPrefs::HasKey(Q::kDealSeconds));
    EXPECT_EQ(PlayerPrefs::GetString(Q::kBoxSeconds), "oops");
    PlayerPrefs::SetInt(Q::kBoxSeconds, 300);
    Q::Write(Q::kDealSeconds);
    WallClock::Advance(-3600);
    EXPECT_EQ(Q::Consume(Q::kBoxSeconds), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(Q::kBoxSeconds), 300);
}

}  // namespace
