#pragma once
// The level map: one button per map position, passed (with a won or not-won
// star), current or locked by the unlock count; it scrolls to the newest
// level and plays the level that the remote order puts at a position.
#include <vector>

#include "foundation/records/StatusBtLevel.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Resources.h"

namespace eng {
class Button;
}

class BtSelectLevelBattleStory;
class PopupStart;

class ChooseCharBattleStory : public eng::Behaviour {
  public:
    static constexpr int kLevelsPerFocus = 5;
    enum SpriteBt { kPassed = 0, kCurrent = 1, kLocked = 2 };
    enum SpriteStar { kWon = 0, kNotWon = 1 };

    std::vector<eng::Ref<BtSelectLevelBattleStory>> listBtSelectLevel;  // content
    std::vector<eng::SpritePtr> spriteBt;                               // content: 3
    std::vector<eng::SpritePtr> spriteStar;                             // content: 2
    eng::Ref<eng::GameObject> listBg;                                   // content: the map
    std::vector<eng::Ref<eng::GameObject>> posFocus;                    // content: scroll marks
    eng::Ref<eng::GameObject> btFreePk;                                 // content
    eng::Ref<eng::Button> btBack;                                       // content
    bool inScenceBattle = true;                                         // content
    eng::Ref<eng::GameObject> screenLoad;                               // content, home only
    eng::Ref<PopupStart> popupStart;                                    // content, home only
    int levelUnlock = 0;
    StatusBtLevel statusBtLevel;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;

    void SetUI();
    void FocusLevelUnlock();
    // The level index played at a map position.
    static int GetLevelReal(int position);

    void BtPlay();
    void BtBack();
    void BtFreePK();
};
