/*
 * Turns the moment a countdown was stored into text and back, and charges the time between to the
 * timers. Format and Parse are pure text conversions, with Parse reading through the small Reader
 * cursor. Write and Consume work on the one stored stamp: both measure the seconds since it
 * through SecondsSinceStored and take them off the other timer with CountAgainst. Both then
 * replace or clear the stamp in the same transaction, so a stretch of time is counted once.
 */
#include "rewards/QuitStamp.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

#include "foundation/Data.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/WallClock.h"

namespace {

// Seconds from 0001-01-01 to the Unix epoch, in the DateTime calendar.
int64_t EpochTotalSeconds() {
    // Computed at the first call and kept, since the value is constant.
    static const int64_t e = eng::DateTime{1970, 1, 1}.TotalSeconds();
    return e;
}

// A small cursor over the stamp text.
struct Reader {
    std::string_view s;
    size_t i = 0;

    bool End() const { return i >= s.size(); }
    // The end of the text reads as '\0', so Take and the sign tests fail there without a bounds
    // check of their own.
    char Peek() const { return End() ? '\0' : s[i]; }
    void SkipBlanks() {
        while (!End() && std::isspace(static_cast<unsigned char>(s[i]))) i++;
    }
    bool Take(char c) {
        if (Peek() != c) return false;
        i++;
        return true;
    }
    // Compares without regard to case by raising the text only, so w itself must be given in
    // capitals. The cursor moves only on a full match, which lets callers try one word after
    // another.
    bool TakeWord(std::string_view w) {
        if (s.size() - i < w.size()) return false;
        for (size_t k = 0; k < w.size(); k++) {
            if (std::toupper(static_cast<unsigned char>(s[i + k])) != w[k]) return false;
        }
        i += w.size();
        return true;
    }
    // 1..maxDigits decimal digits.
    std::optional<int> Number(size_t maxDigits) {
        size_t n = 0;
        int value = 0;
        // Stops after maxDigits even if more digits follow. With maxDigits at 4 or less, as in the
        // calls here, value cannot overflow.
        while (n < maxDigits && !End() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            value = value * 10 + (s[i] - '0');
            i++;
            n++;
        }
        if (n == 0) return std::nullopt;
        return value;
    }
    size_t DigitsAhead() const {
        size_t n = 0;
        while (i + n < s.size() && std::isdigit(static_cast<unsigned char>(s[i + n]))) n++;
        return n;
    }
};

// "+hh", "+hhmm", "+hh:mm" (sign already read as 1 or -1).
std::optional<int> OffsetAfterSign(Reader& r, int sign) {
    const size_t digits = r.DigitsAhead();
    int hours = 0, minutes = 0;
    if (digits == 4) {
        // Four digits are cut two and two: "0530" gives 5 hours and 30 minutes. DigitsAhead has
        // already counted them, so both reads must succeed and can be dereferenced directly.
        hours = *r.Number(2);
        minutes = *r.Number(2);
    } else if (digits == 1 || digits == 2) {
        hours = *r.Number(2);
        if (r.Take(':')) {
            auto m = r.Number(2);
            if (!m) return std::nullopt;
            minutes = *m;
        }
    } else {
        return std::nullopt;
    }
    if (hours > 14 || minutes > 59) return std::nullopt;
    // The sign covers hours and minutes together: "-03:30" gives -(3 * 3600 + 30 * 60) = -12600.
    return sign * (hours * 3600 + minutes * 60);
}

}  // namespace

std::string QuitStamp::Format(double unixSeconds, int utcOffsetSeconds) {
    // Floor rather than a cast, so times before 1970 also round down: -0.5 becomes -1, not 0.
    const int64_t whole = int64_t(std::floor(unixSeconds));
    const eng::DateTime local =
        eng::DateTime::FromTotalSeconds(whole + utcOffsetSeconds + EpochTotalSeconds());
    // The sign is printed apart from the digits, so the divisions work on the magnitude. An offset
    // of -12600 gives 3 and 210 % 60 = 30, written " -03:30".
    const int abs = utcOffsetSeconds < 0 ? -utcOffsetSeconds : utcOffsetSeconds;
    char zone[16];
    std::snprintf(zone, sizeof zone, " %c%02d:%02d", utcOffsetSeconds < 0 ? '-' : '+', abs / 3600,
                  abs / 60 % 60);
    return local.ToString() + zone;
}

std::optional<int64_t> QuitStamp::Parse(std::string_view text, int localOffsetSeconds) {
    Reader r{text};
    r.SkipBlanks();
    eng::DateTime dt;
    // Date: yyyy-MM-dd or M/d/yyyy.
    if (r.DigitsAhead() == 4) {
        // Four digits in front can only be a year, as a month has at most two. The count also
        // guarantees that y holds a value when it is dereferenced below.
        auto y = r.Number(4);
        if (!r.Take('-')) return std::nullopt;
        auto mo = r.Number(2);
        if (!mo || !r.Take('-')) return std::nullopt;
        auto d = r.Number(2);
        if (!d) return std::nullopt;
        dt.year = *y, dt.month = *mo, dt.day = *d;
    } else {
        auto mo = r.Number(2);
        if (!mo || !r.Take('/')) return std::nullopt;
        auto d = r.Number(2);
        if (!d || !r.Take('/')) return std::nullopt;
        auto y = r.Number(4);
        if (!y) return std::nullopt;
        dt.year = *y, dt.month = *mo, dt.day = *d;
    }
    if (!r.Take('T')) {
        // A date with nothing after it fails here too, because Peek gives '\0', which is no blank.
        if (!std::isspace(static_cast<unsigned char>(r.Peek()))) return std::nullopt;
        r.SkipBlanks();
    }
    // Time: H:mm:ss with an optional fraction, then an optional AM/PM.
    auto h = r.Number(2);
    if (!h || !r.Take(':')) return std::nullopt;
    auto mi = r.Number(2);
    if (!mi || !r.Take(':')) return std::nullopt;
    auto se = r.Number(2);
    if (!se) return std::nullopt;
    if (r.Take('.') || r.Take(',')) {
        if (r.DigitsAhead() == 0) return std::nullopt;
        while (r.DigitsAhead() > 0) r.i++;
    }
    dt.hour = *h, dt.minute = *mi, dt.second = *se;
    r.SkipBlanks();
    if (r.TakeWord("AM") || r.TakeWord("PM")) {
        // The reader started at the beginning of text, so its index fits text as well. TakeWord
        // has just moved two past the word, which puts the A or P at i - 2.
        const bool pm = std::toupper(static_cast<unsigned char>(text[r.i - 2])) == 'P';
        if (dt.hour < 1 || dt.hour > 12) return std::nullopt;
        // 12 wraps to 0 before the afternoon is added: 12 AM is 0, 12 PM is 12 and 3 PM is 15.
        dt.hour = dt.hour % 12 + (pm ? 12 : 0);
        r.SkipBlanks();
    }
    // Zone.
    std::optional<int> offset;
    if (r.Take('Z') || r.Take('z')) {
        offset = 0;
    } else {
        // The word may stand alone or carry an offset: "UTC" gives 0, while "UTC+2" goes on to the
        // sign and gives 7200.
        if (r.TakeWord("UTC") || r.TakeWord("GMT")) offset = 0;
        if (r.Peek() == '+' || r.Peek() == '-') {
            const int sign = r.Peek() == '-' ? -1 : 1;
            r.i++;
            offset = OffsetAfterSign(r, sign);
            if (!offset) return std::nullopt;
        }
    }
    r.SkipBlanks();
    // Text left over makes the whole stamp unreadable instead of being ignored.
    if (!r.End()) return std::nullopt;

    // Number accepts any two digits, up to 99, so the ranges are tested here, before the calendar
    // arithmetic uses them.
    if (dt.year < 1 || dt.month < 1 || dt.month > 12 || dt.day < 1 || dt.day > 31 || dt.hour > 23 ||
        dt.minute > 59 || dt.second > 59)
        return std::nullopt;
    // No 30 February: the day must exist in that month.
    if (eng::DateTime::FromTotalSeconds(dt.TotalSeconds()).day != dt.day) return std::nullopt;
    // The fields are local time, so the offset is taken off to reach UTC: 12:00 at +02:00 is 10:00
    // UTC.
    return dt.TotalSeconds() - EpochTotalSeconds() - offset.value_or(localOffsetSeconds);
}

namespace {

// Whole seconds from the stored stamp to now; 0 when there is none, it cannot
// be read or it is not earlier than now.
int32_t SecondsSinceStored(const std::string& text) {
    if (text.empty()) return 0;
    const auto stamp = QuitStamp::Parse(text, eng::WallClock::UtcOffsetSeconds());
    if (!stamp) {
        eng::Log::Warning("quit stamp not readable, ignored: " + eng::SanitizeForLog(text));
        return 0;
    }
    const double elapsed = eng::WallClock::UnixNow() - double(*stamp);
    if (elapsed <= 0) return 0;
    const double whole = std::floor(elapsed);
    // Limited before the cast, since converting a double outside the int32_t range is undefined
    // behaviour.
    return whole >= double(std::numeric_limits<int32_t>::max())
               ? std::numeric_limits<int32_t>::max()
               : int32_t(whole);
}

// Brings the other timer's stored seconds up to now. A timer never stored, or
// stored damaged, is left alone.
void CountAgainst(std::string_view otherSeconds, int32_t elapsed) {
    if (otherSeconds.empty() || elapsed <= 0 || !eng::PlayerPrefs::HasKey(otherSeconds)) return;
    const auto left = Data::StoredInt(otherSeconds, 0);
    if (!left) return;
    // Stops at 0: with 200 seconds elapsed, 500 left becomes 300 and 100 left becomes 0.
    eng::PlayerPrefs::SetInt(otherSeconds, *left > elapsed ? *left - elapsed : 0);
}

}  // namespace

std::string QuitStamp::Write(std::string_view otherSeconds) {
    const std::string text = Format(eng::WallClock::UnixNow(), eng::WallClock::UtcOffsetSeconds());
    eng::PlayerPrefs::Transaction tx;
    // Must run before the new text is set, which would overwrite the old stamp and lose the other
    // timer's elapsed time.
    CountAgainst(otherSeconds, SecondsSinceStored(eng::PlayerPrefs::GetString(key, "")));
    eng::PlayerPrefs::SetString(key, text);
    tx.Commit();
    eng::Log::Info("Spin quit");
    eng::Log::Info("quit at: " + text);
    return text;
}

int32_t QuitStamp::Consume(std::string_view otherSeconds) {
    const std::string text = eng::PlayerPrefs::GetString(key, "");
    if (text.empty()) return 0;
    eng::PlayerPrefs::Transaction tx;
    // Cleared whether or not the text can be read, so the same seconds are not charged again at
    // the next opening. The copy in text is what gets measured.
    eng::PlayerPrefs::SetString(key, "");
    const int32_t seconds = SecondsSinceStored(text);
    CountAgainst(otherSeconds, seconds);
    tx.Commit();
    if (seconds > 0) eng::Log::Info("quit for " + std::to_string(seconds) + " seconds");
    return seconds;
}
