/*
 * Gives the toolkit's remote keys a closed set of enum values, with ToString as the way from a
 * value to its key text.
 */
#pragma once
// The toolkit's remote keys; the key text is the member's name.

namespace VelaToolKit {

// The numbers run from 0 to 32 without a gap, so they can serve as loop bounds or indexes as long
// as a new member takes the next number.
enum class VelaRemoteConfigKey {
    version_force_update = 0,
    notification_permissions_android = 1,
    rate_type = 2,
    interval_appopen_from_start = 3,
    interval_between_appopen = 4,
    interval_between_appopen_interstitial = 5,
    interval_between_appopen_rewarded = 6,
    banner_type = 7,
    banner_position = 8,
    use_collapsible_banner = 9,
    interval_collapsible_banner_from_start = 10,
    show_collapsible_banner_on_refresh = 11,
    hide_banner_when_show_appopen = 12,
    hide_banner_when_show_interstitial = 13,
    hide_banner_when_show_rewarded = 14,
    interval_beetween_collasible_banner = 15,
    mrec_position = 16,
    interval_interstitial_from_start = 17,
    interval_between_interstitial = 18,
    interval_between_interstitial_rewarded = 19,
    interval_between_interstitial_appopen = 20,
    remove_native_ad_when_remove_ads = 21,
    max_retry_load_ad = 22,
    wait_addition_retry_load_ad = 23,
    enable_show_loading_ads = 24,
    time_show_loading_ads = 25,
    admob_key = 26,
    applovin_key = 27,
    ads_order = 28,
    rate_order = 29,
    enable_network_reachable = 30,
    enable_internet_connection = 31,
    interval_check_internet_connection = 32,
};

// Never returns null: a value outside the enum gives an empty text.
const char* ToString(VelaRemoteConfigKey key);

}  // namespace VelaToolKit
