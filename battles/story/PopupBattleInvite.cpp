#include "battles/story/PopupBattleInvite.h"

#include <algorithm>

#include "battles/story/BattleStoryController.h"
#include "foundation/Data.h"
#include "foundation/GameHost.h"
#include "foundation/SeamlessData.h"
#include "foundation/UiController.h"
#include "foundation/UiControllerStart.h"
#include "platform/Layout.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"

ENG_REGISTER_COMPONENT(PopupBattleInvite);

void PopupBattleInvite::Serialize(eng::Fields& f) {
    f("btYes", btYes);
    f("btNo", btNo);
    f("btClose", btClose);
}

void PopupBattleInvite::Awake() {
    if (btYes) btYes->onClick.Add([this] { BtYes(); }, this);
    for (const auto& bt : {btNo, btClose})
        if (bt) bt->onClick.Add([this] { BtNo(); }, this);
}

void PopupBattleInvite::OnEnable() {
    if (SeamlessData* sd = SeamlessData::instance.get()) sd->showBattleInvite = false;
}

void PopupBattleInvite::BtYes() {
    GameHost::Get().PlaySoundClick();
    // With every level open there is no newer one: the last level waits.
    if (SeamlessData* sd = SeamlessData::instance.get())
        sd->levelBattleStory =
            BattleStoryController::ClampLevelIndex(Data::LevelBattleStoryUnlock());
    GameHost::Get().LoadScene(SceneType::BattleStory);
}

void PopupBattleInvite::BtNo() {
    GameHost::Get().PlaySoundClick();
    if (eng::SceneManager::ActiveSceneName() == "Start") {
        UiControllerStart* ui = UiControllerStart::instance.get();
        if (!ui) return;
        ui->ClosePopupBattleInvite();
        // The home scene never stays empty: the menu comes back when neither
        // the menu nor the hub was under the invitation.
        if (!ui->ShowsScreen(gameObject())) ui->OpenPopupStart();
    } else if (UiController* ui = UiController::instance.get()) {
        ui->ClosePopupBattleInvite();
    }
}
