/*
 * Maps a user property to the name it is set under; a number outside the enumeration gives an
 * empty name.
 */
#include "services/LevelTrackingProperty.h"

namespace VelaToolKit {

const char* ToString(LevelTrackingProperty value) {
    switch (value) {
        case LevelTrackingProperty::up_level:
            return "up_level";
        case LevelTrackingProperty::up_mode:
            return "up_mode";
        case LevelTrackingProperty::day_count:
            return "day_count";
        case LevelTrackingProperty::session_count:
            return "session_count";
    }
    return "";
}

}  // namespace VelaToolKit
