#pragma once
// Modes of a tracked level session.

namespace VelaToolKit {

enum class LevelTrackingMode {
    normal = 0,
    offer = 1,
    challenge = 2,
    hardcode = 3,
    battle = 4,
    online = 5,
    special = 6,
    easy = 7,
};

// The member's name, which is the word on the wire.
const char* ToString(LevelTrackingMode value);

}  // namespace VelaToolKit
