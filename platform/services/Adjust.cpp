/*
 * Records analytics calls twice: as a JSON line in a file and as a copy in a list in memory. Both
 * tracking calls first throw if a message is set, so a call that throws there leaves no trace in
 * either place. The lists and the message are shared by the whole process until Reset.
 */
#include "platform/services/Adjust.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/services/ServiceSupport.h"

namespace eng {
namespace {
namespace sd = services_detail;
using nlohmann::ordered_json;

constexpr const char* kFile = "adjust.jsonl";

std::vector<AdjustEvent> g_events;
std::vector<AdjustAdRevenue> g_revenues;
std::string g_throw;

void MaybeThrow() {
    if (!g_throw.empty()) throw std::runtime_error(g_throw);
}

ordered_json Line() {
    // ordered_json keeps keys in the order set, so each line opens with frame and time.
    ordered_json line;
    line["frame"] = Time::frameCount();
    line["time"] = sd::LocalStamp();
    return line;
}
}  // namespace

void AdjustEvent::AddPartnerParameter(const std::string& key, const std::string& value) {
    for (auto& [k, v] : partnerParameters)
        if (k == key) {
            v = value;
            return;
        }
    partnerParameters.emplace_back(key, value);
}

void Adjust::TrackEvent(const AdjustEvent& event) {
    MaybeThrow();
    if (event.token.empty()) {
        Log::Warning("adjust: event without a token is not tracked");
        return;
    }
    ordered_json line = Line();
    line["event"] = event.token;
    // Set up front so that an event without parameters still writes an empty object.
    line["partnerParameters"] = ordered_json::object();
    for (const auto& [k, v] : event.partnerParameters) line["partnerParameters"][k] = v;
    sd::AppendJsonLine(kFile, line);
    g_events.push_back(event);
}

void Adjust::TrackAdRevenue(const AdjustAdRevenue& revenue) {
    MaybeThrow();
    ordered_json line = Line();
    line["adRevenue"] = revenue.source;
    line["revenue"] = revenue.revenue;
    line["currency"] = revenue.currency;
    line["network"] = revenue.adRevenueNetwork;
    line["unit"] = revenue.adRevenueUnit;
    line["placement"] = revenue.adRevenuePlacement;
    sd::AppendJsonLine(kFile, line);
    g_revenues.push_back(revenue);
}

// The reference is to the live list: later tracking grows it and Reset empties it.
const std::vector<AdjustEvent>& Adjust::Events() {
    return g_events;
}
const std::vector<AdjustAdRevenue>& Adjust::AdRevenues() {
    return g_revenues;
}
void Adjust::SetThrow(std::string message) {
    g_throw = std::move(message);
}
// Clears memory and the throw message; lines already written to the file stay.
void Adjust::Reset() {
    g_events.clear();
    g_revenues.clear();
    g_throw.clear();
}

}  // namespace eng
