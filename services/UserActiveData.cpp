/*
 * Converts the user-activity record to JSON text and back. ToText writes the date through
 * FormatDateTime, and FromText reads it through ParseDateTime, which checks the layout, then the
 * digits, then the ranges. Reading is all or nothing: one bad member rejects the whole record,
 * while a missing one keeps its default.
 */
#include "services/UserActiveData.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/JsonRecord.h"

namespace VelaToolKit {
namespace {

using Json = eng::json::Json;

// Reads exactly count digits, so "07" gives 7 and "7-" fails. The length is checked first, and out
// is written only on success.
bool Digits(std::string_view s, size_t pos, size_t count, int& out) {
    if (pos + count > s.size()) return false;
    int v = 0;
    for (size_t i = pos; i < pos + count; i++) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

bool LeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// m must be 1 to 12, as it indexes the table.
int DaysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && LeapYear(y) ? 29 : kDays[m - 1];
}

bool ReadCount(const Json& obj, const char* name, int& out) {
    auto it = obj.find(name);
    if (it == obj.end()) return true;  // a missing member keeps its start value
    if (!it->is_number_integer()) return false;
    // Read as 64 bits so that a number too large for int is rejected here instead of being cut by
    // the cast.
    const int64_t v = it->get<int64_t>();
    if (v < 0 || v > std::numeric_limits<int>::max()) return false;
    out = int(v);
    return true;
}

}  // namespace

std::string UserActiveData::FormatDateTime(const eng::DateTime& local, int utcOffsetSeconds,
                                           bool withOffset) {
    std::string out = local.Format("yyyy-MM-ddTHH:mm:ss");
    if (!withOffset) return out;
    // The sign is taken off first so that hours and minutes both come out positive: -12600 gives 3
    // and 30, written "-03:30".
    const int total = utcOffsetSeconds < 0 ? -utcOffsetSeconds : utcOffsetSeconds;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", utcOffsetSeconds < 0 ? '-' : '+', total / 3600,
                  total / 60 % 60);
    return out + buf;
}

bool UserActiveData::ParseDateTime(std::string_view s, eng::DateTime& local, int& offset) {
    eng::DateTime dt;
    if (s.size() < 19 || s[4] != '-' || s[7] != '-' || (s[10] != 'T' && s[10] != ' ') ||
        s[13] != ':' || s[16] != ':')
        return false;
    if (!Digits(s, 0, 4, dt.year) || !Digits(s, 5, 2, dt.month) || !Digits(s, 8, 2, dt.day) ||
        !Digits(s, 11, 2, dt.hour) || !Digits(s, 14, 2, dt.minute) || !Digits(s, 17, 2, dt.second))
        return false;
    // The month test comes before DaysInMonth and short-circuits, which keeps the table index in
    // range. 2024-02-29 passes, 2023-02-29 does not.
    if (dt.year < 1 || dt.month < 1 || dt.month > 12 || dt.day < 1 ||
        dt.day > DaysInMonth(dt.year, dt.month) || dt.hour > 23 || dt.minute > 59 || dt.second > 59)
        return false;
    size_t pos = 19;
    if (pos < s.size() && s[pos] == '.') {
        size_t end = pos + 1;
        while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end]))) end++;
        if (end == pos + 1) return false;
        pos = end;  // fractions of a second do not matter for a day stamp
    }
    int off = 0;
    if (pos < s.size()) {
        if (s[pos] == 'Z' && pos + 1 == s.size()) {
            off = 0;
        } else if ((s[pos] == '+' || s[pos] == '-') && pos + 6 == s.size() && s[pos + 3] == ':') {
            // "-03:30" gives 3 * 3600 + 30 * 60 = 12600, then -12600. The length test above means
            // nothing may follow the minutes.
            int h = 0, m = 0;
            if (!Digits(s, pos + 1, 2, h) || !Digits(s, pos + 4, 2, m) || h > 14 || m > 59)
                return false;
            off = (h * 3600 + m * 60) * (s[pos] == '-' ? -1 : 1);
        } else {
            return false;
        }
    }
    // The outputs are assigned only here, so a failed parse leaves the caller's values alone.
    local = dt;
    offset = off;
    return true;
}

std::string UserActiveData::ToText() const {
    Json j = Json::object();
    j["UserActiveSession"] = UserActiveSession;
    j["UserActiveDay"] = UserActiveDay;
    j["LastActiveDateTime"] =
        FormatDateTime(LastActiveDateTime, LastActiveUtcOffset, HasLastActive());
    return eng::json::Dump(j);
}

std::optional<UserActiveData> UserActiveData::FromText(std::string_view text) {
    Json j;
    try {
        j = eng::json::ParseObject(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Starts from the defaults, so "{}" reads as a new record.
    UserActiveData d;
    if (!ReadCount(j, "UserActiveSession", d.UserActiveSession)) return std::nullopt;
    if (!ReadCount(j, "UserActiveDay", d.UserActiveDay)) return std::nullopt;
    if (auto it = j.find("LastActiveDateTime"); it != j.end()) {
        if (!it->is_string()) return std::nullopt;
        if (!ParseDateTime(it->get<std::string>(), d.LastActiveDateTime, d.LastActiveUtcOffset))
            return std::nullopt;
    }
    return d;
}

}  // namespace VelaToolKit
