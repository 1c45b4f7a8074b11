/*
 * Validates analytics events and user properties, writes accepted ones out as JSON lines and keeps
 * them in two in-memory lists. The LogEvent overloads build an AnalyticsEvent for Record, which
 * drops the whole event if its name or a parameter name fails ValidName. SetUserProperty follows
 * the same path with a shorter name limit. Queries read the lists, not the file, so Reset empties
 * their results but leaves written lines in place.
 */
#include "platform/services/FirebaseAnalytics.h"

#include <cctype>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/services/ServiceSupport.h"

namespace eng {
namespace {
namespace sd = services_detail;
using nlohmann::ordered_json;

constexpr const char* kFile = "analytics.jsonl";

std::vector<AnalyticsEvent> g_events;
// A log, not a map: setting a property twice leaves two entries, and UserProperty takes the
// newest.
std::vector<std::pair<std::string, std::string>> g_properties;

// The length limit counts bytes. "level_2" passes, while "2nd_level" fails on its first character
// and "ga_level" on its prefix.
bool ValidName(const std::string& name, size_t maxLength) {
    if (name.empty() || name.size() > maxLength) return false;
    if (!std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_') return false;
    // rfind from position 0 can match only at the start, so "my_ga_x" is accepted. The comparison
    // is case-sensitive.
    for (const char* reserved : {"firebase_", "google_", "ga_"})
        if (name.rfind(reserved, 0) == 0) return false;
    return true;
}

ordered_json ParamsJson(const std::vector<AnalyticsParameter>& params) {
    ordered_json j = ordered_json::object();
    // Each value keeps its JSON type: string, integer or floating point. A repeated name
    // overwrites the earlier value, so a=1, b=2, a=3 becomes {"a":3,"b":2}.
    for (const auto& p : params) std::visit([&](const auto& v) { j[p.name] = v; }, p.value);
    return j;
}

void Record(AnalyticsEvent event) {
    if (!ValidName(event.name, 40)) {
        Log::Warning("analytics: event name rejected: " + SanitizeForLog(event.name));
        return;
    }
    // Every parameter is checked before anything is written, so a rejected event leaves neither a
    // line nor a list entry.
    for (const auto& p : event.params)
        if (!ValidName(p.name, 40)) {
            Log::Warning("analytics: parameter name rejected in " + event.name + ": " +
                         SanitizeForLog(p.name));
            return;
        }
    ordered_json line;
    line["frame"] = Time::frameCount();
    line["time"] = sd::LocalStamp();
    line["event"] = event.name;
    line["params"] = ParamsJson(event.params);
    sd::AppendJsonLine(kFile, line);
    // The move must stay last, because the line above is built from the event's name and
    // parameters.
    g_events.push_back(std::move(event));
}

}  // namespace

// Returns the first match, and the pointer is good only while the event's params stay unchanged.
const AnalyticsParameter* AnalyticsEvent::Find(std::string_view paramName) const {
    for (const auto& p : params)
        if (p.name == paramName) return &p;
    return nullptr;
}

void FirebaseAnalytics::LogEvent(const std::string& name) {
    Record({name, {}});
}
void FirebaseAnalytics::LogEvent(const std::string& name, const std::string& paramName,
                                 const std::string& value) {
    Record({name, {AnalyticsParameter(paramName, value)}});
}
void FirebaseAnalytics::LogEvent(const std::string& name, const std::string& paramName,
                                 const char* value) {
    Record({name, {AnalyticsParameter(paramName, value)}});
}
void FirebaseAnalytics::LogEvent(const std::string& name, const std::string& paramName,
                                 int64_t value) {
    Record({name, {AnalyticsParameter(paramName, value)}});
}
void FirebaseAnalytics::LogEvent(const std::string& name, const std::string& paramName,
                                 double value) {
    Record({name, {AnalyticsParameter(paramName, value)}});
}
void FirebaseAnalytics::LogEvent(const std::string& name,
                                 const std::vector<AnalyticsParameter>& params) {
    Record({name, params});
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (!ValidName(name, 24)) {
        Log::Warning("analytics: user property name rejected: " + SanitizeForLog(name));
        return;
    }
    ordered_json line;
    line["frame"] = Time::frameCount();
    line["time"] = sd::LocalStamp();
    line["userProperty"] = name;
    line["value"] = value;
    sd::AppendJsonLine(kFile, line);
    g_properties.emplace_back(name, value);
}

const std::vector<AnalyticsEvent>& FirebaseAnalytics::Events() {
    return g_events;
}
const std::vector<std::pair<std::string, std::string>>& FirebaseAnalytics::UserPropertyLog() {
    return g_properties;
}
std::optional<std::string> FirebaseAnalytics::UserProperty(const std::string& name) {
    // Searches backwards so that the latest value wins.
    for (auto it = g_properties.rbegin(); it != g_properties.rend(); ++it)
        if (it->first == name) return it->second;
    return std::nullopt;
}

nlohmann::ordered_json FirebaseAnalytics::EventsJson() {
    ordered_json list = ordered_json::array();
    for (const auto& e : g_events)
        list.push_back({{"event", e.name}, {"params", ParamsJson(e.params)}});
    return list;
}

void FirebaseAnalytics::Reset() {
    g_events.clear();
    g_properties.clear();
}

}  // namespace eng
