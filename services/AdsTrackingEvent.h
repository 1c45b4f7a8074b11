#pragma once
// Ad-tracking words: ad kinds 0-5 (the ad layer passes a kind by its number),
// action words 6-19 and parameter names 20-28. An ad event is named
// kind + "_" + action word.

namespace VelaToolKit {

enum class AdsTrackingEvent {
    ad_open = 0,
    ad_banner = 1,
    ad_inter = 2,
    ad_reward = 3,
    ad_native = 4,
    ad_mrec = 5,
    create = 6,
    load = 7,
    call_load = 8,
    request = 9,
    loaded = 10,
    load_failed = 11,
    call_show = 12,
    open = 13,
    opened = 14,
    show_failed = 15,
    clicked = 16,
    closed = 17,
    paid = 18,
    receive = 19,
    ad_platform = 20,
    ad_placement = 21,
    ad_source = 22,
    ad_unit_name = 23,
    ad_error_message = 24,
    ad_duration = 25,
    ad_first = 26,
    internet_status = 27,
    ad_distance = 28,
};

// The member's name, which is the word on the wire.
const char* ToString(AdsTrackingEvent value);

}  // namespace VelaToolKit
