#include "services/VelaDebugLog.h"

#include <string>

#include "platform/Log.h"

namespace VelaToolKit {
namespace {

// Messages carry outside text (remote values, push senders); control
// characters are dropped so that one call stays one line.
void Write(const std::string& line) {
    eng::Log::Info(eng::SanitizeForLog(line));
}

}  // namespace

void VelaDebugLog::LogDebug(std::string_view msg) {
    Write("<color=white>" + std::string(msg) + "</color>");
}

void VelaDebugLog::LogDebugGameProces(std::string_view logname, std::string_view msg) {
    Write("[<color=green>" + std::string(logname) + "</color>] <color=white>" + std::string(msg) +
          "</color>");
}

void VelaDebugLog::LogDebug(std::string_view logname, std::string_view msg) {
    Write("[<color=yellow>" + std::string(logname) + "</color>] <color=white>" + std::string(msg) +
          "</color>");
}

void VelaDebugLog::LogDebug(std::string_view logname, std::string_view msg, std::string_view desc) {
    Write("[<color=orange>" + std::string(logname) + "</color>] <color=yellow>" + std::string(msg) +
          " : " + std::string(desc) + "</color>");
}

}  // namespace VelaToolKit
