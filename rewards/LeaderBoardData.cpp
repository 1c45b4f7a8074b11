/*
 * Loads the leaderboard settings from JSON and draws random names and flags from them for the
 * made-up players. FromJson starts from the struct's defaults and overwrites what it can read, so
 * a partly filled asset still works. The names come from a separate text file split by
 * InitializeUsernames. CreatePlayerInfo then combines one random name and one random flag with the
 * default frames.
 */
#include "rewards/LeaderBoardData.h"

#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/Random.h"

namespace {

// A missing key gives null without a message; a path that does not load gives null and is logged.
eng::SpritePtr SpriteAt(const eng::Json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end() || !it->is_string()) return nullptr;
    eng::SpritePtr s = eng::Resources::LoadSprite(it->get<std::string>());
    if (!s) eng::Log::Error("LeaderBoardData: no sprite " + it->get<std::string>());
    return s;
}

template <class T>
void Number(const eng::Json& data, const char* key, T& out) {
    if (auto it = data.find(key); it != data.end() && it->is_number()) out = it->get<T>();
}

}  // namespace

// Replaces the names of an earlier call. Only line ends are trimmed, so leading spaces stay, and a
// name listed twice is kept twice and drawn more often.
void LeaderBoardData::InitializeUsernames(const std::string& text) {
    _usernames.clear();
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty()) _usernames.push_back(line);
    }
}

std::optional<LeaderBoardData> LeaderBoardData::FromJson(const eng::Json& data) {
    if (!data.is_object()) return std::nullopt;
    LeaderBoardData d;
    if (auto it = data.find("playerName"); it != data.end() && it->is_string())
        d.playerName = it->get<std::string>();
    if (auto it = data.find("usernamesText"); it != data.end() && it->is_string()) {
        const std::string file = eng::Resources::Locate(it->get<std::string>(), ".txt");
        std::ifstream in(file);
        // An unreadable names file is not fatal: _usernames stays empty and RandomName gives "".
        if (file.empty() || !in) {
            eng::Log::Error("LeaderBoardData: no names text " + it->get<std::string>());
        } else {
            std::ostringstream text;
            text << in.rdbuf();
            d.InitializeUsernames(text.str());
        }
    }
    if (auto it = data.find("countries"); it != data.end() && it->is_array())
        for (const auto& c : *it) {
            if (!c.is_string()) continue;
            // Flags that do not load are left out, so RandomFlag does not draw a blank one from
            // the list.
            if (eng::SpritePtr s = eng::Resources::LoadSprite(c.get<std::string>()))
                d.countries.push_back(std::move(s));
            else
                eng::Log::Error("LeaderBoardData: no flag " + c.get<std::string>());
        }
    d.rankSprite = SpriteAt(data, "rankSprite");
    d.sprframeRankDefault = SpriteAt(data, "sprframeRankDefault");
    d.sprframeInfoDefault = SpriteAt(data, "sprframeInfoDefault");
    d.sprframeRankPlayer = SpriteAt(data, "sprframeRankPlayer");
    d.sprframeInfoPlayer = SpriteAt(data, "sprframeInfoPlayer");
    Number(data, "rankCounterAnimationDuration", d.rankCounterAnimationDuration);
    Number(data, "popupAppearDuration", d.popupAppearDuration);
    Number(data, "popupDisappearDuration", d.popupDisappearDuration);
    Number(data, "minRankDecrement", d.minRankDecrement);
    Number(data, "maxRankDecrement", d.maxRankDecrement);
    return d;
}

std::string LeaderBoardData::RandomName() const {
    if (_usernames.empty()) return "";
    // The list must not be empty here, and the index stays inside it because Range leaves out its
    // upper bound for integers.
    return _usernames[size_t(eng::Random::Range(0, int(_usernames.size())))];
}

eng::SpritePtr LeaderBoardData::RandomFlag() const {
    if (countries.empty()) return nullptr;
    return countries[size_t(eng::Random::Range(0, int(countries.size())))];
}

// Name and flag are drawn independently, so the same name can turn up with different flags. The
// player's own frames are not used here.
PlayerInfo LeaderBoardData::CreatePlayerInfo() const {
    PlayerInfo info;
    info.Country = RandomFlag();
    info.sprframeRankDefault = sprframeRankDefault;
    info.sprframeInfoDefault = sprframeInfoDefault;
    info.Username = RandomName();
    return info;
}
