/*
 * Counts a play and logs a level's first start on waking, then finds the match panel among its
 * parent's children on start. After that it only acts when called: it switches panels, hides the
 * avatars and answers what a result opens and grants. The scores it logs are read back from
 * PanelBattleStory, and the unlocked level is read from Data but not changed here.
 */
#include "battles/story/LevelBattleControll.h"

#include <string>

#include "battles/story/AvatarBS.h"
#include "battles/story/PanelBattleStory.h"
#include "battles/story/UIBS.h"
#include "foundation/Data.h"
#include "foundation/GameHost.h"
#include "platform/JsonRecord.h"
#include "platform/Layout.h"
#include "platform/Log.h"

ENG_REGISTER_COMPONENT(LevelBattleControll);

eng::Ref<LevelBattleControll> LevelBattleControll::instance;

void LevelBattleControll::Serialize(eng::Fields& f) {
    f("avatar", avatar);
    f("avatarFake", avatarFake);
    f("uIBS", uIBS);
    f("uiBattle", uiBattle);
    f("bgLevel", bgLevel);
    eng::Json reward;
    f("configRewardBattleStory", reward);
    // Content without a reward object leaves the config at its defaults.
    if (reward.is_object()) eng::json::FromJson(reward, configRewardBattleStory);
}

int LevelBattleControll::Level() const {
    return avatar ? avatar->level : 1;
}

void LevelBattleControll::Awake() {
    instance = this;
    Data::SetCount_play_battle(Data::Count_play_battle() + 1);
    // Stored levels count from 0 and avatar->level from 1, so level 3 uses index 2. With no
    // avatar, Level() gives 1 and the index is 0.
    const int index = Level() - 1;
    if (!Data::GetFirst_start_level(index)) {
        Data::SetFirst_start_level(index, true);
        GameHost::Get().LogEvent("first_time_level_" + std::to_string(index));
    }
}

void LevelBattleControll::Start() {
    eng::GameObject* parent = gameObject()->parent();
    // Index 1 needs at least two children; with fewer, panelBattle is left unset and
    // OnOffPanelBattle does nothing.
    if (parent && parent->childCount() > 1) panelBattle = parent->GetChild(1);
}

void LevelBattleControll::OnOffPanelBattle(bool show) {
    if (panelBattle) panelBattle->SetActive(show);
}

void LevelBattleControll::OnOffUiBattle(bool show) {
    if (uiBattle) uiBattle->SetActive(show);
    if (show && bgLevel && bgLevel->activeSelf()) bgLevel->SetActive(false);
}

void LevelBattleControll::OffAllAvatar() {
    UnlockNewLevel();
    if (avatarFake) avatarFake->SetActive(false);
    if (avatar) avatar->gameObject()->SetActive(false);
}

void LevelBattleControll::UnlockNewLevel() {
    const int unlock = Data::LevelBattleStoryUnlock();
    GameHost::Get().LogEvent("battle_level_number_" + std::to_string(unlock));
    PanelBattleStory* panel = PanelBattleStory::instance.get();
    // With no match panel the event reports a loss and two zero scores.
    const bool win = panel && panel->userWin;
    GameHost::Get().LogEvent("battle_complete",
                         {{"battle_result", win ? "True" : "False"},
                          {"your_score", std::to_string(panel ? panel->pointAvatar : 0)},
                          {"bot_score", std::to_string(panel ? panel->pointAvatarFake : 0)}});
    // The next level opens with the rest of the result (PanelBattleStory::StoreResult).
}

// With a stored unlock of 2, level 3 gives 3 == 2 + 1 and opens the next, while a replay of level
// 2 does not.
bool LevelBattleControll::OpensNextLevel() const {
    // The newest level opens the next one, won or lost; replays change nothing.
    return Level() == Data::LevelBattleStoryUnlock() + 1;
}

std::vector<IndexItem> LevelBattleControll::RewardItems() const {
    std::vector<IndexItem> items;
    if (!avatar) return items;
    for (const IndexItem& item : configRewardBattleStory.indexItems)
        if (avatar->SpriteOrNull(item.indexPart, item.indexSprite)) items.push_back(item);
    return items;
}

void LevelBattleControll::OnAvatarMain() {
    if (!avatar) return;
    avatar->gameObject()->SetActive(true);
    avatar->MoveAvatarToScreenShort();
}

std::vector<eng::SpritePtr> LevelBattleControll::GetSpriteReward() {
    std::vector<eng::SpritePtr> sprites;
    if (!avatar) return sprites;
    for (const IndexItem& item : configRewardBattleStory.indexItems) {
        eng::SpritePtr sprite = avatar->SpriteOrNull(item.indexPart, item.indexSprite);
        // This is the same test as in RewardItems, so the popup's sprites match the granted items
        // in number and order; here the skipped item is also logged.
        if (!sprite) {
            eng::Log::Error("LevelBattleControll: no reward item " +
                            std::to_string(item.indexPart) + "/" +
                            std::to_string(item.indexSprite));
            continue;
        }
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}
