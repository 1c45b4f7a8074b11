/*
 * Runs the level map, both inside the battle scene and as a panel on the home screen. Awake reads
 * the unlock count and the stored results, and Start passes them to the buttons and scrolls to the
 * newest stretch. A tapped button stores its level and calls BtPlay, where inScenceBattle selects
 * the way into the battle.
 */
#include "battles/story/ChooseCharBattleStory.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battles/story/BattleStoryController.h"
#include "battles/story/BattleStoryRecords.h"
#include "battles/story/BtSelectLevelBattleStory.h"
#include "foundation/Data.h"
#include "foundation/GameHost.h"
#include "foundation/PopupStart.h"
#include "foundation/SeamlessData.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ui/Button.h"

ENG_REGISTER_COMPONENT(ChooseCharBattleStory);

void ChooseCharBattleStory::Serialize(eng::Fields& f) {
    f("listBtSelectLevel", listBtSelectLevel);
    f("spriteBt", spriteBt);
    f("spriteStar", spriteStar);
    f("listBg", listBg);
    f("posFocus", posFocus);
    f("btFreePk", btFreePk);
    f("btBack", btBack);
    f("inScenceBattle", inScenceBattle);
    f("screenLoad", screenLoad);
    f("popupStart", popupStart);
}

void ChooseCharBattleStory::Awake() {
    // The upper bound is 20 and not 19: a count of 20 means that all levels are passed, which is
    // also what shows the free match button.
    levelUnlock = std::clamp(Data::LevelBattleStoryUnlock(), 0, BattleStoryRecords::kLevelCount);
    statusBtLevel = BattleStoryRecords::ReadStatusBtLevel();
    if (btBack) btBack->onClick.Add([this] { BtBack(); }, this);
    if (auto* bt = btFreePk ? btFreePk->GetComponent<eng::Button>() : nullptr)
        bt->onClick.Add([this] { BtFreePK(); }, this);
}

void ChooseCharBattleStory::Start() {
    if (btFreePk) btFreePk->SetActive(levelUnlock >= BattleStoryRecords::kLevelCount);
    SetUI();
    FocusLevelUnlock();
}

void ChooseCharBattleStory::SetUI() {
    for (const auto& ref : listBtSelectLevel) {
        BtSelectLevelBattleStory* bt = ref.get();
        if (!bt) continue;
        // These two go in before SetUi, which reads the results to pick the star; the link back to
        // the map is what OnTap uses to start play.
        bt->chooseCharBattleStory = this;
        bt->statusBtLevel = statusBtLevel;
        bt->SetUi(levelUnlock, spriteBt, spriteStar);
    }
}

void ChooseCharBattleStory::FocusLevelUnlock() {
    if (levelUnlock < kLevelsPerFocus) return;
    eng::Guard("ChooseCharBattleStory::FocusLevelUnlock", [&] {
        // One mark serves five levels: counts 5 to 9 use mark 0, 10 to 14 mark 1, and 20 uses mark
        // 3. Below 5 the map stays where it is.
        size_t mark = size_t(levelUnlock / kLevelsPerFocus - 1);
        if (mark >= posFocus.size())
            throw std::out_of_range("no scroll mark " + std::to_string(mark));
        eng::GameObject& focus = *posFocus[mark];
        // Only the mark's height is taken over; x is set to 0.
        listBg->transform().SetAnchoredPosition({0, focus.transform().anchoredPosition().y});
    });
}

int ChooseCharBattleStory::GetLevelReal(int position) {
    return BattleStoryRecords::GetLevelReal(position);
}

void ChooseCharBattleStory::BtPlay() {
    // Inside the battle scene the scene is simply loaded again; on the home screen the loading
    // cover goes up first and PopupStart does the loading.
    if (inScenceBattle) {
        BattleStoryController::LoadLevel();
        return;
    }
    if (screenLoad) screenLoad->SetActive(true);
    if (PopupStart* home = popupStart.get()) home->LoadScene();
}

void ChooseCharBattleStory::BtBack() {
    GameHost::Get().PlaySoundClick();
    // On the home screen the map is only a panel, so going back just hides it and no scene is
    // loaded.
    if (!inScenceBattle) {
        gameObject()->SetActive(false);
        return;
    }
    // SeamlessData carries the flag across the scene change, so it is set before the load.
    if (SeamlessData* sd = SeamlessData::instance.get()) sd->onPopupStart = true;
    GameHost::Get().LoadScene(SceneType::Start);
}

void ChooseCharBattleStory::BtFreePK() {
    GameHost::Get().PlaySoundClick();
    if (SeamlessData* sd = SeamlessData::instance.get())
        sd->indexCharBattle = eng::Random::Range(0, 4);
    BattleStoryController::LoadLevel();
}
