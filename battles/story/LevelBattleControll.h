#pragma once
// The controller of one battle-story level: it switches between the
// dress-up panel and the match panel, counts plays, reports the result and
// says what the result opens and grants (the next level after the newest
// one, won or lost, and the level's reward items); the match panel stores
// them with the rest of the result.
#include <vector>

#include "battles/story/ConfigRewardBattleStory.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Resources.h"

class AvatarBS;
class UIBS;

class LevelBattleControll : public eng::Behaviour {
  public:
    static eng::Ref<LevelBattleControll> instance;

    eng::Ref<AvatarBS> avatar;                        // content
    eng::Ref<eng::GameObject> avatarFake;             // content: the rival's object
    eng::Ref<UIBS> uIBS;                              // content
    eng::Ref<eng::GameObject> uiBattle;               // content: the dress-up panel
    eng::Ref<eng::GameObject> panelBattle;            // the match panel: second child of the parent
    eng::Ref<eng::GameObject> bgLevel;                // content: the intro background
    ConfigRewardBattleStory configRewardBattleStory;  // content

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;

    void OnOffPanelBattle(bool show);
    // Showing the dress-up panel also hides a shown intro background.
    void OnOffUiBattle(bool show);
    void OffAllAvatar();
    // Reports the result; the next level opens when the result is stored.
    void UnlockNewLevel();
    bool OpensNextLevel() const;
    void OnAvatarMain();
    // The sprites of the level's reward items (RewardItems), for the popup.
    std::vector<eng::SpritePtr> GetSpriteReward();
    // The level's reward items that the template's lists hold.
    std::vector<IndexItem> RewardItems() const;

  private:
    int Level() const;
};
