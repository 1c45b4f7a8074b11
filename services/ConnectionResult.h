#pragma once

namespace VelaToolKit {

enum class ConnectionResult { Working = 0, NetworkCardDisabled = 1, CannotReachInternet = 2 };

// The member's name, as the log lines print it.
const char* ToString(ConnectionResult result);

}  // namespace VelaToolKit
