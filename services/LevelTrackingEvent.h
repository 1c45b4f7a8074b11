#pragma once
// Level-tracking words: the event and parameter names of "level_start" and
// "level_end", and the results a level ends with.

namespace VelaToolKit {

enum class LevelTrackingEvent {
    level_start = 0,
    level_end = 1,
    funnel_user = 2,
    level_name = 3,
    level_mode = 4,
    resource_amount = 5,
    resource_amount_type_2 = 6,
    is_first_time = 7,
    resource_in = 8,
    resource_out = 9,
    resource_in_type_2 = 10,
    resource_out_type_2 = 11,
    result = 12,
    is_win = 13,
    play_time = 14,
    inter_show = 15,
    video_reward = 16,
    banner_show = 17,
    native_show = 18,
    mrec_show = 19,
    aoa_show = 20,
    revenue_in_level = 21,
    checkpoint = 22,
};

// The member's name, which is the word on the wire.
const char* ToString(LevelTrackingEvent value);

// win and one_star share a value, as the results are counted in stars.
enum class LevelTrackingResult {
    lose = 0,
    win = 1,
    one_star = 1,
    two_star = 2,
    three_star = 3,
};

}  // namespace VelaToolKit
