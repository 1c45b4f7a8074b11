#pragma once
// The rank popup: a made-up list of 25 players around the player's rank
// (a fixed base plus one rank per "points_for_a_rank" hearts) under a top
// three of random names, flags and avatars. Nothing is stored.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/RankRandom.h"

class PopupRank : public eng::Behaviour {
  public:
    static constexpr int kRows = 25;
    static constexpr int kExRow = 22;
    static constexpr float kMoveToY = -750.f;
    static constexpr float kRebuildY = 1356.665f;

    static eng::Ref<PopupRank> instance;

    eng::Ref<eng::Button> btClose, btRank;            // layout
    eng::Ref<eng::GameObject> pointPlayer;            // layout
    eng::Template rankPlayer;                         // content
    eng::Ref<RankPlayer> _rankPlayer;
    eng::Ref<eng::GameObject> transformListRankRandom;  // layout
    eng::Template rankRandom, rankRandomEx;           // content
    std::vector<eng::Ref<RankRandom>> ListRank;
    std::vector<std::string> listName;                // content
    std::vector<eng::SpritePtr> listSpriteN, listSpriteAvt;  // content
    std::vector<eng::Ref<eng::Text>> nameTop;         // layout
    std::vector<eng::Ref<eng::Image>> flagTop, avtTop;  // layout
    std::vector<int> indexNameTop, indexAvtTop, indexFlagTop;
    std::vector<std::string> listNameNew;
    std::vector<eng::SpritePtr> listSpriteNew;
    int myScore = 0, myRank = 0, pointRank = 0;
    int rankEx = 0;                                   // layout

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SelectNameTop();
    void SelectSpriteTop();
    void CreateRank();
    void CreateRankPlayer();
    void CreateRankRandom();
    void SetTextRankRandom();
    void SetTextRankPlayer();
    void MoveRankRandom();
    void CreateNewRank();
    void DestroyOldRank();
    void BtClose();
    void BtRank();

    // The list move's length and the delay of the rebuild for a rankEx.
    static float MoveSeconds(int rankEx);
    static float RebuildDelay(int rankEx);

  private:
    void PlaySoundClick();
};
