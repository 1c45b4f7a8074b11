#include "battles/story/LevelBattleControll.h"

#include "platform/Layout.h"

ENG_REGISTER_COMPONENT(LevelBattleControll);

eng::Ref<LevelBattleControll> LevelBattleControll::instance;

void LevelBattleControll::Serialize(eng::Fields& f) {
    f("avatarFake", avatarFake);
    f("uiBattle", uiBattle);
    f("bgLevel", bgLevel);
}

void LevelBattleControll::Awake() {
    instance = this;
}

void LevelBattleControll::Start() {
    eng::GameObject* parent = gameObject()->parent();
    if (parent && parent->childCount() > 1) panelBattle = parent->GetChild(1);
}

void LevelBattleControll::OnOffPanelBattle(bool show) {
    if (panelBattle) panelBattle->SetActive(show);
}

void LevelBattleControll::OnOffUiBattle(bool show) {
    if (uiBattle) uiBattle->SetActive(show);
    if (show && bgLevel && bgLevel->activeSelf()) bgLevel->SetActive(false);
}
