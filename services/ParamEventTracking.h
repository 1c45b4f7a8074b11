#pragma once
// Parameter names of the toolkit's events and the impression words.

namespace VelaToolKit {

enum class ParamEventTracking {
    loading_time = 0,
    value = 1,
    day = 2,
    session = 3,
    rate_position = 4,
    rate_star = 5,
    virtual_currency_name = 6,
    item_name = 7,
    source = 8,
    cross_frame_position = 9,
    cross_list_position = 10,
    package_name = 11,
    ad_impression = 12,
    Admob = 13,
    Applovin = 14,
    ironSource = 15,
    ad_impression_admob = 16,
    ad_impression_max = 17,
    ad_impression_iron = 18,
    ad_platform = 19,
    ad_source = 20,
    ad_unit_name = 21,
    ad_format = 22,
    currency = 23,
    microvalue = 24,
};

// The member's name, which is the word on the wire.
const char* ToString(ParamEventTracking value);

}  // namespace VelaToolKit
