#pragma once
// Helpers shared by the service stand-ins (not for game code).
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/WallClock.h"

namespace eng::services_detail {

// Runs fn on a later frame unless the stand-ins were reset in between, so a
// test's reset never lets an old callback leak into the next test.
void PostLater(std::function<void()> fn, int frames = 1);
void PostAfterRealLater(double seconds, std::function<void()> fn);
uint64_t Generation();
void BumpGeneration();

// Path of a file in the data folder.
std::string DataFile(std::string_view name);

// Appends one JSON object as a line to a file in the data folder.
void AppendJsonLine(std::string_view fileName, const nlohmann::ordered_json& line);

// Reads a JSON object from a file in the data folder. A missing file gives
// nullopt; a damaged one is moved aside (reported) and also gives nullopt.
std::optional<nlohmann::ordered_json> LoadStore(std::string_view fileName);
// Moves a damaged file in the data folder aside (to NAME.damaged, .damaged1, ...).
void MoveAside(std::string_view fileName);
// Writes a JSON object atomically; false (and a logged error) on failure.
bool SaveStore(std::string_view fileName, const nlohmann::ordered_json& value);

// The local wall-clock time as "yyyy-MM-ddTHH:mm:ss".
std::string LocalStamp();
// A Unix time as a UTC date-time.
DateTime UtcFromUnix(double unixSeconds);

// Lower-case scheme of a URL ("" when it has none).
std::string UrlScheme(std::string_view url);
// "file://" URL of an absolute path, percent-encoding what needs it.
std::string FileUrl(std::string_view absolutePath);

}  // namespace eng::services_detail
