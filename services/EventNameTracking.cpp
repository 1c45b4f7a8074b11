/*
 * Maps a toolkit event to the text sent for it, through one switch with a case per member. Some
 * results are whole event names, others are prefixes that need a number added before they are
 * sent. The results are string literals, so they stay valid for the whole run and the caller does
 * not free them.
 */
#include "services/EventNameTracking.h"

namespace VelaToolKit {

// The switch has no default label, which lets a compiler warn about a member without a case. Add a
// new member and its case together, or its event name comes out empty.
const char* ToString(EventNameTracking value) {
    switch (value) {
        case EventNameTracking::general_user_active:
            return "general_user_active";
        case EventNameTracking::loading_start:
            return "loading_start";
        case EventNameTracking::loading_end:
            return "loading_end";
        case EventNameTracking::tutorial_begin:
            return "tutorial_begin";
        case EventNameTracking::tutorial_complete:
            return "tutorial_complete";
        // Returned as a bare prefix: completing it with step 3 gives "tutorial_step_3".
        case EventNameTracking::tutorial_step_:
            return "tutorial_step_";
        case EventNameTracking::setting_sound:
            return "setting_sound";
        case EventNameTracking::setting_music:
            return "setting_music";
        case EventNameTracking::setting_vibrate:
            return "setting_vibrate";
        case EventNameTracking::rate_show:
            return "rate_show";
        case EventNameTracking::rate_notnow:
            return "rate_notnow";
        case EventNameTracking::rate_submit:
            return "rate_submit";
        case EventNameTracking::spend_virtual_currency:
            return "spend_virtual_currency";
        case EventNameTracking::earn_virtual_currency:
            return "earn_virtual_currency";
        case EventNameTracking::campaign_level_complete_:
            return "campaign_level_complete_";
        case EventNameTracking::campaign_levelup_:
            return "campaign_levelup_";
        // Complete as it stands, unlike the other campaign names, which end in "_" and take a
        // number.
        case EventNameTracking::campaign_first_open:
            return "campaign_first_open";
        case EventNameTracking::campaign_day_:
            return "campaign_day_";
        case EventNameTracking::campaign_session_:
            return "campaign_session_";
        case EventNameTracking::campaign_ad_total_view_:
            return "campaign_ad_total_view_";
        case EventNameTracking::campaign_ad_inter_view_:
            return "campaign_ad_inter_view_";
        case EventNameTracking::campaign_ad_video_view_:
            return "campaign_ad_video_view_";
        case EventNameTracking::cross_frame_show:
            return "cross_frame_show";
        case EventNameTracking::cross_list_show:
            return "cross_list_show";
        case EventNameTracking::cross_frame_click:
            return "cross_frame_click";
        case EventNameTracking::cross_list_click:
            return "cross_list_click";
    }
    // Reached only by a number cast to the enumeration that matches none of its members.
    return "";
}

}  // namespace VelaToolKit
