/*
 * Maps a level mode to its text through a switch with a case per member. The text is a string
 * literal, so the caller may keep the pointer.
 */
#include "services/LevelTrackingMode.h"

namespace VelaToolKit {

const char* ToString(LevelTrackingMode value) {
    switch (value) {
        case LevelTrackingMode::normal:
            return "normal";
        case LevelTrackingMode::offer:
            return "offer";
        case LevelTrackingMode::challenge:
            return "challenge";
        case LevelTrackingMode::hardcode:
            return "hardcode";
        case LevelTrackingMode::battle:
            return "battle";
        case LevelTrackingMode::online:
            return "online";
        case LevelTrackingMode::special:
            return "special";
        case LevelTrackingMode::easy:
            return "easy";
    }
    // Only a cast number that matches no mode gets this empty text.
    return "";
}

}  // namespace VelaToolKit
