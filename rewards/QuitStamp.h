#pragma once
// The one "dateQuit" stamp that the mystery box and the store's daily deal
// share: the moment a countdown was last stored. Whichever timer opens first
// consumes it.
//
// Written as the local date and time with its UTC offset,
// "MM/dd/yyyy HH:mm:ss +hh:mm", in whole seconds. Older stamps without an
// offset are read as local time at the current offset. A stamp that cannot be
// read counts as absent and is cleared.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QuitStamp {
  public:
    static constexpr const char* key = "dateQuit";
    static constexpr const char* kDealSeconds = "secondsQuit";
    static constexpr const char* kBoxSeconds = "secondsQuitMB";

    // Stores now under "dateQuit" and returns the text written. A stamp still
    // stored first counts against otherSeconds (the other timer's key).
    static std::string Write(std::string_view otherSeconds = {});
    // Reads and clears the stamp: the whole seconds elapsed since it; 0 when
    // there is none, it cannot be read or it is not earlier than now. The
    // same seconds are taken off otherSeconds.
    static int32_t Consume(std::string_view otherSeconds = {});

    // The stamp text of a Unix time (fraction dropped) seen at a UTC offset.
    static std::string Format(double unixSeconds, int utcOffsetSeconds);
    // Unix seconds of a stamp text. Lenient: surrounding blanks, M/d/yyyy or
    // yyyy-MM-dd, a 'T' or blanks before the time, a fraction of a second,
    // AM/PM, and an offset as Z, UTC, +hh, +hhmm or +hh:mm. Without an offset
    // the text is local time at localOffsetSeconds.
    static std::optional<int64_t> Parse(std::string_view text, int localOffsetSeconds);
};
