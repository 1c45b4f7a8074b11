/*
 * Gives each tracking event its text form, spelled exactly like the enumerator. The results are
 * string literals, so they stay valid for the whole run and must not be freed.
 */
#include "services/AdsTrackingEvent.h"

namespace VelaToolKit {

const char* ToString(AdsTrackingEvent value) {
    // There is no default label, which lets a compiler warn when a new enumerator has no case
    // here.
    switch (value) {
        case AdsTrackingEvent::ad_open:
            return "ad_open";
        case AdsTrackingEvent::ad_banner:
            return "ad_banner";
        case AdsTrackingEvent::ad_inter:
            return "ad_inter";
        case AdsTrackingEvent::ad_reward:
            return "ad_reward";
        case AdsTrackingEvent::ad_native:
            return "ad_native";
        case AdsTrackingEvent::ad_mrec:
            return "ad_mrec";
        // From here to "receive" the words name steps in an ad's life, the kind of word
        // AdEventData keeps in AdAction.
        case AdsTrackingEvent::create:
            return "create";
        case AdsTrackingEvent::load:
            return "load";
        case AdsTrackingEvent::call_load:
            return "call_load";
        case AdsTrackingEvent::request:
            return "request";
        case AdsTrackingEvent::loaded:
            return "loaded";
        case AdsTrackingEvent::load_failed:
            return "load_failed";
        case AdsTrackingEvent::call_show:
            return "call_show";
        case AdsTrackingEvent::open:
            return "open";
        case AdsTrackingEvent::opened:
            return "opened";
        case AdsTrackingEvent::show_failed:
            return "show_failed";
        case AdsTrackingEvent::clicked:
            return "clicked";
        case AdsTrackingEvent::closed:
            return "closed";
        case AdsTrackingEvent::paid:
            return "paid";
        case AdsTrackingEvent::receive:
            return "receive";
        // The remaining words name details of an event, and follow the first nine fields of
        // AdEventData in the same order.
        case AdsTrackingEvent::ad_platform:
            return "ad_platform";
        case AdsTrackingEvent::ad_placement:
            return "ad_placement";
        case AdsTrackingEvent::ad_source:
            return "ad_source";
        case AdsTrackingEvent::ad_unit_name:
            return "ad_unit_name";
        case AdsTrackingEvent::ad_error_message:
            return "ad_error_message";
        case AdsTrackingEvent::ad_duration:
            return "ad_duration";
        case AdsTrackingEvent::ad_first:
            return "ad_first";
        case AdsTrackingEvent::internet_status:
            return "internet_status";
        case AdsTrackingEvent::ad_distance:
            return "ad_distance";
    }
    // Reached only by a value outside the listed enumerators, such as one cast from a number.
    // Empty text, unlike null, can still be turned into a std::string.
    return "";
}

}  // namespace VelaToolKit
