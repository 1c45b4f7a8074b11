#pragma once
// The bonus-coin popup of the editor panel: a coin reward, doubled by a
// rewarded video, before the save-picture screen. A child of the panel's
// layout that the editor never shows by itself.
#include <vector>

#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class CountCoin;
class FxCoin;

class PopupBonusCoinEdit : public eng::Behaviour {
  public:
    static constexpr float kShowDeclineDelay = 0.75f;
    static constexpr float kHideButtonsDelay = 0.5f;
    static constexpr float kUpdateCoinDelay = 0.9f;
    static constexpr float kCloseDelay = 1.8f;

    std::vector<eng::Ref<eng::GameObject>> listOBJ;  // hidden while the popup shows
    std::vector<bool> statusBt;
    eng::Ref<eng::Button> btGetReward, btNoThans, btBack;
    eng::Ref<eng::Text> textCoinBonus;
    eng::Ref<CountCoin> countCoin;
    eng::Ref<FxCoin> fxCoin, fxCoinBonus;
    int coinBonus = 50;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnEnable() override;

    void BtGetReward();
    void NoThannk();
    void BtBack();

  private:
    // The common end of both rewards: coins stored, burst, then the
    // save-picture screen.
    void Claim(FxCoin* burst);
    void RestoreObjects();
    bool claimed_ = false;
};
