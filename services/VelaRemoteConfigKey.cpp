/*
 * Maps a toolkit key to the text that names it in the remote configuration, so the rest of the
 * toolkit can pass enum values around instead of loose strings. The mapping is a single switch
 * that holds no state and allocates nothing, so it can be called at any time and in any order.
 * Each text repeats the spelling of its enumerator exactly, and a new key needs a case here as
 * well as a member in the enum.
 */
#include "services/VelaRemoteConfigKey.h"

namespace VelaToolKit {

// Returns a string literal, so the pointer stays valid for the whole run and the caller must not
// free it. For example, max_retry_load_ad gives "max_retry_load_ad".
const char* ToString(VelaRemoteConfigKey key) {
    // There is no default case, which lets compilers that check switches over enums warn when a
    // new member has no text yet.
    switch (key) {
        case VelaRemoteConfigKey::version_force_update:
            return "version_force_update";
        case VelaRemoteConfigKey::notification_permissions_android:
            return "notification_permissions_android";
        case VelaRemoteConfigKey::rate_type:
            return "rate_type";
        case VelaRemoteConfigKey::interval_appopen_from_start:
            return "interval_appopen_from_start";
        case VelaRemoteConfigKey::interval_between_appopen:
            return "interval_between_appopen";
        case VelaRemoteConfigKey::interval_between_appopen_interstitial:
            return "interval_between_appopen_interstitial";
        case VelaRemoteConfigKey::interval_between_appopen_rewarded:
            return "interval_between_appopen_rewarded";
        case VelaRemoteConfigKey::banner_type:
            return "banner_type";
        case VelaRemoteConfigKey::banner_position:
            return "banner_position";
        case VelaRemoteConfigKey::use_collapsible_banner:
            return "use_collapsible_banner";
        case VelaRemoteConfigKey::interval_collapsible_banner_from_start:
            return "interval_collapsible_banner_from_start";
        case VelaRemoteConfigKey::show_collapsible_banner_on_refresh:
            return "show_collapsible_banner_on_refresh";
        case VelaRemoteConfigKey::hide_banner_when_show_appopen:
            return "hide_banner_when_show_appopen";
        case VelaRemoteConfigKey::hide_banner_when_show_interstitial:
            return "hide_banner_when_show_interstitial";
        case VelaRemoteConfigKey::hide_banner_when_show_rewarded:
            return "hide_banner_when_show_rewarded";
        // The spelling is part of the key: the text has to match the enumerator letter for letter,
        // and a changed letter would name a different remote key.
        case VelaRemoteConfigKey::interval_beetween_collasible_banner:
            return "interval_beetween_collasible_banner";
        case VelaRemoteConfigKey::mrec_position:
            return "mrec_position";
        case VelaRemoteConfigKey::interval_interstitial_from_start:
            return "interval_interstitial_from_start";
        case VelaRemoteConfigKey::interval_between_interstitial:
            return "interval_between_interstitial";
        case VelaRemoteConfigKey::interval_between_interstitial_rewarded:
            return "interval_between_interstitial_rewarded";
        case VelaRemoteConfigKey::interval_between_interstitial_appopen:
            return "interval_between_interstitial_appopen";
        case VelaRemoteConfigKey::remove_native_ad_when_remove_ads:
            return "remove_native_ad_when_remove_ads";
        case VelaRemoteConfigKey::max_retry_load_ad:
            return "max_retry_load_ad";
        case VelaRemoteConfigKey::wait_addition_retry_load_ad:
            return "wait_addition_retry_load_ad";
        case VelaRemoteConfigKey::enable_show_loading_ads:
            return "enable_show_loading_ads";
        case VelaRemoteConfigKey::time_show_loading_ads:
            return "time_show_loading_ads";
        case VelaRemoteConfigKey::admob_key:
            return "admob_key";
        case VelaRemoteConfigKey::applovin_key:
            return "applovin_key";
        case VelaRemoteConfigKey::ads_order:
            return "ads_order";
        case VelaRemoteConfigKey::rate_order:
            return "rate_order";
        case VelaRemoteConfigKey::enable_network_reachable:
            return "enable_network_reachable";
        case VelaRemoteConfigKey::enable_internet_connection:
            return "enable_internet_connection";
        case VelaRemoteConfigKey::interval_check_internet_connection:
            return "interval_check_internet_connection";
    }
    // Reached only by a value that is no member, such as 33 cast to the enum. The empty text,
    // unlike a null pointer, can still be turned into a std::string.
    return "";
}

}  // namespace VelaToolKit
