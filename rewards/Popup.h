#pragma once
// The heart leaderboard's list view: rows around the player's rank, a
// floating player row that counts from the old rank to the new one while the
// list scrolls, then gives way to the player's row in the list.
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "rewards/Counter.h"
#include "rewards/ItemRank.h"
#include "rewards/LeaderBoardData.h"

class Popup : public eng::Behaviour {
  public:
    static constexpr float kTweenDelay = 0.05f;
    static constexpr int kHeartsPerRow = 100;

    const LeaderBoardData* data = nullptr;       // set by the leaderboard
    eng::Ref<Counter> playerRankCounter;         // layout
    eng::Ref<ItemRank> playerItem;               // layout
    eng::Ref<eng::GameObject> playerItemContainer;  // layout
    std::vector<eng::Ref<ItemRank>> allLeaders;  // layout: top first
    eng::Ref<eng::GameObject> popup;             // layout: grows and shrinks
    eng::Ref<eng::ScrollRect> scrollView;        // layout
    eng::Ref<eng::GameObject> contentRect;       // layout
    std::vector<eng::Ref<eng::Button>> ListButtons;  // layout

    void Serialize(eng::Fields& f) override;

    void Reset();
    void Show(int oldRank, int newRank, std::function<void()> completion);
    void Hide(std::function<void()> completion);
    void ScrollRank(bool isUp, std::function<void()> completion);
    void ResizePopup(float startScale, float targetScale, float duration,
                     std::function<void()> completion);
    void ListButtonsState(bool state);

    // The list row of the player in the last show.
    int playerRow() const { return playerRow_; }

  private:
    bool HeartsChanged() const;
    void SetScale(float s);
    void EnableScroll(bool on);
    int playerRow_ = 0;
};
