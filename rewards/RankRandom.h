#pragma once
// A row of the rank popup's list, and the player's row: texts written when
// the row first runs.
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class RankRandom : public eng::Behaviour {
  public:
    std::string Name;
    eng::SpritePtr spriteN;
    int rank = 0;
    eng::Ref<eng::Text> textRank, textName;  // children 0 and 2
    eng::Ref<eng::Image> imgN;               // child 1

    void Awake() override;
    void Start() override;
};

class RankPlayer : public eng::Behaviour {
  public:
    static constexpr float kScoreStep = 0.005f;

    std::string Score, Rank;
    eng::Ref<eng::Text> textRank, textScore;  // children 0 and 2

    void Awake() override;
    void Start() override;
    void SetTextScoreAndRank(int rank, int oldScore, int added);
    void SetTextMin(int score);

  private:
    eng::Routine CountScore(int oldScore, int added);
};
