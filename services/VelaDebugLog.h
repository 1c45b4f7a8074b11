#pragma once
// The toolkit's console log. Every form writes exactly one line, wrapped in
// colour tags; it tests no switch of its own, each caller decides whether to
// write.
#include <string_view>

namespace VelaToolKit {

class VelaDebugLog {
  public:
    // "<color=white>" msg "</color>"
    static void LogDebug(std::string_view msg);
    // "[<color=green>" logname "</color>] <color=white>" msg "</color>"
    static void LogDebugGameProces(std::string_view logname, std::string_view msg);
    // "[<color=yellow>" logname "</color>] <color=white>" msg "</color>"
    static void LogDebug(std::string_view logname, std::string_view msg);
    // "[<color=orange>" logname "</color>] <color=yellow>" msg " : " desc "</color>"
    static void LogDebug(std::string_view logname, std::string_view msg, std::string_view desc);
};

}  // namespace VelaToolKit
