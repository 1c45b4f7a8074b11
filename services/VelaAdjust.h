#pragma once
// Forwards analytics events that the settings give an Adjust token, with
// their parameters as partner parameters, and records paid ad impressions.
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "services/AnalyticsParams.h"
#include "services/CustomAdjustEvent.h"

namespace VelaToolKit {

class VelaAdjust : public eng::Behaviour {
  public:
    // VelaFirebase::Adjust, cached on first use.
    static VelaAdjust* Instance();

    // The Android token of the first row named eventName; nothing when no row.
    std::optional<std::string> GetToken(const std::string& eventName) const;

    // Tracks the event when Adjust is on and the event has a token; a value
    // becomes the partner parameter paramName (no value, no parameter).
    void LogEvent(const std::string& eventName, const std::string& paramName,
                  const ParamValue& paramValue);
    // One partner parameter per entry whose value is not none.
    void LogEvent(const std::string& eventName, const ObjectParams& parameters);

    // One ad-revenue record per paid impression.
    void LogRevenue(const std::string& network, const std::string& monetizationNetwork,
                    const std::string& adType, double value, const std::string& currencyCode,
                    const std::string& AdUnitIdentifier);

    static bool IsAndroid() { return true; }
    static bool IsEditor() { return false; }

    std::vector<CustomAdjustEvent> customAdjustEvents;
    bool EnableAdjust = false;
    bool enableDebug = false;

    static inline eng::Ref<VelaAdjust> instance;

  private:
    void Track(const std::string& eventName, const ObjectParams& parameters);
};

}  // namespace VelaToolKit
