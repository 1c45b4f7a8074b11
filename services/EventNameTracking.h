#pragma once
// The toolkit's event names; a trailing "_" marks a name completed by a number.

namespace VelaToolKit {

enum class EventNameTracking {
    general_user_active = 0,
    loading_start = 1,
    loading_end = 2,
    tutorial_begin = 3,
    tutorial_complete = 4,
    tutorial_step_ = 5,
    setting_sound = 6,
    setting_music = 7,
    setting_vibrate = 8,
    rate_show = 9,
    rate_notnow = 10,
    rate_submit = 11,
    spend_virtual_currency = 12,
    earn_virtual_currency = 13,
    campaign_level_complete_ = 14,
    campaign_levelup_ = 15,
    campaign_first_open = 16,
    campaign_day_ = 17,
    campaign_session_ = 18,
    campaign_ad_total_view_ = 19,
    campaign_ad_inter_view_ = 20,
    campaign_ad_video_view_ = 21,
    cross_frame_show = 22,
    cross_list_show = 23,
    cross_frame_click = 24,
    cross_list_click = 25,
};

// The member's name, which is the word on the wire.
const char* ToString(EventNameTracking value);

}  // namespace VelaToolKit
