/*
 * Runs a battle as a chain of delayed steps and callbacks, from preview to result. Submitting
 * slides both backgrounds in and starts the countdown, whose end shows the bot and schedules the
 * starting points and the tap button. Gains go to the two score views until a second completion
 * call freezes them, and the winner is then taken from the views. The result is stored once,
 * before the win or loss content appears. The exit buttons leave their choice in SeamlessData
 * before they load a scene, so that the choice outlives this panel.
 */
#include "battles/story/PanelBattleStory.h"

#include <string>
#include <utility>

#include "battles/CreateFxPoin.h"
#include "battles/FxAddPoint.h"
#include "battles/ViewScore.h"
#include "battles/WaitCountDown.h"
#include "battles/story/AvatarBS.h"
#include "battles/story/AvatarFakeStory.h"
#include "battles/story/BattleStoryController.h"
#include "battles/story/BattleStoryRecords.h"
#include "battles/story/BattleStoryResult.h"
#include "battles/story/LevelBattleControll.h"
#include "battles/story/ScreenShotBattleS.h"
#include "battles/story/UIBS.h"
#include "battles/story/UiBattleS.h"
#include "foundation/Data.h"
#include "foundation/GameHost.h"
#include "foundation/SeamlessData.h"
#include "foundation/Wallet.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

ENG_REGISTER_COMPONENT(PanelBattleStory);

eng::Ref<PanelBattleStory> PanelBattleStory::instance;

namespace {

constexpr float kWaitCount = 0.35f, kBgMove = 0.4f, kBgBack = 0.55f;
// kSetWin is shorter than kImgV and both timers start together in OnAvatarFake, so the starting
// points are computed before the tap button appears.
constexpr float kImgV = 0.25f, kSetWin = 0.21f, kImgVScale = 0.45f;
constexpr float kBonusFly = 0.4f, kDelayUserWin = 0.4f;

AvatarBS* Player() {
    return AvatarBS::instance.get();
}

int Level() {
    AvatarBS* player = Player();
    return player ? player->level : 1;
}

}  // namespace

void PanelBattleStory::Serialize(eng::Fields& f) {
    f("btBackpreview", btBackpreview);
    f("btEditName", btEditName);
    f("btSubmit", btSubmit);
    f("boxCoin", boxCoin);
    f("boxMode", boxMode);
    f("waitCountDown", waitCountDown);
    f("viewComment", viewComment);
    f("uiEnd", uiEnd);
    f("contentWin", contentWin);
    f("contentLose", contentLose);
    f("popupEndBattle", popupEndBattle);
    f("textPointEnd_1", textPointEnd_1);
    f("textPointEnd_2", textPointEnd_2);
    f("bgAvatarPlayer", bgAvatarPlayer);
    f("bgAvatarFake", bgAvatarFake);
    f("imgV", imgV);
    f("btBonusPoint", btBonusPoint);
    f("animHandTap", animHandTap);
    f("viewPoint_1", viewPoint_1);
    f("viewPoint_2", viewPoint_2);
    f("objEditName", objEditName);
    f("editName", editName);
    f("confirmEditName", confirmEditName);
    f("createFxPoin", createFxPoin);
    f("FxAP", FxAP);
    f("mainPanel", mainPanel);
    f("screenShot", screenShot);
    f("popupGetReward", popupGetReward);
    f("btNextLevel", btNextLevel);
    f("btReplay", btReplay);
    f("btHome", btHome);
    f("btBackToSelectLevel", btBackToSelectLevel);
    f("btRank", btRank);
    f("btGotoAvatar", btGotoAvatar);
    f("btGotoBattle", btGotoBattle);
    f("btSave", btSave);
    f("btShare", btShare);
    f("btEditNameVideo", btEditNameVideo);
    f("btEditNameCoin", btEditNameCoin);
    f("btClosePopupEndBattle", btClosePopupEndBattle);
}

void PanelBattleStory::Awake() {
    instance = this;
    IPanelBattleStory::Publish(this);
    // The resting positions are saved before a slide moves the backgrounds to x = 0;
    // MoveBackBgAvatar returns to them. Read later, they would hold the match position instead.
    if (bgAvatarPlayer) posAvatarPlayer = bgAvatarPlayer->transform().localPosition();
    if (bgAvatarFake) posAvatarFake = bgAvatarFake->transform().localPosition();
    if (editName) {
        editName->SetInteractable(false);
        editName->SetCharacterLimit(kNameLimit);
        // This runs whenever editing ends, so ActionSubmitText checks editingName itself to tell a
        // paid rename from other endings.
        editName->onEndEdit.Add([this](const std::string&) { ActionSubmitText(); }, this);
    }
    // This may still be empty here if the bot has not woken yet; OnAvatarFake looks again through
    // the level.
    avatarFake = AvatarFakeStory::instance;
    // The countdown's end is what carries the match on to the bot and the scoring.
    if (waitCountDown) waitCountDown->onEnd = [this] { OnAvatarFake(); };
    auto wire = [this](const eng::Ref<eng::Button>& bt, void (PanelBattleStory::*op)()) {
        if (bt) bt->onClick.Add([this, op] { (this->*op)(); }, this);
    };
    // Content may leave out an object or its Button component; such an entry is skipped and the
    // others are still wired.
    auto wireObject = [&](const eng::Ref<eng::GameObject>& g, void (PanelBattleStory::*op)()) {
        if (auto* bt = g ? g->GetComponent<eng::Button>() : nullptr) wire(bt, op);
    };
    wireObject(btBackpreview, &PanelBattleStory::BtBackPreview);
    wireObject(btEditName, &PanelBattleStory::BtStartEditName);
    wireObject(btSubmit, &PanelBattleStory::BtSubmit);
    wireObject(btBonusPoint, &PanelBattleStory::BtBonusPoint);
    for (const auto& bt : btNextLevel) wire(bt, &PanelBattleStory::BtNextLevel);
    for (const auto& bt : btReplay) wire(bt, &PanelBattleStory::BtReplay);
    wire(btHome, &PanelBattleStory::BtHome);
    wire(btBackToSelectLevel, &PanelBattleStory::BtBackToSelectLevel);
    wire(btRank, &PanelBattleStory::BtRank);
    wire(btGotoAvatar, &PanelBattleStory::GotoAvatar);
    wire(btGotoBattle, &PanelBattleStory::GotoBattle);
    wire(btEditNameVideo, &PanelBattleStory::BtEditNameBuyVideo);
    wire(btEditNameCoin, &PanelBattleStory::BtEditNameBuyCoin);
    wire(btClosePopupEndBattle, &PanelBattleStory::BtClosePopupEndBattle);
    // Save and share pass a mode to another component, so they cannot go through wire, which takes
    // only this panel's methods without arguments.
    if (btSave)
        btSave->onClick.Add(
            [this] {
                if (screenShot) screenShot->OnSaveScreenshotTapped(ScreenShotBattleS::kSave);
            },
            this);
    if (btShare)
        btShare->onClick.Add(
            [this] {
                if (screenShot) screenShot->OnSaveScreenshotTapped(ScreenShotBattleS::kShare);
            },
            this);
}

void PanelBattleStory::OnEnable() {
    // Counts each enabling of the panel, not each finished match.
    Data::SetCountBattle(Data::CountBattle() + 1);
}

void PanelBattleStory::OnDestroy() {
    // Clears the pointer only while it still names this panel; a newer panel that has already
    // taken it over in Awake keeps it.
    if (instance.get() == this) instance = nullptr;
}

void PanelBattleStory::Show(const eng::Ref<eng::GameObject>& g, bool shown) const {
    if (g) g->SetActive(shown);
}

eng::GameObject* PanelBattleStory::ViewPoint_1() {
    return viewPoint_1 ? viewPoint_1->gameObject() : nullptr;
}

void PanelBattleStory::OnOffObjEditName(bool show) {
    for (const auto& g : objEditName) Show(g, show);
}

// ---- preview and name ----

void PanelBattleStory::ActionPreview() {
    Show(btBackpreview, true);
    Show(btEditName, true);
    if (LevelBattleControll* level = LevelBattleControll::instance.get())
        level->OnOffUiBattle(false);
    if (AvatarBS* player = Player()) player->MoveAvatarSubmit();
}

// Undoes ActionPreview: the two buttons go, the dress-up panel returns and the avatar moves back.
// It also switches this whole panel off.
void PanelBattleStory::BtBackPreview() {
    GameHost::Get().PlaySoundClick();
    Show(btBackpreview, false);
    Show(btEditName, false);
    gameObject()->SetActive(false);
    if (LevelBattleControll* level = LevelBattleControll::instance.get())
        level->OnOffUiBattle(true);
    if (AvatarBS* player = Player()) player->MoveAvatarBackSubmit();
}

void PanelBattleStory::BtStartEditName() {
    if (editingName) return;
    GameHost::Get().ShowVideo(
        [self = eng::Ref<PanelBattleStory>(this)] {
            if (self) self->ActionEditName();
        },
        "battle", "edit_name");
}

void PanelBattleStory::BtEditNameBuyVideo() {
    BtStartEditName();
}

void PanelBattleStory::BtEditNameBuyCoin() {
    // The order matters: the open-rename test comes first, so a second press is turned away before
    // Wallet::Charge can take coins. A failed charge leaves the field closed.
    if (editingName || !Wallet::Charge(Currency::Coin, kNamePrice)) return;
    ActionEditName();
}

void PanelBattleStory::ActionEditName() {
    // Set before the field opens, so that both purchase paths refuse another sale and
    // ActionSubmitText knows that this edit was bought.
    editingName = true;
    if (auto* bt = btEditName ? btEditName->GetComponent<eng::Button>() : nullptr)
        bt->SetInteractable(false);
    OffConfirmeditName();
    if (editName) {
        editName->SetInteractable(true);
        editName->ActivateInputField();
    }
}

void PanelBattleStory::ActionSubmitText() {
    if (!editName) return;
    editName->SetInteractable(false);
    if (AvatarBS* player = Player()) player->SetTextName(editName->text());
    // The typed name has been passed to the avatar by now, whatever ended the edit. Only a bought
    // rename goes on to bring back the offer and the edit button.
    if (!editingName) return;
    // Submitted: another rename may be bought.
    editingName = false;
    Show(confirmEditName, true);
    if (auto* bt = btEditName ? btEditName->GetComponent<eng::Button>() : nullptr)
        bt->SetInteractable(true);
}

void PanelBattleStory::OffConfirmeditName() {
    Show(confirmEditName, false);
}

// ---- submit and match ----

void PanelBattleStory::BtSubmit() {
    GameHost::Get().LogEvent("battle_submit");
    GameHost::Get().PlaySoundClick();
    Show(boxCoin, false);
    // Hidden before the ShowInter call, because the match starts only in its callback and a second
    // press in between would submit twice.
    Show(btSubmit, false);
    GameHost::Get().ShowInter(
        [self = eng::Ref<PanelBattleStory>(this)] {
            if (self) self->ActionSubmit();
        },
        "battle");
}

void PanelBattleStory::ActionSubmit() {
    // The wait of 0.35 s is shorter than the 0.4 s slide, so the crowd and the countdown appear
    // while the backgrounds are settling.
    Invoke("OnWaiteCount", kWaitCount, [this] { OnWaiteCount(); });
    if (AvatarBS* player = Player()) player->MoveAvatarFirst();
    Show(btBackpreview, false);
    Show(btEditName, false);
    MoveBgAvatarFake();
    MoveBgAvatarPLayer();
    if (UIBS* panel = UIBS::instance.get()) panel->SubmitEventUseItem();
}

void PanelBattleStory::MoveBgAvatarFake() {
    if (bgAvatarFake)
        eng::Tweens::MoveX(bgAvatarFake->transform(), 0, kBgMove).SetEase(eng::Ease::OutBounce);
}

void PanelBattleStory::MoveBgAvatarPLayer() {
    if (bgAvatarPlayer)
        eng::Tweens::MoveX(bgAvatarPlayer->transform(), 0, kBgMove).SetEase(eng::Ease::OutBounce);
}

void PanelBattleStory::OnWaiteCount() {
    OnViewComment();
    if (waitCountDown) waitCountDown->gameObject()->SetActive(true);
}

void PanelBattleStory::OnViewComment() {
    Show(viewComment, true);
}

void PanelBattleStory::OffViewComment() {
    // The crowd is destroyed, not hidden, so it cannot be shown again on this panel.
    if (viewComment) eng::Destroy(viewComment.get());
}

void PanelBattleStory::OnAvatarFake() {
    // The bot's object sleeps until it shows: find it through the level.
    if (!avatarFake)
        if (LevelBattleControll* level = LevelBattleControll::instance.get())
            if (level->avatarFake) avatarFake = level->avatarFake->GetComponent<AvatarFakeStory>();
    if (AvatarFakeStory* bot = avatarFake.get()) bot->Show();
    Invoke("OnImgV", kImgV, [this] { OnImgV(); });
    Invoke("SetWinBattle", kSetWin, [this] { SetWinBattle(); });
}

int PanelBattleStory::SetPoint(int countUseItem, int countUnlockItem) {
    // For example, 5 edits and 2 unlocked items give 100 + 4 * 5 + 3 * 2 = 126. With no edits and
    // no unlocks the result is the base of 100.
    return kBasePoint + kPerEdit * countUseItem + kPerUnlock * countUnlockItem;
}

void PanelBattleStory::SetWinBattle() {
    // A missing dress-up panel or bot counts as zero edits and zero unlocks, so that side still
    // gets the base points. These values feed the log and the battle_complete event; the winner
    // comes from the score views in SetUserWin.
    UIBS* panel = UIBS::instance.get();
    pointAvatar =
        SetPoint(panel ? panel->countEditComplete : 0, panel ? panel->countItemUnlocked : 0);
    AvatarFakeStory* bot = avatarFake.get();
    pointAvatarFake = SetPoint(bot ? bot->CountItemUsed() : 0, bot ? bot->countItemUnlock : 0);
    eng::Log::Info("pointAvatar = " + std::to_string(pointAvatar));
    eng::Log::Info("pointAvatarFake = " + std::to_string(pointAvatarFake));
}

void PanelBattleStory::OnViewScore() {
    if (viewPoint_1) viewPoint_1->gameObject()->SetActive(true);
    if (viewPoint_2) viewPoint_2->gameObject()->SetActive(true);
}

void PanelBattleStory::OffViewScore() {
    if (viewPoint_1) viewPoint_1->gameObject()->SetActive(false);
    if (viewPoint_2) viewPoint_2->gameObject()->SetActive(false);
    OffViewComment();
}

void PanelBattleStory::UpdateViewScore_1(int gain, std::function<void()> then) {
    // Once the scores are frozen, or when there is no view, the gain is dropped together with its
    // callback. Callers must not rely on then being run.
    if (dontUpdatePoint || !viewPoint_1) return;
    viewPoint_1->UpdatePoint(gain, std::move(then));
}

void PanelBattleStory::UpdateViewScore_2(int gain, std::function<void()> then) {
    if (dontUpdatePoint || !viewPoint_2) return;
    viewPoint_2->UpdatePoint(gain, std::move(then));
}

void PanelBattleStory::OnImgV() {
    if (imgV) {
        imgV->SetActive(true);
        // Starts from zero so that the tween has a pop to play; at its normal size there would be
        // nothing to grow.
        imgV->transform().SetLocalScale({0, 0});
        eng::Tweens::Scale(imgV->transform(), 1, kImgVScale).SetEase(eng::Ease::OutBounce);
    }
    Show(btBonusPoint, true);
    Show(animHandTap, true);
}

void PanelBattleStory::BtBonusPoint() {
    // Limits the tap rate: after an accepted tap, others are ignored until SetStatuscanTap runs
    // 0.3 s later. Taps at 0 s and 0.2 s therefore give one bonus.
    if (!canTap) return;
    canTap = false;
    CreateFXBonusCoin();
    Invoke("SetStatuscanTap", kTapGap, [this] { SetStatuscanTap(); });
    Show(animHandTap, false);
}

void PanelBattleStory::SetStatuscanTap() {
    canTap = true;
}

void PanelBattleStory::CreateFXBonusCoin() {
    eng::Guard("PanelBattleStory::CreateFXBonusCoin", [&] {
        eng::GameObject* spark =
            eng::Layouts::Instantiate(FxAP, gameObject(), eng::Input::mousePosition());
        auto* fx = spark ? spark->GetComponent<FxAddPoint>() : nullptr;
        // The bonus does not depend on the effect. If no spark with FxAddPoint could be made, the
        // points are added at once, and the return keeps them from being added a second time on
        // arrival.
        if (!fx) {
            if (spark) eng::Destroy(spark);
            AddPointBonus();
            return;
        }
        // The points are added when the spark reaches the player's score, 0.4 s after the tap.
        fx->Movement(ViewPoint_1(), kBonusFly, [self = eng::Ref<PanelBattleStory>(this)] {
            if (self) self->AddPointBonus();
        });
    });
}

void PanelBattleStory::AddPointBonus() {
    if (createFxPoin) createFxPoin->CreateFx();
    // The active test matters for sparks still in flight when the scores freeze:
    // CheckAddPointComplete has hidden the button by then, so they play their effect but add
    // nothing.
    if (btBonusPoint && btBonusPoint->activeSelf() && viewPoint_1) viewPoint_1->UpdatePointBonus();
}

void PanelBattleStory::CheckAddPointComplete() {
    countAddPointComplete += 1;
    // Exactly the second call ends the scoring. The first only counts, and a third or later one
    // takes the counter past 2 and is ignored, so the winner is not scheduled twice.
    if (countAddPointComplete != 2) return;
    // Frozen before the 0.4 s delay, so that no further gains through UpdateViewScore_1 or
    // UpdateViewScore_2 change the totals SetUserWin is about to compare.
    dontUpdatePoint = true;
    Show(btBonusPoint, false);
    Show(animHandTap, false);
    Invoke("DelaySetUserWin", kDelayUserWin, [this] { DelaySetUserWin(); });
}

void PanelBattleStory::DelaySetUserWin() {
    // The winner is set first, so whatever the bot starts next can already read userWin.
    SetUserWin();
    if (AvatarFakeStory* bot = avatarFake.get()) bot->DelayEndAddPoint();
}

void PanelBattleStory::SetUserWin() {
    // Uses the counts held by the score views, not pointAvatar and pointAvatarFake. A missing view
    // counts as 0, so with both missing the player loses.
    const int mine = viewPoint_1 ? viewPoint_1->countPoint : 0;
    const int theirs = viewPoint_2 ? viewPoint_2->countPoint : 0;
    userWin = theirs < mine;  // a tie goes to the rival
}

bool PanelBattleStory::StoreResult(int popupHearts) {
    if (resultStored) return false;
    // Set before the attempt, so a failed store is not tried again: a later call returns false,
    // and ShowUiEnd skips its own store.
    resultStored = true;
    BattleStoryResult result;
    result.levelIndex = Level() - 1;
    result.win = userWin;
    // With 50 popup hearts a win stores 50 + 100 = 150 and a loss stores 50.
    result.hearts = popupHearts + (userWin ? kWinHearts : 0);
    result.firstWin = userWin && !Data::FirstSavePicture();
    // With no level controller the result keeps its default for the next level and its item list.
    if (LevelBattleControll* level = LevelBattleControll::instance.get()) {
        result.opensNext = level->OpensNextLevel();
        result.items = level->RewardItems();
    }
    if (AvatarBS* player = Player()) result.indexChar = player->indexChar;
    const BattleStoryResult::Outcome outcome = result.Store();
    using Outcome = BattleStoryResult::Outcome;
    // The rating prompt is armed only by a first win that was at least partly stored;
    // DelayOpenRate reads the flag on the way out.
    if (outcome != Outcome::NotStored && result.firstWin) showRate = true;
    if (outcome != Outcome::Stored) {
        // Damaged stored data is kept; the player learns what was not saved.
        // The notice goes over the whole level, avatars included.
        eng::RectTransform* level = transform().parent();
        eng::GameObject* notice = eng::Layouts::Instantiate(
            kResultNotSavedLayout, level ? level->gameObject() : gameObject());
        if (outcome == Outcome::StoredWithoutHearts && notice)
            if (eng::GameObject* text = notice->FindChild("Text"))
                if (auto* label = text->GetComponent<eng::Text>()) label->SetText("Hearts not paid");
    }
    // A result that lacks only the star still counts as paid. One stored without its hearts
    // returns false, although other parts of it were saved.
    return outcome == Outcome::Stored || outcome == Outcome::StoredWithoutStar;
}

void PanelBattleStory::MoveBackBgAvatar() {
    if (bgAvatarPlayer)
        eng::Tweens::LocalMove(bgAvatarPlayer->transform(), posAvatarPlayer, kBgBack)
            .SetEase(eng::Ease::Linear);
    if (bgAvatarFake)
        eng::Tweens::LocalMove(bgAvatarFake->transform(), posAvatarFake, kBgBack)
            .SetEase(eng::Ease::Linear);
    Show(imgV, false);
}

// ---- result ----

void PanelBattleStory::ShowResult() {
    // With a heart popup the result panel must wait: OnPopupWin leads to ShowUiEnd later. Showing
    // both now would store the result with 0 popup hearts.
    if (popupGetReward) {
        popupGetReward->SetActive(true);
        return;
    }
    ShowUiEnd();
}

void PanelBattleStory::ShowUiEnd() {
    // The panel can be reached directly or through the popup, so a repeated call must change
    // nothing.
    if (resultShown) return;
    resultShown = true;
    // userWin must be final by this point, because both the stored result and the content shown
    // below depend on it.
    if (!resultStored) StoreResult(0);
    Show(contentWin, userWin);
    Show(contentLose, !userWin);
    // The end-of-battle card keeps the final scores once the score views are gone.
    if (textPointEnd_1 && viewPoint_1)
        textPointEnd_1->SetText(std::to_string(viewPoint_1->countPoint));
    if (textPointEnd_2 && viewPoint_2)
        textPointEnd_2->SetText(std::to_string(viewPoint_2->countPoint));
    Show(uiEnd, true);
    if (LevelBattleControll* level = LevelBattleControll::instance.get()) level->OnAvatarMain();
    Show(boxMode, true);
}

void PanelBattleStory::BtNextLevel() {
    GameHost::Get().PlaySoundClick();
    ActionNext();
}

void PanelBattleStory::ActionNext() {
    GameHost::Get().PlaySoundClick();
    // Level() counts from 1 and indexes from 0, so on level 3, whose own index is 2, this is 3
    // without adding anything.
    const int next = Level();  // the next level's index
    if (next >= BattleStoryController::kLevelCount) {
        // After the last level there is none to play: the level map.
        BattleStoryController::LoadMap();
        return;
    }
    if (SeamlessData* sd = SeamlessData::instance.get()) sd->levelBattleStory = next;
    BattleStoryController::LoadLevel();
}

void PanelBattleStory::BtReplay() {
    GameHost::Get().LogEvent("repeat_level_" + std::to_string(Level() - 1));
    GameHost::Get().PlaySoundClick();
    // Replay writes the current level's own index, Level() - 1, where ActionNext writes Level().
    // The chat flag must also be set before the level loads again.
    if (SeamlessData* sd = SeamlessData::instance.get()) {
        sd->dontShowChatBattle = true;
        sd->levelBattleStory = Level() - 1;
    }
    BattleStoryController::LoadLevel();
}

void PanelBattleStory::BtHome() {
    GameHost::Get().ShowInter(
        [self = eng::Ref<PanelBattleStory>(this)] {
            if (self) self->ActionHome();
        },
        "battle");
}

void PanelBattleStory::ActionHome() {
    if (SeamlessData* sd = SeamlessData::instance.get()) sd->onPopupStart = true;
    GameHost::Get().LoadScene(SceneType::Start);
}

void PanelBattleStory::BtBackToSelectLevel() {
    GameHost::Get().PlaySoundClick();
    // Runs before the scene change because it needs this panel's showRate; the request itself is
    // handed to SeamlessData.
    DelayOpenRate();
    if (SeamlessData* sd = SeamlessData::instance.get()) sd->onPopupStart = true;
    GameHost::Get().LoadScene(SceneType::Start);
}

void PanelBattleStory::DelayOpenRate() {
    if (!showRate) return;
    if (SeamlessData* sd = SeamlessData::instance.get()) {
        // The daily popup is switched off so that it does not compete with the rating prompt.
        sd->showPopupDaily = false;
        sd->DelayShowRate();
    }
}

void PanelBattleStory::BtRank() {
    GameHost::Get().LogEvent("wwin_batte_rank", "event", "rank");
    GameHost::Get().PlaySoundClick();
    OpenPopupRank();
}

void PanelBattleStory::OpenPopupRank() {
    Show(contentLose, false);
    Show(contentWin, false);
    // The win and loss contents are hidden on every press, but a popup that still exists is reused
    // instead of being stacked with a second one.
    if (_popupRank) return;
    eng::Guard("PanelBattleStory::OpenPopupRank", [&] {
        // Under the scene's main panel, so that it covers the level's avatars.
        eng::GameObject* at = mainPanel             ? mainPanel.get()
                              : UiBattleS::instance ? UiBattleS::instance->gameObject()
                                                    : gameObject();
        // The popup is placed at its parent's position, whichever of the three possible parents
        // was found.
        _popupRank = eng::Layouts::Instantiate(eng::Layouts::Load("UI/Battle/PopupRank"), at,
                                               at->transform().position());
    });
}

void PanelBattleStory::GotoAvatar() {
    GameHost::Get().PlaySoundClick();
    // The request is written before the load, since this panel does not carry it into the start
    // scene itself.
    if (SeamlessData* sd = SeamlessData::instance.get()) {
        sd->optionOpenPopupFunction = OptionOpenPopupFunction::create;
        sd->onPopupFunction = true;
    }
    GameHost::Get().LoadScene(SceneType::Start);
}

void PanelBattleStory::GotoBattle() {
    GameHost::Get().PlaySoundClick();
    // Only the character index is drawn anew; levelBattleStory is left as it was for the reload.
    if (SeamlessData* sd = SeamlessData::instance.get())
        sd->indexCharBattle = eng::Random::Range(0, 4);
    BattleStoryController::LoadLevel();
}

void PanelBattleStory::BtClosePopupEndBattle() {
    GameHost::Get().PlaySoundClick();
    Show(popupEndBattle, false);
}
