#pragma once
// The heart reward after a match: a pointer runs to and fro over a bar of
// multiplier nodes; a video pays the base reward times the multiplier under
// the pointer when it was stopped, No pays the base reward (100 on a win, 50
// on a loss). The level's reward items are shown and unlocked; closing leads
// to the result panel. Whatever closes it, the reward is paid once.
#include <vector>

#include "battles/story/ScoreNode.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Resources.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

class FxCoin;

class PopupGetRewardBattleStory : public eng::Behaviour {
  public:
    static constexpr int kWinHearts = 100, kLoseHearts = 50;
    static constexpr float kStartDelay = 0.1f, kApproach = 5, kRewardGrace = 0.1f;
    // Canvas units in one of the phone's world units (a tenth of 1920).
    static constexpr float kWorldUnit = 192;

    static eng::Ref<PopupGetRewardBattleStory> instance;

    std::vector<eng::SpritePtr> spriteTile;  // content: win, lose
    eng::Ref<eng::Image> titleUiEnd;
    eng::Ref<eng::Text> textCountHeart, textHeartDf, textRewardCoinBonus;
    // Content: each node's multiplier and its left and right edge marks (a
    // missing mark leaves that side open).
    std::vector<int> nodeScales;
    std::vector<eng::Ref<eng::GameObject>> nodeLefts, nodeRights;
    std::vector<ScoreNode> scoreNodes;
    eng::Ref<eng::GameObject> scoreTarget;
    int nodeTargetSpeed = 80;
    bool startMoving = false;
    eng::Ref<eng::Button> btNoAds, btWatchAds;
    std::vector<eng::Ref<eng::GameObject>> btUiEnd_Win, btUiEnd_Lose;
    std::vector<eng::Ref<eng::Image>> iconItem;
    eng::Ref<FxCoin> fxHeart;  // the heart burst when the reward is paid
    bool userWin = false;
    int heartBonus = 0;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // The pointer's x in the bar's units.
    float PointerX() const;
    int Multiplier() const { return ScoreNode::MultiplierAt(scoreNodes, PointerX()); }
    void StartMoving() { startMoving = true; }
    void ActionShowItem();
    void OnAdTapped();
    void ActionAfterVideo();
    // The rewarded video closed or failed to show: without its reward the
    // buttons come back.
    void OnVideoClosed();
    void OnNoTapped();
    void ActionClose();
    void ShowUiEnd();

  private:
    int BaseHearts() const { return userWin ? kWinHearts : kLoseHearts; }
    void SetButtons(bool on);
    void Pay(int hearts, float refreshAfter, float closeAfter);
    bool paid_ = false, videoPending_ = false;
};
