/*
 * Sends events and ad revenue to the Adjust SDK. Both LogEvent forms end in Track, which looks up
 * the event's token in customAdjustEvents and drops events without one; LogRevenue needs no token.
 * Both paths do nothing while EnableAdjust is off, and neither lets a standard exception from the
 * SDK reach the caller.
 */
#include "services/VelaAdjust.h"

#include <exception>

#include "platform/Layout.h"
#include "platform/services/Adjust.h"
#include "services/VelaDebugLog.h"
#include "services/VelaFirebase.h"

namespace VelaToolKit {

// While VelaFirebase has no Adjust component this returns null and looks again on the next call.
VelaAdjust* VelaAdjust::Instance() {
    if (!instance) instance = VelaFirebase::Adjust();
    return instance.get();
}

std::optional<std::string> VelaAdjust::GetToken(const std::string& eventName) const {
    for (const auto& row : customAdjustEvents)
        if (row.eventName == eventName) return row.androidToken;
    return std::nullopt;
}

void VelaAdjust::LogEvent(const std::string& eventName, const std::string& paramName,
                          const ParamValue& paramValue) {
    ObjectParams one;
    // Without a value the list stays empty, and the event goes out with no partner parameter.
    if (!std::holds_alternative<std::monostate>(paramValue))
        one.emplace_back(paramName, paramValue);
    Track(eventName, one);
}

void VelaAdjust::LogEvent(const std::string& eventName, const ObjectParams& parameters) {
    Track(eventName, parameters);
}

void VelaAdjust::Track(const std::string& eventName, const ObjectParams& parameters) {
    if (!EnableAdjust) return;
    // A missing row and a row with a blank token both become "", so either one keeps the event
    // from being sent.
    const std::string token = GetToken(eventName).value_or("");
    if (token.empty()) return;
    try {
        eng::AdjustEvent event(token);
        for (const auto& [name, value] : parameters)
            if (!std::holds_alternative<std::monostate>(value))
                event.AddPartnerParameter(name, ParamText(value));
        eng::Adjust::TrackEvent(event);
    } catch (const std::exception&) {
        // Attribution must never break the caller's flow.
    }
    // Runs after a caught exception too, so this line shows that the event had a token, not that
    // the SDK accepted it.
    if (enableDebug) VelaDebugLog::LogDebug(eventName, token);
}

void VelaAdjust::LogRevenue(const std::string& network, const std::string& monetizationNetwork,
                            const std::string& adType, double value,
                            const std::string& currencyCode, const std::string& AdUnitIdentifier) {
    if (!EnableAdjust) return;
    // The match is exact and case-sensitive; a network other than these two is reported as
    // "admob_sdk".
    const char* source = network == "AppLovin"     ? "applovin_max_sdk"
                         : network == "IronSource" ? "ironsource_sdk"
                                                   : "admob_sdk";
    try {
        eng::AdjustAdRevenue revenue(source);
        revenue.SetRevenue(value, currencyCode);
        revenue.SetAdRevenueNetwork(monetizationNetwork);
        revenue.SetAdRevenueUnit(AdUnitIdentifier);
        revenue.SetAdRevenuePlacement(adType);
        eng::Adjust::TrackAdRevenue(revenue);
    } catch (const std::exception&) {
        // As for events: revenue reporting never breaks the ad flow.
    }
    if (enableDebug) VelaDebugLog::LogDebug("LogRevenue", source);
}

}  // namespace VelaToolKit

ENG_REGISTER_COMPONENT(VelaToolKit::VelaAdjust);
