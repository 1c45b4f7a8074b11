#pragma once
// Firebase Remote Config stand-in. The "server" is the remote-config address
// of the device profile (file:// or http(s)://) answering a JSON object of
// key -> value. Activated values (and the fetch bookkeeping) are kept in
// "remote_config.json" in the data folder, apart from the game's own store.
// Every completion runs on the main loop on a later frame than its call.
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/WallClock.h"

namespace eng {

enum class ValueSource { Static, Default, Remote };

// A value that cannot be read as the asked type (format or range).
class ConfigFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ConfigValue {
  public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    // Static values (no default, no remote value) read as "", 0, 0.0, false.
    const std::string& StringValue() const { return text_; }
    // Whole numbers with optional sign and surrounding blanks; else ConfigFormatError.
    int64_t LongValue() const;
    // Decimal numbers (also exponent form, "NaN", "Infinity"); else ConfigFormatError.
    double DoubleValue() const;
    // "true"/"false" in any letter case with surrounding blanks; "1" and "0" are errors.
    bool BooleanValue() const;
    ValueSource Source() const { return source_; }

  private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

// A registered default: text, integer, double or switch.
class ConfigDefault {
  public:
    ConfigDefault(std::string text) : text_(std::move(text)) {}
    ConfigDefault(const char* text) : text_(text) {}
    ConfigDefault(bool value) : text_(value ? "true" : "false") {}
    ConfigDefault(double value);
    template <std::integral T>
    requires(!std::same_as<T, bool>) ConfigDefault(T value) : text_(std::to_string(value)) {}
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
enum class TaskStatus { Completed, Faulted, Canceled };

struct ConfigInfo {
    DateTime fetchTime;  // UTC time of the last successful fetch (1970-01-01 when none)
    LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    DateTime throttledEndTime;  // UTC
};

struct ConfigSettings {
    uint64_t fetchTimeoutInMilliseconds = 60000;
    uint64_t minimumFetchIntervalInMilliseconds = 12 * 3600 * 1000;
};

struct RemoteFetchRecord {
    std::string url;  // empty when no request was made
    double timeout = 0;
    LastFetchStatus status = LastFetchStatus::Pending;
    FetchFailureReason reason = FetchFailureReason::Invalid;
};

class FirebaseRemoteConfig {
  public:
    using Done = std::function<void(TaskStatus)>;

    // Replaces the registered defaults (kept for this run only).
    static void SetDefaultsAsync(const std::vector<std::pair<std::string, ConfigDefault>>& defaults,
                                 Done done = {});
    // The settings take effect at once; the completion follows on a later frame.
    static void SetConfigSettingsAsync(const ConfigSettings& settings, Done done = {});
    static ConfigSettings Settings();

    // Fetches from the server. A previous successful fetch younger than
    // cacheExpirationSeconds is reused without a request. A request within the
    // minimum fetch interval of the previous one is throttled. Completed on
    // success, Faulted on any failure (see Info()).
    static void FetchAsync(double cacheExpirationSeconds, Done done);
    // Makes the fetched values the active ones, after the activation delay of
    // the profile (real seconds). true when new values were activated.
    static void ActivateAsync(std::function<void(bool activated)> done);

    static ConfigValue GetValue(const std::string& key);
    static ConfigInfo Info();

    // --- control for tests and the scenario runner ---
    static void SetServerUrl(const std::string& url);
    // The server throttles every fetch until this Unix time (its own quota,
    // whatever the client's minimum interval); 0 ends it.
    static void SetServerThrottle(double untilUnixSeconds);
    // The defaults of the last SetDefaultsAsync, in the order given.
    static const std::vector<std::pair<std::string, std::string>>& RegisteredDefaults();
    static void SetActivationDelay(double realSeconds);
    static const std::vector<RemoteFetchRecord>& Fetches();
    // Forgets the in-memory state (defaults, settings, records); the stored
    // values are read again from the data folder on next use.
    static void Reset();
};

}  // namespace eng
