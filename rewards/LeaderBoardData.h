#pragma once
// The heart leaderboard's settings: made-up user names and flags, the
// player's icon and frames, the animation durations and the rank-step bounds.
#include <optional>
#include <string>
#include <vector>

#include "platform/Layout.h"
#include "platform/Resources.h"

// One row's look: flag, frames and name.
struct PlayerInfo {
    eng::SpritePtr Country;
    eng::SpritePtr sprframeRankDefault, sprframeInfoDefault;
    std::string Username;
};

struct LeaderBoardData {
    std::string playerName = "You";
    std::vector<std::string> _usernames;
    std::vector<eng::SpritePtr> countries;
    eng::SpritePtr rankSprite;
    eng::SpritePtr sprframeRankDefault, sprframeInfoDefault;
    eng::SpritePtr sprframeRankPlayer, sprframeInfoPlayer;
    float rankCounterAnimationDuration = 1.5f;
    float popupAppearDuration = 0.4f;
    float popupDisappearDuration = 0.3f;
    int minRankDecrement = 5, maxRankDecrement = 20;

    // Reads the asset; "usernamesText" names a text file in the content
    // folders (one name a line, CR stripped, blank lines skipped). Nothing
    // when data is not an object.
    static std::optional<LeaderBoardData> FromJson(const eng::Json& data);
    // Splits text into _usernames.
    void InitializeUsernames(const std::string& text);

    // "" / null when the lists are empty.
    std::string RandomName() const;
    eng::SpritePtr RandomFlag() const;
    PlayerInfo CreatePlayerInfo() const;
};
