#pragma once
// Local wall clock with a UTC offset. Injectable: tests and the scenario runner
// fix it and jump it; a window run reads the machine's clock.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A local calendar date and time (what a phone's DateTime.Now gives).
struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;

    // Seconds since 0001-01-01 00:00:00 of the same (local) calendar, exact.
    int64_t TotalSeconds() const;
    static DateTime FromTotalSeconds(int64_t seconds, int millisecond = 0);
    DateTime AddSeconds(double seconds) const;
    DateTime Date() const { return DateTime{year, month, day}; }
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    // Days since 0001-01-01 (proleptic Gregorian).
    int64_t DayNumber() const;

    // Formats with the usual specifiers: yyyy MM dd HH mm ss fff; other
    // characters are copied.
    std::string Format(std::string_view pattern) const;
    // "MM/dd/yyyy HH:mm:ss" (invariant round trip used for stored stamps).
    std::string ToString() const;
    static std::optional<DateTime> Parse(std::string_view text);

    bool operator==(const DateTime&) const = default;
    auto operator<=>(const DateTime& o) const { return TotalSeconds() <=> o.TotalSeconds(); }
};

class WallClock {
public:
    // Current local date and time.
    static DateTime Now();
    static DateTime UtcNow();
    static int UtcOffsetSeconds();
    // Unix time in seconds (with fraction).
    static double UnixNow();

    // Freezes the clock at this Unix time (it still advances with frames when
    // SetFollowFrames is on).
    static void SetFixed(double unixSeconds, int utcOffsetSeconds = 0);
    static void SetUtcOffset(int utcOffsetSeconds);
    static void Advance(double seconds);
    static void SetFollowFrames(bool follow);
    static void OnFrame(float unscaledDt);
    static void UseSystem();
    static bool IsFixed();
};

}  // namespace eng
