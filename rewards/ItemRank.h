#pragma once
// One row of the heart leaderboard: flag, two frames, name, and a counter
// with the rank and the hearts.
#include <cstdint>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/Counter.h"
#include "rewards/LeaderBoardData.h"

class ItemRank : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> content;                  // layout
    eng::Ref<eng::Image> icon, imageRank, imageInfo;    // layout
    eng::Ref<eng::Text> username;                       // layout
    eng::Ref<Counter> placeCounter;                     // layout

    void Serialize(eng::Fields& f) override;

    void Initialize(const PlayerInfo& info, int rank, int64_t hearts);
    void SetPlayerInfo(const PlayerInfo& info);
    void SetRank(int rank);
    void HideContent();
    void ShowContent();
    void SetIconColor(eng::Color color);
    void SetAchivement(int64_t hearts);
};
