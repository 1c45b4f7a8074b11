#pragma once
// Plain console log of the game and the engine. Tests can capture lines.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Every line also goes to the sink when one is set (tests, the runner).
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void SetSink(Sink sink);
    // Silences stderr output (the sink still receives lines).
    static void SetQuiet(bool quiet);
    // Appends lines to this file as well (the data folder's log).
    static void SetFile(const std::string& path);
};

// Removes control characters (outside input that ends up in a log line).
std::string SanitizeForLog(std::string_view text);

}  // namespace eng
