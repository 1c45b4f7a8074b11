/*
 * Carries one reward claim from the popup being enabled to the result panel. OnEnable takes the
 * match outcome and shows the base hearts, Start sets the pointer moving after a short delay, and
 * FixedUpdate sweeps it and keeps the offered total on the label. A tap then goes through
 * ShowVideo or ShowInter, and both roads end in Pay, which stores the hearts and schedules
 * ShowUiEnd. The flags paid_ and videoPending_ decide which taps and late callbacks still count,
 * so a new road to payment has to respect both.
 */
#include "battles/story/PopupGetRewardBattleStory.h"

#include <algorithm>
#include <string>

#include "battles/story/LevelBattleControll.h"
#include "battles/story/PanelBattleStory.h"
#include "battles/story/UiBattleS.h"
#include "foundation/Data.h"
#include "foundation/FxCoin.h"
#include "foundation/GameHost.h"
#include "foundation/SeamlessData.h"
#include "foundation/Wallet.h"
#include "platform/Layout.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

ENG_REGISTER_COMPONENT(PopupGetRewardBattleStory);

eng::Ref<PopupGetRewardBattleStory> PopupGetRewardBattleStory::instance;

namespace {

// Seconds from payment until the heart balance is redrawn and until the popup gives way to the
// result panel, first after a video, then after No.
constexpr float kVideoRefresh = 1.1f, kVideoClose = 3.5f, kNoRefresh = 1, kNoClose = 3;
// A win at level 18 still shows the win buttons; at level 19 the same win gets the lose set.
constexpr int kLastLevelWithNext = 18;

}  // namespace

void PopupGetRewardBattleStory::Serialize(eng::Fields& f) {
    f("spriteTile", spriteTile);
    f("titleUiEnd", titleUiEnd);
    f("textCountHeart", textCountHeart);
    f("textHeartDf", textHeartDf);
    f("textRewardCoinBonus", textRewardCoinBonus);
    f("nodeScales", nodeScales);
    f("nodeLefts", nodeLefts);
    f("nodeRights", nodeRights);
    f("scoreTarget", scoreTarget);
    f("nodeTargetSpeed", nodeTargetSpeed);
    f("btNoAds", btNoAds);
    f("btWatchAds", btWatchAds);
    f("btUiEnd_Win", btUiEnd_Win);
    f("btUiEnd_Lose", btUiEnd_Lose);
    f("iconItem", iconItem);
    f("fxHeart", fxHeart);
}

void PopupGetRewardBattleStory::Awake() {
    instance = this;
    scoreNodes.clear();
    // The three lists are matched by index and the edges are read once here, so marks moved later
    // do not change the bar. A node past the end of a mark list keeps that edge empty.
    for (size_t i = 0; i < nodeScales.size(); ++i) {
        ScoreNode node;
        node.bonusScoreScale = nodeScales[i];
        if (i < nodeLefts.size() && nodeLefts[i])
            node.previousPoint = nodeLefts[i]->transform().localPosition().x;
        if (i < nodeRights.size() && nodeRights[i])
            node.nextPoint = nodeRights[i]->transform().localPosition().x;
        scoreNodes.push_back(node);
    }
    if (btWatchAds) btWatchAds->onClick.Add([this] { OnAdTapped(); }, this);
    if (btNoAds) btNoAds->onClick.Add([this] { OnNoTapped(); }, this);
}

void PopupGetRewardBattleStory::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void PopupGetRewardBattleStory::OnEnable() {
    if (textCountHeart) textCountHeart->SetText(std::to_string(Wallet::Balance(Currency::Heart)));
    PanelBattleStory* panel = PanelBattleStory::instance.get();
    // Has to be set before BaseHearts is called below, since it picks between 100 and 50; with no
    // panel the match counts as lost.
    userWin = panel && panel->userWin;
    if (titleUiEnd && spriteTile.size() >= 2) titleUiEnd->SetSprite(spriteTile[userWin ? 0 : 1]);
    heartBonus = BaseHearts();
    if (textHeartDf) textHeartDf->SetText(std::to_string(heartBonus));
    const int level = SeamlessData::instance ? SeamlessData::instance->levelBattleStory : 0;
    const bool winSet = level <= kLastLevelWithNext && userWin;
    for (const auto& g : btUiEnd_Win)
        if (g) g->SetActive(winSet);
    for (const auto& g : btUiEnd_Lose)
        if (g) g->SetActive(!winSet);
    ActionShowItem();
}

void PopupGetRewardBattleStory::Start() {
    Invoke("StartMoving", kStartDelay, [this] { StartMoving(); });
}

float PopupGetRewardBattleStory::PointerX() const {
    return scoreTarget ? scoreTarget->transform().localPosition().x : 0;
}

void PopupGetRewardBattleStory::FixedUpdate() {
    if (!startMoving || !scoreTarget) return;
    const float dt = eng::Time::fixedDeltaTime();
    eng::RectTransform& t = scoreTarget->transform();
    const eng::Vec2 at = t.localPosition();
    // The step is in the phone's world units; the bar is laid out in canvas units.
    const float step = dt * float(nodeTargetSpeed) * kWorldUnit;
    // With a 0.02 s tick and the speed at 80, step is 0.02 * 80 * 192 = 307.2 and k is 0.02 * 5 =
    // 0.1, so the pointer moves 30.72 units. The clamp keeps a long tick from going beyond the
    // full step.
    const float k = std::clamp(dt * kApproach, 0.f, 1.f);
    t.SetLocalPosition({at.x + step * k, at.y});
    if (!scoreNodes.empty()) {
        const float x = t.localPosition().x;
        // The ends come from the first and last node, so the nodes must be listed from left to
        // right.
        if (x <= scoreNodes.front().Left() || x >= scoreNodes.back().Right())
            nodeTargetSpeed = -nodeTargetSpeed;
    }
    if (textRewardCoinBonus)
        textRewardCoinBonus->SetText(std::to_string(heartBonus * Multiplier()));
}

void PopupGetRewardBattleStory::ActionShowItem() {
    LevelBattleControll* level = LevelBattleControll::instance.get();
    if (!level) return;
    std::vector<eng::SpritePtr> sprites = level->GetSpriteReward();
    for (size_t i = 0; i < iconItem.size(); ++i) {
        if (!iconItem[i]) continue;
        iconItem[i]->gameObject()->SetActive(i < sprites.size());
        if (i < sprites.size()) iconItem[i]->SetSprite(sprites[i]);
    }
}

void PopupGetRewardBattleStory::SetButtons(bool on) {
    for (const auto& bt : {btNoAds, btWatchAds})
        if (bt) bt->SetInteractable(on);
}

void PopupGetRewardBattleStory::OnAdTapped() {
    if (paid_ || videoPending_) return;
    GameHost::Get().PlaySoundClick();
    // Stopping the pointer also ends the label updates in FixedUpdate, which multiply heartBonus
    // themselves: a win over a node of 3 would otherwise go from 300 to 900 on the label.
    startMoving = false;
    // From the base reward each time, so a second try never multiplies twice.
    heartBonus = BaseHearts() * Multiplier();
    nodeTargetSpeed = 0;
    if (textRewardCoinBonus) textRewardCoinBonus->SetText(std::to_string(heartBonus));
    SetButtons(false);
    videoPending_ = true;
    GameHost::Get().ShowVideo(
        [self = eng::Ref<PopupGetRewardBattleStory>(this)] {
            if (self) self->ActionAfterVideo();
        },
        "battle", "coin",
        [self = eng::Ref<PopupGetRewardBattleStory>(this)](GameHost::NoReward) {
            if (self) self->OnVideoClosed();
        });
    // No video to show: the scene's error popup opened; the player may choose again.
    UiBattleS* host = UiBattleS::instance.get();
    // If the reward came during the call, videoPending_ is already false and the buttons stay off.
    if (videoPending_ && host && host->_popupError) {
        videoPending_ = false;
        SetButtons(true);
    }
}

void PopupGetRewardBattleStory::OnVideoClosed() {
    if (!videoPending_) return;
    // A reward may arrive just after the close; give it a moment first.
    Invoke("VideoClosed", kRewardGrace, [this] {
        // A reward that came within the 0.1 s has cleared videoPending_ and set paid_, so this
        // delayed step then leaves the buttons off.
        if (!videoPending_ || paid_) return;
        // Closed without its reward: the player may choose again.
        videoPending_ = false;
        SetButtons(true);
    });
}

void PopupGetRewardBattleStory::ActionAfterVideo() {
    videoPending_ = false;
    Pay(heartBonus, kVideoRefresh, kVideoClose);
}

void PopupGetRewardBattleStory::OnNoTapped() {
    if (paid_ || videoPending_) return;
    heartBonus = BaseHearts();
    GameHost::Get().ShowInter(
        [self = eng::Ref<PopupGetRewardBattleStory>(this)] {
            if (self) self->ActionClose();
        },
        "battle");
    GameHost::Get().PlaySoundClick();
    SetButtons(false);
}

void PopupGetRewardBattleStory::ActionClose() {
    // Works the base out again instead of using heartBonus, so an earlier video try that paid
    // nothing cannot raise it: a loss pays 50 even after 150 was offered.
    Pay(BaseHearts(), kNoRefresh, kNoClose);
}

void PopupGetRewardBattleStory::Pay(int hearts, float refreshAfter, float closeAfter) {
    if (paid_) return;
    // Set before anything is stored, so a second callback stops at the check above and cannot
    // grant again.
    paid_ = true;
    SetButtons(false);
    // The hearts go with the rest of the result, in one store transaction.
    PanelBattleStory* panel = PanelBattleStory::instance.get();
    const bool stored = panel ? panel->StoreResult(hearts) : Wallet::Grant(Currency::Heart, hearts);
    // The burst depends on the hearts being stored; the refresh and the closing below run either
    // way.
    if (stored && fxHeart) fxHeart->CreateCoin();
    Invoke("RefreshHearts", refreshAfter, [this] {
        if (textCountHeart)
            textCountHeart->SetText(std::to_string(Wallet::Balance(Currency::Heart)));
    });
    Invoke("ShowUiEnd", closeAfter, [this] { ShowUiEnd(); });
}

void PopupGetRewardBattleStory::ShowUiEnd() {
    if (PanelBattleStory* panel = PanelBattleStory::instance.get()) panel->ShowUiEnd();
    gameObject()->SetActive(false);
}
