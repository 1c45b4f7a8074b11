/*
 * Maps a level-tracking word to the text sent for it, through one switch with a case per member.
 * Event names and parameter names share the enumeration, so the returned text does not tell which
 * of the two it is; the caller has to use it in the right place. The results are string literals
 * that stay valid for the whole run.
 */
#include "services/LevelTrackingEvent.h"

namespace VelaToolKit {

// Without a default label a compiler can warn about a member that lacks a case. The texts are
// written out by hand, so renaming a member does not change what is sent.
const char* ToString(LevelTrackingEvent value) {
    switch (value) {
        case LevelTrackingEvent::level_start:
            return "level_start";
        case LevelTrackingEvent::level_end:
            return "level_end";
        case LevelTrackingEvent::funnel_user:
            return "funnel_user";
        case LevelTrackingEvent::level_name:
            return "level_name";
        case LevelTrackingEvent::level_mode:
            return "level_mode";
        case LevelTrackingEvent::resource_amount:
            return "resource_amount";
        case LevelTrackingEvent::resource_amount_type_2:
            return "resource_amount_type_2";
        case LevelTrackingEvent::is_first_time:
            return "is_first_time";
        case LevelTrackingEvent::resource_in:
            return "resource_in";
        case LevelTrackingEvent::resource_out:
            return "resource_out";
        case LevelTrackingEvent::resource_in_type_2:
            return "resource_in_type_2";
        case LevelTrackingEvent::resource_out_type_2:
            return "resource_out_type_2";
        case LevelTrackingEvent::result:
            return "result";
        case LevelTrackingEvent::is_win:
            return "is_win";
        case LevelTrackingEvent::play_time:
            return "play_time";
        case LevelTrackingEvent::inter_show:
            return "inter_show";
        case LevelTrackingEvent::video_reward:
            return "video_reward";
        case LevelTrackingEvent::banner_show:
            return "banner_show";
        case LevelTrackingEvent::native_show:
            return "native_show";
        case LevelTrackingEvent::mrec_show:
            return "mrec_show";
        case LevelTrackingEvent::aoa_show:
            return "aoa_show";
        case LevelTrackingEvent::revenue_in_level:
            return "revenue_in_level";
        case LevelTrackingEvent::checkpoint:
            return "checkpoint";
    }
    // A number outside the enumeration ends here and gives an empty word instead of undefined
    // behaviour.
    return "";
}

}  // namespace VelaToolKit
