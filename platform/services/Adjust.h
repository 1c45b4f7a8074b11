#pragma once
// Adjust stand-in: tracked events and ad-revenue records are kept in memory and
// appended as JSON lines to "adjust.jsonl" in the data folder. It can be told
// to throw, so that callers' guards are exercised.
#include <string>
#include <utility>
#include <vector>

namespace eng {

struct AdjustEvent {
    std::string token;
    std::vector<std::pair<std::string, std::string>> partnerParameters;  // in order added

    explicit AdjustEvent(std::string eventToken) : token(std::move(eventToken)) {}
    // A key added again replaces its value in place.
    void AddPartnerParameter(const std::string& key, const std::string& value);
};

struct AdjustAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;

    explicit AdjustAdRevenue(std::string revenueSource) : source(std::move(revenueSource)) {}
    void SetRevenue(double amount, const std::string& currencyCode) {
        revenue = amount;
        currency = currencyCode;
    }
    void SetAdRevenueNetwork(const std::string& v) { adRevenueNetwork = v; }
    void SetAdRevenueUnit(const std::string& v) { adRevenueUnit = v; }
    void SetAdRevenuePlacement(const std::string& v) { adRevenuePlacement = v; }
};

class Adjust {
  public:
    // An event without a token is refused (logged, not tracked).
    static void TrackEvent(const AdjustEvent& event);
    static void TrackAdRevenue(const AdjustAdRevenue& revenue);

    static const std::vector<AdjustEvent>& Events();
    static const std::vector<AdjustAdRevenue>& AdRevenues();
    // Non-empty: every later call throws std::runtime_error with this text.
    static void SetThrow(std::string message);
    static void Reset();
};

}  // namespace eng
