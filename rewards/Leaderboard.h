#pragma once
// The heart leaderboard: the player's heart balance becomes a rank among
// made-up players that moves up by a random step whenever the balance grew
// since the last visit. It offers 100 hearts for a video, a battle and a
// close button, in the home scene and over a battle-story result.
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/FxCoin.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/LeaderBoardData.h"
#include "rewards/Popup.h"

class Leaderboard : public eng::Behaviour {
  public:
    static constexpr int kDefaultRank = 19006;
    static constexpr int kVideoHearts = 100;
    static constexpr float kDelayActive = 0.05f;
    static constexpr int kLastLevelIndex = 19;

    static eng::Ref<Leaderboard> Instance;

    LeaderBoardData data;                          // content
    eng::Ref<Popup> leaderBoardPopup;              // layout
    std::vector<eng::SpritePtr> listSpriteAvt;     // content
    std::vector<eng::Ref<eng::Text>> nameTop;      // layout
    std::vector<eng::Ref<eng::Image>> flagTop, avtTop;  // layout
    eng::Ref<FxCoin> fxHeart, fxHeartStart;        // layout
    eng::Ref<eng::Button> btnBattle, btnMoreHeart, btnClose;  // layout
    eng::Ref<eng::GameObject> BottomButtons, HeartStart;      // layout
    eng::Ref<eng::Text> txtHeartStart;             // layout

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void UpdateViewTop();
    eng::SpritePtr RandomAvt(std::vector<size_t>& drawn) const;
    void OnClickShow();
    void Show(std::function<void()> completion);
    void Show(int oldRank, int newRank, std::function<void()> completion);
    void BtMoreHeart();
    void BtClose();
    void BtRank();
    void OnClickHide();
    void Hide(std::function<void()> completion);
    void StateBottomButtons(bool state);
    void DelayActive();
    void DeActiveHeartStart();
    PlayerInfo CreatePlayerInfo() const;
    int GetRank() const;

    // The rank the last show moved to.
    int newRank() const { return newRank_; }

  private:
    eng::Routine ShowRoutine(int oldRank, int newRank, std::function<void()> completion);
    void ShowButtons();
    void PlaySoundClick();
    bool duplicate_ = false;
    int newRank_ = kDefaultRank;
};
