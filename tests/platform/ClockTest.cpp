// The engine's clocks, the local wall clock and calendar maths, and work
// handed back to the main loop.
#include <gtest/gtest.h>

#include "platform/WallClock.h"
#include "tests/platform/CoreTestSupport.h"

namespace eng::coretest {
namespace {

// Pins the wall clock to a known instant in a UTC+7 zone, so that expected texts can be written
// out in full.
class ClockTest : public CoreTest {
  protected:
    // 2024-05-02 10:00:00 UTC.
    static constexpr double kNow = 1714644000.0;
    void SetUp() override {
        CoreTest::SetUp();
        WallClock::SetFixed(kNow, 7 * 3600);
        // Frames would otherwise move the wall clock on, and a test that steps would no longer
        // read the instant set above.
        WallClock::SetFollowFrames(false);
    }
    void TearDown() override {
        // The wall clock is static state shared between tests, so both settings go back before the
        // base fixture is torn down.
        WallClock::SetFollowFrames(true);
        WallClock::UseSystem();
        CoreTest::TearDown();
    }
};

DateTime D(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTime{y, mo, d, h, mi, s, ms};
}

TEST_F(ClockTest, GameUnscaledAndRealClocks) {
    // 60 frames of 1/60 s make one second on each clock while the time scale is 1.
    Step(60);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::time(), 1.0, 1e-5);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-5);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-5);

    Time::SetTimeScale(0);
    Step(60);
    EXPECT_NEAR(Time::time(), 1.0, 1e-5);  // halted
    EXPECT_EQ(Time::deltaTime(), 0.f);
    EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-5);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0, 1e-5);

    Time::SetTimeScale(0.5f);
    // Half speed: one real second adds 0.5 s of game time, from 1.0 to 1.5.
    Step(60);
    EXPECT_NEAR(Time::time(), 1.5, 1e-5);
    EXPECT_NEAR(Time::deltaTime(), 0.5f / 60, 1e-6);

    Time::SetTimeScale(-3);  // never runs backwards
    EXPECT_EQ(Time::timeScale(), 0.f);

    Time::AdvanceReal(10);  // a stand-in's time-out without frames
    // Three stepped seconds plus the ten jumped. Only the real clock takes the jump; unscaled time
    // moves with frames and stays at 3.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 13.0, 1e-5);
    EXPECT_NEAR(Time::unscaledTime(), 3.0, 1e-5);
}

TEST_F(ClockTest, FixedUpdatesSurviveALongSession) {
    // Game time far into a long session: the fixed clock still keeps up
    // with 0.02 s steps and the frame ends.
    struct Fixed : Behaviour {
        int n = 0;
        void FixedUpdate() override { n++; }
    };
    auto* f = Make("F")->AddComponent<Fixed>();
    Step();
    // Near 600000 neighbouring single-precision values lie 0.0625 apart, so adding 0.02 to a float
    // clock would leave it where it was. The test needs a clock that still moves at this size.
    Time::SetFixedTime(600000);
    while (Time::time() < 600000) Time::AdvanceFrame(1000);
    Step();  // catches up to the present in one go
    // Steps made while catching up must not count. One second then holds 1 / 0.02 = 50 steps, give
    // or take one at the frame edges.
    f->n = 0;
    Step(60);
    EXPECT_NEAR(f->n, 50, 1);
}

TEST_F(ClockTest, FixedWallClockFormatsAndAdvances) {
    EXPECT_EQ(WallClock::Now().Format("yyyyMMddHHmmss"), "20240502170000");
    EXPECT_EQ(WallClock::UtcNow().Format("yyyyMMddHHmmss"), "20240502100000");
    EXPECT_EQ(WallClock::UtcOffsetSeconds(), 7 * 3600);
    EXPECT_DOUBLE_EQ(WallClock::UnixNow(), kNow);

    // One day, one hour, one minute and one second, so a mistake in any unit's carry shows in its
    // own digits.
    WallClock::Advance(86400 + 3600 + 60 + 1);
    EXPECT_EQ(WallClock::Now().Format("yyyyMMddHHmmss"), "20240503180101");
    // The instant stays the same and only the local reading moves: 11:01:01 UTC less five hours is
    // 06:01:01.
    WallClock::SetUtcOffset(-5 * 3600);
    EXPECT_EQ(WallClock::Now().Format("yyyy-MM-dd HH:mm:ss"), "2024-05-03 06:01:01");

    // It stands still over frames unless it follows them.
    Step(120);
    EXPECT_EQ(WallClock::Now().Format("HHmmss"), "060101");
    WallClock::SetFollowFrames(true);
    // 150 frames are 2.5 s; the half second is cut off by the format, not rounded up.
    Step(150);
    EXPECT_EQ(WallClock::Now().Format("HHmmss"), "060103");
}

TEST_F(ClockTest, FormatSpecifiers) {
    // Single-digit parts tell padded specifiers from plain ones: MM gives 03 and M gives 3, while
    // fff pads 42 ms to 042.
    DateTime t = D(2024, 3, 9, 7, 5, 3, 42);
    EXPECT_EQ(t.Format("yyyyMMddHHmmss"), "20240309070503");
    EXPECT_EQ(t.Format("yy-M-d H:mm:ss.fff"), "24-3-9 7:05:03.042");
    EXPECT_EQ(t.Format("dd/MM/yyyy"), "09/03/2024");
    EXPECT_EQ(t.ToString(), "03/09/2024 07:05:03");
}

TEST_F(ClockTest, ToStringParseRoundTrip) {
    // The text form carries no milliseconds, so the samples have none; otherwise they could not
    // come back equal.
    for (DateTime t : {D(2024, 2, 29, 23, 59, 59), D(1, 1, 1), D(2026, 12, 31, 0, 0, 1),
                       D(1999, 7, 4, 12, 30, 0)}) {
        auto back = DateTime::Parse(t.ToString());
        ASSERT_TRUE(back) << t.ToString();
        EXPECT_EQ(*back, t);
    }
    // Covers days the month lacks, 29 February in a common year, hour 24, trailing text and a
    // missing time. Parse must refuse these, not roll them over into the next day or month.
    for (const char* bad : {"", "garbage", "13/01/2024 00:00:00", "01/32/2024 00:00:00",
                            "02/30/2024 00:00:00", "02/29/2023 00:00:00", "04/31/2024 10:00:00",
                            "01/01/2024 24:00:00", "01/01/2024 00:00:00 extra", "01/01/2024"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST_F(ClockTest, TotalSecondsAcrossCalendarBoundaries) {
    struct Case {
        DateTime a, b;
        int64_t seconds;
    };
    const int64_t day = 86400;
    const Case cases[] = {
        {D(2024, 2, 28, 23, 59, 59), D(2024, 2, 29), 1},  // into a leap day
        {D(2024, 2, 29), D(2024, 3, 1), day},             // out of it
        {D(2023, 2, 28), D(2023, 3, 1), day},             // no leap day
        {D(1900, 2, 28), D(1900, 3, 1), day},             // century, not leap
        {D(2000, 2, 28), D(2000, 3, 1), 2 * day},         // 400th year, leap
        {D(2023, 12, 31, 23, 59, 59), D(2024, 1, 1), 1},  // new year
        {D(2023, 1, 1), D(2024, 1, 1), 365 * day},
        {D(2024, 1, 1), D(2025, 1, 1), 366 * day},
        {D(2024, 4, 30, 12), D(2024, 5, 1, 12), day},  // 30-day month
        {D(2024, 1, 31), D(2024, 2, 1), day},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.b.TotalSeconds() - c.a.TotalSeconds(), c.seconds) << c.a.ToString();
        // The way back from seconds must give the same calendar date, which tests the inverse on
        // the same boundaries.
        EXPECT_EQ(DateTime::FromTotalSeconds(c.b.TotalSeconds()), c.b);
        EXPECT_LT(c.a, c.b);
    }
    // 719162 days lie between 1 January of year 1 and 1970, and 719162 * 86400 gives this number.
    EXPECT_EQ(D(1970, 1, 1).TotalSeconds(), 62135596800LL);  // the Unix epoch
    EXPECT_EQ(D(1, 1, 1).TotalSeconds(), 0);
    EXPECT_EQ(D(2024, 3, 1).AddSeconds(-1), D(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(D(2024, 12, 31, 23, 59, 59).AddSeconds(1.25), D(2025, 1, 1, 0, 0, 0, 250));
    // A negative fraction has to borrow a whole second: midnight less 0.5 s is 23:59:59.500 of the
    // year before.
    EXPECT_EQ(D(2024, 1, 1).AddSeconds(-0.5), D(2023, 12, 31, 23, 59, 59, 500));
    EXPECT_EQ(D(2024, 5, 2, 17, 45).Date(), D(2024, 5, 2));
}

TEST_F(ClockTest, DayOfWeekOfKnownDates) {
    struct Case {
        DateTime d;
        int dow;  // 0 Sunday
    };
    // Day 0, 1 January of year 1, is a Monday. For 1970, 719162 days leave 3 over after whole
    // weeks, and Monday plus 3 is Thursday, 4.
    for (const Case& c : {Case{D(1, 1, 1), 1}, Case{D(1970, 1, 1), 4}, Case{D(2000, 1, 1), 6},
                          Case{D(2024, 2, 29), 4}, Case{D(2024, 5, 2), 4}, Case{D(2026, 3, 1), 0},
                          Case{D(2026, 3, 2), 1}, Case{D(2023, 12, 31), 0}}) {
        EXPECT_EQ(c.d.DayOfWeek(), c.dow) << c.d.ToString();
    }
}

TEST_F(ClockTest, MainThreadPostRunsOnTheNextFrame) {
    struct Poster : Behaviour {
        bool ran = false;
        bool ranInside = false;
        void Update() override {
            if (Time::frameCount() != 1) return;
            MainThread::Post([this] { ran = true; });
            // Read straight after posting, this shows that Post queues the job instead of calling
            // it on the spot.
            ranInside = ran;
        }
    };
    auto* p = Make("P")->AddComponent<Poster>();
    Step();
    EXPECT_FALSE(p->ranInside);
    EXPECT_FALSE(p->ran);
    Step();
    EXPECT_TRUE(p->ran);

    // Posted from outside a frame: the next frame; posted while pumping: the one after.
    std::vector<int64_t> frames;
    MainThread::Post([&] {
        frames.push_back(Time::frameCount());
        MainThread::Post([&] { frames.push_back(Time::frameCount()); });
    });
    auto id = MainThread::Post([&] { frames.push_back(-1); });
    EXPECT_TRUE(MainThread::Pending(id));
    EXPECT_TRUE(MainThread::Cancel(id));
    EXPECT_FALSE(MainThread::Pending(id));
    EXPECT_TRUE(frames.empty());
    Step(3);
    // Two frames have passed by now, so the outer job runs in frame 3 and the one it posts in
    // frame 4. The cancelled job would have added -1.
    EXPECT_EQ(frames, (std::vector<int64_t>{3, 4}));

    MainThread::PostAfterFrames(5, [&] { frames.push_back(Time::frameCount()); });
    Step(5);
    // Posted at frame count 5, so five frames on is 10.
    EXPECT_EQ(frames.back(), 10);

    MainThread::Post([] { throw std::runtime_error("job failed"); });
    Step();
    EXPECT_TRUE(Logged("job failed"));
}

TEST_F(ClockTest, PostAfterRealUsesTheSimulatedRealClock) {
    int64_t ranAt = -1;
    Time::SetTimeScale(0);  // game time stands still; real time does not
    MainThread::PostAfterReal(0.5, [&] { ranAt = Time::frameCount(); });
    // 0.5 s is 30 frames of 1/60 s: nothing may run at 29.
    Step(29);
    EXPECT_EQ(ranAt, -1);
    Step(1);
    EXPECT_EQ(ranAt, 30);

    // A five second time-out is 300 frames.
    ranAt = -1;
    int64_t start = Time::frameCount();
    MainThread::PostAfterReal(5, [&] { ranAt = Time::frameCount(); });
    Step(299);
    EXPECT_EQ(ranAt, -1);
    Step(1);
    EXPECT_EQ(ranAt, start + 300);

    // Jumping the real clock: due at the next frame, not inside the jump.
    ranAt = -1;
    MainThread::PostAfterReal(60, [&] { ranAt = Time::frameCount(); });
    // The jump makes the job due but must not call it, so a caller that moves the clock is not
    // re-entered by posted work.
    Time::AdvanceReal(60);
    EXPECT_EQ(ranAt, -1);
    Step();
    EXPECT_EQ(ranAt, Time::frameCount());
}

}  // namespace
}  // namespace eng::coretest
