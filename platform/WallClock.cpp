/*
 * Converts between calendar dates, seconds counted from 0001-01-01 and Unix time, and serves a
 * clock that either reads the system or holds a set time. DateTime arithmetic goes through
 * TotalSeconds and back through FromTotalSeconds, so carries over days, months and leap years need
 * no code of their own. WallClock keeps its mode in the static g; Now adds the UTC offset to
 * UnixNow, and FromUnix splits the sum into a date. SetFixed, SetUtcOffset and Advance leave the
 * clock fixed until UseSystem is called.
 */
#include "platform/WallClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace eng {
namespace {
struct State {
    bool fixed = false;
    bool follow = true;
    double unix = 0;
    int offset = 0;
} g;

// Days from 0001-01-01 to y-m-d, proleptic Gregorian.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so the leap day comes last and one formula gives the month
    // starts: March at day 0, April at (153 + 2) / 5 = 31.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306 - 365;  // shift so 0001-01-01 is day 0 (approx below)
}
int64_t Day0() {
    // DaysFromCivil gives -365 here; subtracting it elsewhere makes 0001-01-01 day 0.
    static const int64_t d0 = DaysFromCivil(1, 1, 1);
    return d0;
}
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 306 + 365;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing: the era's last day, 146096, becomes 146096 - 100 +
    // 4 - 1 = 145999 and so falls in year 399, not 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t yy = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yy + (m <= 2));
}
// Unix epoch as seconds since 0001-01-01.
int64_t EpochOffset() {
    static const int64_t e = (DaysFromCivil(1970, 1, 1) - Day0()) * 86400;
    return e;
}
int SystemOffset() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return int(local.tm_gmtoff);
}
}  // namespace

int64_t DateTime::DayNumber() const { return DaysFromCivil(year, month, day) - Day0(); }
int64_t DateTime::TotalSeconds() const {
    return DayNumber() * 86400 + hour * 3600 + minute * 60 + second;
}
DateTime DateTime::FromTotalSeconds(int64_t s, int ms) {
    DateTime dt;
    int64_t days = s / 86400, rem = s % 86400;
    // The remainder of a negative number is negative in C++: -1 s leaves rem at -1, which becomes
    // second 86399 of the day before.
    if (rem < 0) {
        rem += 86400;
        days--;
    }
    CivilFromDays(days + Day0(), dt.year, dt.month, dt.day);
    dt.hour = int(rem / 3600);
    dt.minute = int(rem / 60 % 60);
    dt.second = int(rem % 60);
    dt.millisecond = ms;
    return dt;
}
DateTime DateTime::AddSeconds(double seconds) const {
    double total = double(TotalSeconds()) + millisecond / 1000.0 + seconds;
    int64_t whole = int64_t(total >= 0 ? total : total - 1);
    if (double(whole) > total) whole--;
    int ms = int((total - double(whole)) * 1000.0 + 0.5);
    // Rounding can reach 1000, as for a fraction of 0.9996, and then carries into the next second.
    if (ms >= 1000) {
        ms -= 1000;
        whole++;
    }
    return FromTotalSeconds(whole, ms);
}
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return int((DayNumber() + 1) % 7);
}

std::string DateTime::Format(std::string_view p) const {
    std::string out;
    char buf[16];
    for (size_t i = 0; i < p.size();) {
        auto run = [&](char c) {
            size_t n = 0;
            while (i + n < p.size() && p[i + n] == c) n++;
            return n;
        };
        char c = p[i];
        size_t n = run(c);
        int value = -1, width = int(n);
        switch (c) {
            // Four or more y print the full year; a shorter run prints two digits, 24 for 2024.
            case 'y': value = year; width = n >= 4 ? 4 : 2; if (n < 4) value %= 100; break;
            case 'M': value = month; break;
            case 'd': value = day; break;
            case 'H': value = hour; break;
            case 'm': value = minute; break;
            case 's': value = second; break;
            case 'f': value = millisecond; width = 3; break;
            default: break;
        }
        // Still -1 means the character is no specifier; it is copied and only that one character
        // is consumed.
        if (value < 0) {
            out.push_back(c);
            i++;
            continue;
        }
        std::snprintf(buf, sizeof buf, "%0*d", width > 4 ? 4 : width, value);
        out += buf;
        i += n;
    }
    return out;
}
std::string DateTime::ToString() const { return Format("MM/dd/yyyy HH:mm:ss"); }
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateTime dt;
    char extra = 0;
    std::string s(text);
    int n = std::sscanf(s.c_str(), "%d/%d/%d %d:%d:%d%c", &dt.month, &dt.day, &dt.year, &dt.hour,
                        &dt.minute, &dt.second, &extra);
    // The final %c catches trailing text: "01/02/2024 03:04:05x" makes 7 conversions and is
    // refused.
    if (n != 6) return std::nullopt;
    if (dt.month < 1 || dt.month > 12 || dt.day < 1 || dt.day > 31 || dt.hour < 0 || dt.hour > 23 ||
        dt.minute < 0 || dt.minute > 59 || dt.second < 0 || dt.second > 59 || dt.year < 1)
        return std::nullopt;
    // No 30 February: the day must exist in that month.
    if (DateTime::FromTotalSeconds(dt.TotalSeconds()).day != dt.day) return std::nullopt;
    return dt;
}

double WallClock::UnixNow() {
    if (g.fixed) return g.unix;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
int WallClock::UtcOffsetSeconds() { return g.fixed ? g.offset : SystemOffset(); }
static DateTime FromUnix(double unix, int offset) {
    double local = unix + offset;
    int64_t whole = int64_t(local);
    // The cast cuts toward zero, so a negative fraction needs one less: -0.25 becomes second -1
    // with 750 ms.
    if (double(whole) > local) whole--;
    int ms = int((local - double(whole)) * 1000.0);
    return DateTime::FromTotalSeconds(whole + EpochOffset(), ms);
}
DateTime WallClock::Now() { return FromUnix(UnixNow(), UtcOffsetSeconds()); }
DateTime WallClock::UtcNow() { return FromUnix(UnixNow(), 0); }
void WallClock::SetFixed(double unix, int offset) {
    g.fixed = true;
    g.unix = unix;
    g.offset = offset;
}
void WallClock::SetUtcOffset(int offset) {
    // Setting an offset on a running system clock also freezes it at the present moment.
    if (!g.fixed) SetFixed(UnixNow(), offset);
    g.offset = offset;
}
void WallClock::Advance(double seconds) {
    if (!g.fixed) SetFixed(UnixNow(), SystemOffset());
    g.unix += seconds;
}
void WallClock::SetFollowFrames(bool follow) { g.follow = follow; }
void WallClock::OnFrame(float dt) {
    if (g.fixed && g.follow) g.unix += dt;
}
void WallClock::UseSystem() { g.fixed = false; }
bool WallClock::IsFixed() { return g.fixed; }

}  // namespace eng
