#pragma once
// One level button of the map; its object's name is its map position.
#include <vector>

#include "foundation/records/StatusBtLevel.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

class ChooseCharBattleStory;

class BtSelectLevelBattleStory : public eng::Behaviour {
  public:
    int indexMe = 0;
    eng::Ref<eng::Image> imgMe, imgStar;
    eng::Ref<eng::Button> btMe;
    eng::Ref<ChooseCharBattleStory> chooseCharBattleStory;
    StatusBtLevel statusBtLevel;
    bool unlock = false;

    void Awake() override;

    void SetUi(int levelUnlock, const std::vector<eng::SpritePtr>& spriteBt,
               const std::vector<eng::SpritePtr>& spriteStar);
    void OnTap();
};
