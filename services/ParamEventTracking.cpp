/*
 * Turns each ParamEventTracking value into a string literal of the same spelling through one
 * switch. The result points to static storage, so callers neither free it nor copy it to keep it
 * valid. VelaAnalytics uses these words as parameter names, and some of them as event names or
 * platform values, so changing a literal changes what the analytics sinks receive.
 */
#include "services/ParamEventTracking.h"

namespace VelaToolKit {

const char* ToString(ParamEventTracking value) {
    switch (value) {
        case ParamEventTracking::loading_time:
            return "loading_time";
        case ParamEventTracking::value:
            return "value";
        case ParamEventTracking::day:
            return "day";
        case ParamEventTracking::session:
            return "session";
        case ParamEventTracking::rate_position:
            return "rate_position";
        case ParamEventTracking::rate_star:
            return "rate_star";
        case ParamEventTracking::virtual_currency_name:
            return "virtual_currency_name";
        case ParamEventTracking::item_name:
            return "item_name";
        case ParamEventTracking::source:
            return "source";
        case ParamEventTracking::cross_frame_position:
            return "cross_frame_position";
        case ParamEventTracking::cross_list_position:
            return "cross_list_position";
        case ParamEventTracking::package_name:
            return "package_name";
        case ParamEventTracking::ad_impression:
            return "ad_impression";
        // The network words are spelled differently from the names VelaAnalytics::LogAdImpression
        // compares with: a network of "AppLovin" is sent as "Applovin", and "IronSource" as
        // "ironSource".
        case ParamEventTracking::Admob:
            return "Admob";
        case ParamEventTracking::Applovin:
            return "Applovin";
        case ParamEventTracking::ironSource:
            return "ironSource";
        case ParamEventTracking::ad_impression_admob:
            return "ad_impression_admob";
        case ParamEventTracking::ad_impression_max:
            return "ad_impression_max";
        case ParamEventTracking::ad_impression_iron:
            return "ad_impression_iron";
        case ParamEventTracking::ad_platform:
            return "ad_platform";
        case ParamEventTracking::ad_source:
            return "ad_source";
        case ParamEventTracking::ad_unit_name:
            return "ad_unit_name";
        case ParamEventTracking::ad_format:
            return "ad_format";
        case ParamEventTracking::currency:
            return "currency";
        case ParamEventTracking::microvalue:
            return "microvalue";
    }
    // Reached only by a number outside the enumerators, such as a cast from 25. Leaving out a
    // default label lets the compiler warn when a new enumerator has no case.
    return "";
}

}  // namespace VelaToolKit
