#pragma once
// The user-activity record, stored as JSON under "VelaFirebaseUserActive":
//   {"UserActiveSession":3,"UserActiveDay":1,
//    "LastActiveDateTime":"2024-05-02T00:00:00+07:00"}
// LastActiveDateTime is local midnight of the last launch day with the UTC
// offset of that moment; a new record holds the minimum date
// ("0001-01-01T00:00:00").
#include <optional>
#include <string>
#include <string_view>

#include "platform/WallClock.h"

namespace VelaToolKit {

struct UserActiveData {
    int UserActiveSession = 0;  // launches, this one included
    int UserActiveDay = 0;      // play days after the first
    eng::DateTime LastActiveDateTime{};
    int LastActiveUtcOffset = 0;  // seconds east of UTC, for the text form

    bool HasLastActive() const { return LastActiveDateTime != eng::DateTime{}; }

    std::string ToText() const;
    // Nothing when the text is not such a record: not JSON, not an object, a
    // member of the wrong type, a negative count or an unreadable date.
    static std::optional<UserActiveData> FromText(std::string_view text);

    // ISO 8601 local date-time with offset, and its reader (a missing offset
    // reads as 0, "Z" as UTC).
    static std::string FormatDateTime(const eng::DateTime& local, int utcOffsetSeconds,
                                      bool withOffset);
    static bool ParseDateTime(std::string_view text, eng::DateTime& local, int& utcOffsetSeconds);
};

}  // namespace VelaToolKit
