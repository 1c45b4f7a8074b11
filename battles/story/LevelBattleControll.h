#pragma once
// The controller of one battle-story level: it switches between the
// dress-up panel and the match panel, and hides the level's intro background
// once the dress-up panel shows.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class LevelBattleControll : public eng::Behaviour {
  public:
    static eng::Ref<LevelBattleControll> instance;

    eng::Ref<eng::GameObject> avatarFake;   // content: the rival's object
    eng::Ref<eng::GameObject> uiBattle;     // content: the dress-up panel
    eng::Ref<eng::GameObject> panelBattle;  // the match panel: second child of the parent
    eng::Ref<eng::GameObject> bgLevel;      // content: the intro background

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;

    void OnOffPanelBattle(bool show);
    // Showing the dress-up panel also hides a shown intro background.
    void OnOffUiBattle(bool show);
};
