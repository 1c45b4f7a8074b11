/*
 * Drives the match from preview to the way home. Enabling the panel counts a battle and works out
 * the win chance; submitting slides the backgrounds in and starts the countdown, whose end draws
 * the result and shows the rival. The rival then reads userWin and its points from here, and calls
 * back to clear the scores, return the backgrounds and open the result popup. ShowUiEnd arranges
 * the final cards. Positions saved in Awake and the drawn result are the state these steps share,
 * so the draw has to come before the rival is shown.
 */
#include "battles/free/PanelBattle.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "battles/ViewScore.h"
#include "battles/WaitCountDown.h"
#include "battles/free/AvatarBattle.h"
#include "battles/free/AvatarFake.h"
#include "battles/free/BattleController.h"
#include "battles/free/ScreenShotBattle.h"
#include "battles/free/UiBattle.h"
#include "battles/free/UiBattleController.h"
#include "foundation/Data.h"
#include "foundation/GameHost.h"
#include "foundation/SeamlessData.h"
#include "foundation/Wallet.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/InputField.h"

ENG_REGISTER_COMPONENT(PanelBattle);

eng::Ref<PanelBattle> PanelBattle::instance;

namespace {

constexpr float kWaitCount = 0.35f, kBgMove = 0.4f, kBgBack = 0.55f;
constexpr float kImgV = 0.25f, kImgVScale = 0.45f;

}  // namespace

void PanelBattle::Serialize(eng::Fields& f) {
    f("btBackpreview", btBackpreview);
    f("btSubmit", btSubmit);
    f("waitCountDown", waitCountDown);
    f("viewComment", viewComment);
    f("avatarFake", avatarFake);
    f("uiEnd", uiEnd);
    f("bgAvatarPlayer", bgAvatarPlayer);
    f("bgAvatarFake", bgAvatarFake);
    f("imgV", imgV);
    f("viewPoint_1", viewPoint_1);
    f("viewPoint_2", viewPoint_2);
    f("objEditName", objEditName);
    f("editName", editName);
    f("confirmEditName", confirmEditName);
    f("btHome", btHome);
    f("btStartEditName", btStartEditName);
    f("btEditNameBuyVideo", btEditNameBuyVideo);
    f("btEditNameBuyCoin", btEditNameBuyCoin);
    f("btOffConfirmEditName", btOffConfirmEditName);
    f("btSave", btSave);
    f("btShare", btShare);
    f("screenShot", screenShot);
}

void PanelBattle::Awake() {
    instance = this;
    // Saved before ActionSubmit slides the backgrounds, because MoveBackBgAvatar returns them to
    // these places.
    if (bgAvatarPlayer) posAvatarPlayer = bgAvatarPlayer->transform().localPosition();
    if (bgAvatarFake) posAvatarFake = bgAvatarFake->transform().localPosition();
    if (editName) {
        // The name field stays locked until ActionEditName opens it, after a video or a coin
        // payment.
        editName->SetInteractable(false);
        editName->SetCharacterLimit(kNameLimit);
        editName->onEndEdit.Add([this](const std::string&) { ActionSubmitText(); }, this);
    }
    if (waitCountDown) waitCountDown->onEnd = [this] { OnAvatarFake(); };
    // Takes a member function pointer so that one helper serves the plain buttons; a button the
    // layout leaves unset is skipped.
    auto wire = [this](const eng::Ref<eng::Button>& bt, void (PanelBattle::*op)()) {
        if (bt) bt->onClick.Add([this, op] { (this->*op)(); }, this);
    };
    auto wireObject = [&](const eng::Ref<eng::GameObject>& g, void (PanelBattle::*op)()) {
        if (auto* bt = g ? g->GetComponent<eng::Button>() : nullptr) wire(bt, op);
    };
    wireObject(btBackpreview, &PanelBattle::BtBackPreview);
    wireObject(btSubmit, &PanelBattle::BtSubmit);
    wire(btHome, &PanelBattle::BtHome);
    wire(btStartEditName, &PanelBattle::BtStartEditName);
    wire(btEditNameBuyVideo, &PanelBattle::BtEditNameBuyVideo);
    wire(btEditNameBuyCoin, &PanelBattle::BtEditNameBuyCoin);
    wire(btOffConfirmEditName, &PanelBattle::OffConfirmeditName);
    auto picture = [this](const eng::Ref<eng::Button>& bt, int option) {
        if (bt)
            bt->onClick.Add(
                [this, option] {
                    if (screenShot) screenShot->OnSaveScreenshotTapped(option);
                },
                this);
    };
    picture(btSave, ScreenShotBattle::kSave);
    picture(btShare, ScreenShotBattle::kShare);
}

void PanelBattle::OnEnable() {
    // The count is raised first because GetPrecentWin reads it back: the first battle after a
    // stored 0 is judged as number 1.
    Data::SetCountBattle(Data::CountBattle() + 1);
    GetPrecentWin();
}

void PanelBattle::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void PanelBattle::Show(const eng::Ref<eng::GameObject>& g, bool shown) {
    // Null references are accepted, and an object already in the wanted state is left alone.
    if (g && g->activeSelf() != shown) g->SetActive(shown);
}

// ---- the draw ----

int PanelBattle::ChanceFor(int n, const std::string& stored) {
    // These defaults stay in use when the stored text yields no record; text that throws gives
    // kFallbackChance instead.
    User_win_percentage chances;
    try {
        if (auto read = Data::ReadRecord<User_win_percentage>(stored)) chances = *read;
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("PanelBattle: the win chances cannot be read: ") + e.what());
        return kFallbackChance;
    }
    // The halving is integer division, so battle 7 compares divisible(7) with divisible(3). Equal
    // answers pick percent_2, different ones percent_1, and the result is held to 0..100, the
    // scale of the draw in SetWinBattle.
    const int chance = divisible(n) == divisible(n / 2) ? chances.percent_2 : chances.percent_1;
    return std::clamp(chance, 0, 100);
}

void PanelBattle::GetPrecentWin() {
    const std::string stored = Data::User_win_percentage();
    eng::Log::Info("Data.User_win_percentage = " + stored);
    percentUserWin = ChanceFor(Data::CountBattle(), stored);
    eng::Log::Info("percent = " + std::to_string(percentUserWin));
}

void PanelBattle::SetWinBattle() {
    // With Range excluding its upper bound, a runs from 0 to 100, so a chance of 100 wins on each
    // draw.
    const int a = eng::Random::Range(0, 101);
    userWin = a <= percentUserWin;
    // The winner gets 45 to 98 points and the loser 5 to 14 fewer, so there is no tie and the
    // totals agree with userWin. A winner at 60 with a cut of 8 leaves the loser 52.
    const int winner = eng::Random::Range(45, 99);
    const int loser = winner - eng::Random::Range(5, 15);
    pointAvatar = userWin ? winner : loser;
    pointAvatarFake = userWin ? loser : winner;
}

// ---- preview and name ----

void PanelBattle::ActionPreview() {
    Show(btBackpreview, true);
    if (UiBattleController* host = UiBattleController::instance.get()) host->CloseUiBattle();
    if (AvatarBattle* player = AvatarBattle::instance.get()) player->MoveAvatarSubmit();
}

void PanelBattle::BtBackPreview() {
    GameHost::Get().PlaySoundClick();
    // Undoes ActionPreview step by step, and also switches the match panel off.
    Show(btBackpreview, false);
    if (UiBattleController* host = UiBattleController::instance.get()) host->OnUiBattle();
    if (BattleController* host = BattleController::instance.get()) host->OnOffPanelBattle(false);
    if (AvatarBattle* player = AvatarBattle::instance.get()) player->MoveAvatarBackSubmit();
}

void PanelBattle::BtStartEditName() {
    // The callback may come after the panel is gone, so it holds a reference and tests it instead
    // of using this.
    GameHost::Get().ShowVideo(
        [self = eng::Ref<PanelBattle>(this)] {
            if (self) self->ActionEditName();
        },
        "battle", "edit_name");
}

void PanelBattle::BtEditNameBuyVideo() {
    BtStartEditName();
}

void PanelBattle::BtEditNameBuyCoin() {
    // When the charge fails nothing changes: the field stays locked and the confirmation stays
    // open.
    if (!Wallet::Charge(Currency::Coin, kNamePrice)) return;
    ActionEditName();
}

void PanelBattle::ActionEditName() {
    Show(confirmEditName, false);
    if (editName) {
        // The field is made interactable before it is activated, since Awake and ActionSubmitText
        // leave it locked.
        editName->SetInteractable(true);
        editName->ActivateInputField();
    }
}

void PanelBattle::OffConfirmeditName() {
    Show(confirmEditName, false);
}

void PanelBattle::ActionSubmitText() {
    if (!editName) return;
    // Locked again as soon as editing ends, so another change of name goes through the video or
    // the payment once more.
    editName->SetInteractable(false);
    if (AvatarBattle* player = AvatarBattle::instance.get()) player->SetTextName(editName->text());
}

void PanelBattle::OnOffObjEditName(bool show) {
    for (const auto& g : objEditName) Show(g, show);
}

// ---- the match ----

void PanelBattle::BtSubmit() {
    GameHost::Get().PlaySoundClick();
    // Hidden before the interstitial is requested, so a second press cannot submit the same match
    // twice.
    Show(btSubmit, false);
    GameHost::Get().ShowInter(
        [self = eng::Ref<PanelBattle>(this)] {
            if (self) self->ActionSubmit();
        },
        "battle");
    GameHost::Get().LogEvent("battle_submit");
}

void PanelBattle::ActionSubmit() {
    // The countdown appears after 0.35 s, just before the 0.4 s slide of the backgrounds ends.
    Invoke("OnWaiteCount", kWaitCount, [this] { OnWaiteCount(); });
    if (AvatarBattle* player = AvatarBattle::instance.get()) player->MoveAvatarFirst();
    Show(btBackpreview, false);
    // Only x goes to 0; each background keeps its own height.
    for (const auto& bg : {bgAvatarFake, bgAvatarPlayer})
        if (bg)
            eng::Tweens::LocalMove(bg->transform(), {0, bg->transform().localPosition().y}, kBgMove)
                .SetEase(eng::Ease::OutBounce);
}

void PanelBattle::OnWaiteCount() {
    Show(viewComment, true);
    // When the countdown ends it calls OnAvatarFake through the onEnd handler set in Awake.
    if (waitCountDown) waitCountDown->gameObject()->SetActive(true);
}

void PanelBattle::OnAvatarFake() {
    SetIndexTransform(0);
    // Must come before the rival's Show, which copies the outcome at once and later scores up to
    // pointAvatarFake.
    SetWinBattle();
    if (AvatarFake* rival = avatarFake.get()) rival->Show();
    Invoke("OnImgV", kImgV, [this] { OnImgV(); });
}

void PanelBattle::OnImgV() {
    if (!imgV) return;
    imgV->SetActive(true);
    // Set to zero first so that the bounce grows from nothing, whatever scale the layout gave it.
    imgV->transform().SetLocalScale({0, 0});
    eng::Tweens::Scale(imgV->transform(), 1, kImgVScale).SetEase(eng::Ease::OutBounce);
}

void PanelBattle::OnViewScore() {
    if (viewPoint_1) viewPoint_1->gameObject()->SetActive(true);
    if (viewPoint_2) viewPoint_2->gameObject()->SetActive(true);
}

void PanelBattle::OffViewScore() {
    if (viewPoint_1) viewPoint_1->gameObject()->SetActive(false);
    if (viewPoint_2) viewPoint_2->gameObject()->SetActive(false);
    // Destroyed rather than hidden, so it cannot be shown again, while the score views can be
    // switched back on by OnViewScore.
    if (viewComment) eng::Destroy(viewComment.get());
}

void PanelBattle::UpdateViewScore_1(int gain, std::function<void()> then) {
    if (viewPoint_1) viewPoint_1->UpdatePoint(gain, std::move(then));
}

void PanelBattle::UpdateViewScore_2(int gain, std::function<void()> then) {
    if (viewPoint_2) viewPoint_2->UpdatePoint(gain, std::move(then));
}

void PanelBattle::SetIndexTransform(int index) {
    // Index 0 makes the panel the first child of its parent, 2 the third.
    gameObject()->SetSiblingIndex(index);
}

void PanelBattle::MoveBackBgAvatar() {
    if (bgAvatarPlayer)
        eng::Tweens::LocalMove(bgAvatarPlayer->transform(), posAvatarPlayer, kBgBack)
            .SetEase(eng::Ease::Linear);
    if (bgAvatarFake)
        eng::Tweens::LocalMove(bgAvatarFake->transform(), posAvatarFake, kBgBack)
            .SetEase(eng::Ease::Linear);
    Show(imgV, false);
}

// ---- the end ----

void PanelBattle::OnPopupWin() {
    if (UiBattleController* host = UiBattleController::instance.get()) host->CreatePopupWin();
}

eng::Rect PanelBattle::CardBounds(const eng::GameObject* avatar) {
    if (!avatar) return {};
    // The room is preferred as the card's outline, under the body or directly under the avatar;
    // the whole avatar is measured only when neither exists.
    const eng::GameObject* room = avatar->FindChild("Body/Room");
    if (!room) room = avatar->FindChild("Room");
    eng::Rect box = eng::UiTree::WorldBounds(room ? room : avatar);
    for (const char* name : {"Title", "TitleWin", "Podium", "NameTag"}) {
        const eng::GameObject* t = avatar->FindChild(name);
        if (!t || !t->activeInHierarchy()) continue;
        const eng::Rect r = eng::UiTree::WorldBounds(t);
        // An empty rectangle is skipped because its position would still stretch the union.
        if (r.width <= 0 || r.height <= 0) continue;
        // The union runs from the lowest to the highest edges: a box from 0 to 100 joined with a
        // title from -20 to 40 spans -20 to 100, a width of 120.
        const float x0 = std::min(box.x, r.x), y0 = std::min(box.y, r.y);
        const float x1 = std::max(box.x + box.width, r.x + r.width);
        const float y1 = std::max(box.y + box.height, r.y + r.height);
        box = {x0, y0, x1 - x0, y1 - y0};
    }
    return box;
}

void PanelBattle::ShowUiEnd() {
    Show(uiEnd, true);
    SetIndexTransform(2);
    // A beaten rival is moved beside the panel as the first child of the same parent, which places
    // it ahead of the panel in sibling order.
    if (userWin && avatarFake && gameObject()->parent()) {
        avatarFake->gameObject()->SetParent(gameObject()->parent(), true);
        avatarFake->gameObject()->SetAsFirstSibling();
    }
    // Comes last because it measures the cards in world space, after the parents and order have
    // been settled.
    LiftLoserCard();
}

void PanelBattle::LiftLoserCard() {
    eng::GameObject* player = AvatarBattle::instance ? AvatarBattle::instance->gameObject() : nullptr;
    eng::GameObject* rival = avatarFake ? avatarFake->gameObject() : nullptr;
    // Both cards are needed for the comparison; with either one absent nothing moves.
    if (!player || !rival) return;
    eng::GameObject* winner = userWin ? player : rival;
    eng::GameObject* loser = userWin ? rival : player;
    const eng::Rect w = CardBounds(winner), l = CardBounds(loser);
    // The loser's small card sits beside the winner's big one at about its
    // height and would overlap it: it rises until it clears the winner's top.
    const float rise = w.y + w.height * (1 + kEndCardGap) - l.y;
    // A loser that already clears the line stays put, so the card is never lowered.
    if (rise <= 0) return;
    eng::Vec2 at = loser->transform().position();
    at.y += rise;
    loser->transform().SetPosition(at);
}

void PanelBattle::ClosePopupRewardedKey() {
    if (UiBattleController* host = UiBattleController::instance.get()) host->ClosePopupRewardedKey();
    ShowUiEnd();
}

void PanelBattle::BtHome() {
    GameHost::Get().ShowInter(
        [self = eng::Ref<PanelBattle>(this)] {
            if (self) self->ActionHome();
        },
        "battle");
}

void PanelBattle::ActionHome() {
    if (UiBattle* panel = UiBattle::instance.get()) panel->SubmitEventUseItem();
    // The flag is set and the used items are reported before ForceStartGame, which may replace
    // this scene.
    if (SeamlessData* sd = SeamlessData::instance.get()) sd->onPopupStart = true;
    if (BattleController* host = BattleController::instance.get()) host->ForceStartGame();
}
