/*
 * Pays the match's hearts once and hands over to the end screen. OnEnable takes the result from
 * the panel and sets the reward; the plain button, the error popup's close event and the video's
 * callbacks then all lead to Collect, which plays the payout on timers. Two flags keep these roads
 * apart: paid_ ends the choice for good, and videoPending_ marks a video whose outcome is still
 * open.
 */
#include "battles/free/PopupWin.h"

#include <utility>

#include "battles/free/CoinFly.h"
#include "battles/free/PanelBattle.h"
#include "battles/free/UiBattleController.h"
#include "foundation/GameHost.h"
#include "foundation/PopupError.h"
#include "foundation/Wallet.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

ENG_REGISTER_COMPONENT(PopupWin);

eng::Ref<PopupWin> PopupWin::instance;

namespace {

constexpr float kPulseUp = 1.07f, kPulseDown = 0.92f;
constexpr float kPulseUpSeconds = 0.7f, kPulseDownSeconds = 1.4f;
constexpr float kZoomInDelay = 0.47f, kZoomOutDelay = 0.97f;

}  // namespace

CountUpStep PopupWin::StepFor(int coin) {
    if (coin > 700) return {10, 1.f / 300.f};
    if (coin > 200) return {5, 0.005f};
    return {5, 0.01f};
}

void PopupWin::Serialize(eng::Fields& f) {
    f("title", title);
    f("textHeart", textHeart);
    f("textHeartBonus", textHeartBonus);
    f("textHeartBonus1", textHeartBonus1);
    f("textCoin", textCoin);
    f("viewBt", viewBt);
    f("viewHeart", viewHeart);
    f("btGetCoin", btGetCoin);
    f("btBonusCoin", btBonusCoin);
    f("btClose", btClose);
    f("createHeartFly", createHeartFly);
    f("spriteTile", spriteTile);
    f("posCreateCoin", posCreateCoin);
}

void PopupWin::Awake() {
    instance = this;
    heartCurrent = Wallet::Balance(Currency::Heart);
    coinCurrent = Wallet::Balance(Currency::Coin);
    // The box's resting place, kept because Collect moves it away and has to bring it back.
    if (viewHeart) viewHeartX = viewHeart->transform().localPosition().x;
    if (btGetCoin) btGetCoin->onClick.Add([this] { BtGetCoin(); }, this);
    if (btBonusCoin) btBonusCoin->onClick.Add([this] { BtBonusCoin(); }, this);
    PopupError::OnCloseInBattle.Add([this] { GetCoinWhenNoAds(); }, this);
}

void PopupWin::OnEnable() {
    PanelBattle* panel = PanelBattle::instance.get();
    // Without a panel the result counts as a loss: 10 hearts and the second title sprite.
    userWin = panel && panel->userWin;
    heartBonus = userWin ? kWinHearts : kLoseHearts;
    const size_t tile = userWin ? 0 : 1;
    if (title && tile < spriteTile.size()) title->SetSprite(spriteTile[tile]);
    if (textHeartBonus) textHeartBonus->SetText(std::to_string(heartBonus));
    if (textHeartBonus1) textHeartBonus1->SetText(std::to_string(heartBonus * kVideoTimes));
    if (textHeart) textHeart->SetText(std::to_string(heartCurrent));
    Invoke("ShowViewBt", kShowButtons, [this] {
        if (!viewBt) return;
        eng::Tweens::Scale(viewBt->transform(), 1.f, kButtonsSeconds).OnComplete([this] {
            Pulse(true);
        });
    });
}

void PopupWin::OnDestroy() {
    PopupError::OnCloseInBattle.Remove(this);
    if (instance.get() == this) instance = nullptr;
}

// The bonus button breathes for as long as the popup lives; each tween
// starts before the one before it ends.
void PopupWin::Pulse(bool in) {
    if (!btBonusCoin) return;
    eng::RectTransform& t = btBonusCoin->gameObject()->transform();
    if (in) {
        eng::Tweens::Scale(t, kPulseUp, kPulseUpSeconds);
        // The next half starts at 0.47 s of a 0.7 s tween, and the way down is cut at 0.97 s of
        // 1.4 s, so a full breath takes 1.44 s.
        Invoke("ZoomIn", kZoomInDelay, [this] { Pulse(false); });
    } else {
        eng::Tweens::Scale(t, kPulseDown, kPulseDownSeconds);
        Invoke("ZoomOut", kZoomOutDelay, [this] { Pulse(true); });
    }
}

void PopupWin::SetButtons(bool on) {
    for (const auto& bt : {btGetCoin, btBonusCoin})
        if (bt) bt->SetInteractable(on);
}

void PopupWin::SlideBox(float x, std::function<void()> then) {
    // A layout without the box still runs the follow-up, so the chain does not stall here.
    if (!viewHeart) {
        if (then) then();
        return;
    }
    const eng::Vec2 at = viewHeart->transform().localPosition();
    auto move = eng::Tweens::LocalMove(viewHeart->transform(), {x, at.y}, kBoxSeconds)
                    .SetEase(eng::Ease::Linear);
    if (then) move.OnComplete(std::move(then));
}

void PopupWin::FlyHearts(int posIndex) {
    // The cast also turns a negative index into a huge one, which fails the range test. Leaving
    // here costs only the animation; the payment runs on its own timer in Collect.
    if (!createHeartFly || size_t(posIndex) >= posCreateCoin.size() || !posCreateCoin[size_t(posIndex)])
        return;
    eng::GameObject* target = viewHeart ? viewHeart->GetChild(0) : nullptr;
    if (!target) target = viewHeart.get();
    if (!target) return;
    createHeartFly->CreateCoin(posCreateCoin[size_t(posIndex)]->transform().position(),
                               target->transform().position());
}

void PopupWin::Collect(const char* countName, int posIndex, int hearts, float closeAfter) {
    // Set before anything is granted: the count-up starts only after kCountAfter, and a second tap
    // or a late video answer in that gap must find the reward taken.
    paid_ = true;
    SetButtons(false);
    if (textHeart) textHeart->SetText(std::to_string(heartCurrent));
    SlideBox(kBoxOutX, [this, posIndex] { FlyHearts(posIndex); });
    Invoke(countName, kCountAfter, [this, hearts] {
        StartCoroutine(waitUpdateHeart(hearts, [this] { SlideBox(viewHeartX, {}); }));
    });
    // The close runs on its own timer and does not wait for the count. The plain reward passes 3.6
    // - 1.3 = 2.3 and closes at 3.6 s; the video passes 3 and closes at 4.3 s.
    Invoke("CallBackClose", kCountAfter + closeAfter, [this] { CallBackClose(); });
}

void PopupWin::BtGetCoin() {
    GameHost::Get().PlaySoundClick();
    GetCoinWhenNoAds();
}

void PopupWin::GetCoinWhenNoAds() {
    if (paid_) return;
    // With the flag down, a close reported after this payment is ignored by OnVideoClosed.
    videoPending_ = false;
    Collect("UpdateCoin", 0, heartBonus, kCloseAfterCollect - kCountAfter);
}

void PopupWin::BtBonusCoin() {
    if (paid_ || videoPending_) return;
    GameHost::Get().PlaySoundClick();
    SetButtons(false);
    videoPending_ = true;
    // The callbacks hold a reference because the popup may be gone when the video answers.
    GameHost::Get().ShowVideo(
        [self = eng::Ref<PopupWin>(this)] {
            if (!self || self->paid_) return;
            self->videoPending_ = false;
            self->Collect("UpdateHeartBobus", 1, self->heartBonus * kVideoTimes, kCloseAfterCount);
        },
        "battle", "coin",
        // Only a close without the reward pays the plain hearts here.
        [self = eng::Ref<PopupWin>(this)](GameHost::NoReward end) {
            if (self && end == GameHost::NoReward::Closed) self->OnVideoClosed();
        });
}

void PopupWin::OnVideoClosed() {
    if (!videoPending_) return;
    // The close can be reported before the reward. If the reward comes within the 0.1 s, Collect
    // has set paid_ and this call does nothing; otherwise the plain hearts are paid, and a reward
    // arriving later is turned away by paid_.
    Invoke("VideoClosed", kRewardGrace, [this] {
        if (!videoPending_ || paid_) return;
        SetButtons(true);
        GetCoinWhenNoAds();
    });
}

void PopupWin::CallBackClose() {
    // The end screen is brought up before the popup is closed; either step is skipped when its
    // object is missing.
    if (PanelBattle* panel = PanelBattle::instance.get()) panel->ShowUiEnd();
    if (UiBattleController* host = UiBattleController::instance.get()) host->ClosePopupWin();
}

// ---- offered to the layout's animations ----

void PopupWin::ShowBtCLose() {
    if (btClose) btClose->gameObject()->SetActive(true);
}

void PopupWin::OffTitle() {
    if (title) title->gameObject()->SetActive(false);
}

void PopupWin::AddHeart(int heart) {
    Wallet::Grant(Currency::Heart, heart);
}

void PopupWin::AddCoin(int coin) {
    Wallet::Grant(Currency::Coin, coin);
}

void PopupWin::UpdateCoinLast() {
    StartCoroutine(waitUpdateHeart(heartBonus, [this] { CallBackClose(); }));
}

// ---- count-ups ----

eng::Routine PopupWin::waitUpdateHeart(int coin, std::function<void()> callBack) {
    return CountUpBalance(Currency::Heart, textHeart.get(), coin,
                          StepFor(coin), 0, std::move(callBack));
}

eng::Routine PopupWin::waitUpdateCoin(int coin, std::function<void()> callBack) {
    return CountUpBalance(Currency::Coin, textCoin.get(), coin,
                          StepFor(coin), 0, std::move(callBack));
}
