#pragma once
// Firebase user properties set by the analytics facade.

namespace VelaToolKit {

enum class LevelTrackingProperty {
    up_level = 0,
    up_mode = 1,
    day_count = 2,
    session_count = 3,
};

// The member's name, which is the word on the wire.
const char* ToString(LevelTrackingProperty value);

}  // namespace VelaToolKit
