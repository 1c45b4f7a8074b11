#pragma once
// Firebase Analytics stand-in: events and user properties are kept in memory
// and appended as JSON lines to "analytics.jsonl" in the data folder. Names
// that Firebase would reject (1-40 letters, digits and underscores starting
// with a letter; 1-24 for user properties; no "firebase_", "google_" or "ga_"
// prefix) are dropped with a warning, as the SDK does.
#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

using AnalyticsValue = std::variant<std::string, int64_t, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;

    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) AnalyticsParameter(std::string n, T v)
        : name(std::move(n)), value(int64_t(v)) {}
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> params;

    const AnalyticsParameter* Find(std::string_view paramName) const;
};

class FirebaseAnalytics {
  public:
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& paramName,
                         const std::string& value);
    static void LogEvent(const std::string& name, const std::string& paramName, const char* value);
    static void LogEvent(const std::string& name, const std::string& paramName, int64_t value);
    static void LogEvent(const std::string& name, const std::string& paramName, double value);
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, int64_t>) static void LogEvent(
        const std::string& name, const std::string& paramName, T value) {
        LogEvent(name, paramName, int64_t(value));
    }
    static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params);
    static void SetUserProperty(const std::string& name, const std::string& value);

    // What was logged this run (since the last reset), in order.
    static const std::vector<AnalyticsEvent>& Events();
    static const std::vector<std::pair<std::string, std::string>>& UserPropertyLog();
    static std::optional<std::string> UserProperty(const std::string& name);
    // The events as JSON objects {"event": name, "params": {...}}.
    static nlohmann::ordered_json EventsJson();
    static void Reset();
};

}  // namespace eng
