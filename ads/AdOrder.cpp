/*
 * Converts the ad-order text into six lists of networks and back. One table pairs each JSON key
 * with its member, so reading and writing walk the same keys in the same order. Reading fills a
 * local order and hands it to the caller only after the last field has passed.
 */
#include "ads/AdOrder.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/JsonParse.h"

namespace VelaToolKit {
namespace {

using Field = std::pair<const char*, std::vector<SupportedAdvertisers> AdOrder::*>;
constexpr Field kFields[] = {
    {"OrderBanner", &AdOrder::OrderBanner}, {"OrderInterstitial", &AdOrder::OrderInterstitial},
    {"OrderReward", &AdOrder::OrderReward}, {"OrderAppOpen", &AdOrder::OrderAppOpen},
    {"OrderNative", &AdOrder::OrderNative}, {"OrderMrec", &AdOrder::OrderMrec},
};

}  // namespace

bool AdOrder::FromText(std::string_view text, AdOrder& out, std::string& error,
                       std::vector<std::string>* skipped) {
    const auto j = eng::json::ParseBounded<nlohmann::json>(text);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Filled apart from out, so an error in a later field leaves the caller's order untouched.
    AdOrder order;
    for (const auto& [name, member] : kFields) {
        auto it = j.find(name);
        // A null field is treated like a missing one: the list stays empty and reading goes on.
        if (it == j.end() || it->is_null()) continue;
        if (!it->is_array()) {
            error = std::string(name) + " is not an array";
            return false;
        }
        for (const auto& e : *it) {
            SupportedAdvertisers a;
            if (e.is_string() && TryParse(e.get<std::string>(), a)) {
                (order.*member).push_back(a);
            } else if (skipped) {
                // Kept as JSON text, so a number 7 is reported as 7 and an unknown name appears
                // with its quotes.
                skipped->push_back(e.dump());
            }
        }
    }
    out = std::move(order);
    return true;
}

std::string AdOrder::ToText() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [name, member] : kFields) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (SupportedAdvertisers a : this->*member) list.push_back(ToString(a));
        j[name] = list;
    }
    return j.dump();
}

}  // namespace VelaToolKit
