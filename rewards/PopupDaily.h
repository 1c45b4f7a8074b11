#pragma once
// The seven-day daily reward: a cell per day, every day up to the stored
// calendar day claimable once, each claim unlocking fixed editor items. Made
// by the home router from "UI/Edit/PopupDaily"; after a claim a reward panel
// shows what was won and its button closes the popup.
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"

namespace eng {
class Button;
class GameObject;
class Image;
}  // namespace eng

class BtRewardDaily;
class SeamlessData;
class UiControllerStart;

class PopupDaily : public eng::Behaviour {
  public:
    static constexpr int kDays = 7;
    static constexpr float kSelectDelay = 0.05f;
    // The close button shows an interstitial only this long after the start.
    static constexpr int kInterAfterSeconds = 9;

    struct Item {
        int slot, sprite;
    };
    struct DayReward {
        int characterIndex;
        std::vector<Item> items;
    };
    // What claiming day 0 to 6 unlocks, in unlock order; null for other days.
    static const DayReward* RewardOf(int day);

    eng::Ref<UiControllerStart> uiControllerStart;
    eng::Ref<SeamlessData> seamlessData;
    int countDay = 0;
    int daySelect = -1;
    eng::Ref<eng::Button> btGet, btClose;            // content
    std::vector<eng::Ref<BtRewardDaily>> listBt;     // content: entry d = day d
    eng::Ref<eng::GameObject> popupMain;             // content
    eng::Ref<eng::GameObject> popupGR_1, popupGR_2;  // content
    eng::Ref<eng::Button> btClosePGR_1, btClosePGR_2;  // content
    eng::Ref<eng::Image> imgRewardSingle;              // content
    std::vector<eng::Ref<eng::Image>> imgRewardMultiple;  // content
    std::vector<eng::SpritePtr> spriteRewardSingle;       // content: days 0, 1, 3, 4, 5
    std::vector<eng::SpritePtr> spriteReward3rd, spriteReward7th;  // content
    eng::SpritePtr spriteCurrentDay;                               // content

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;

    void SetSpriteFollowDay();
    void SetValueReward(int day);
    void SelectDay();
    void BtGetReward();
    void SetBtAfGR(int day);
    void OpenPopupGR(int day);
    void EventDailyBonus(int day);
    void ClosePGR_1();
    void ClosePGR_2();
    void BtClose();
    void ActionClose();
    void PlaySoundClick();
    // Claimed days among 0 to 6.
    static int CountReward();

  private:
    BtRewardDaily* Cell(int day) const;
    bool Claimable(int day) const;
    void Grant(int day);
};
