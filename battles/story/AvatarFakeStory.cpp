/*
 * Dresses the rival bot of a story level, starts its scoring next to the player's and plays the
 * end of the match. Show copies the player's setup and decides which elective slots to wear, then
 * starts two delayed chains: one scales in and draws the avatar, the other begins the scoring of
 * both sides. DelayEndAddPoint leads to EndAddPoint, which takes the verdict from the match panel,
 * moves both avatars and goes on to the result popup. Control passes through Invoke and tween
 * callbacks, so what Show fills in must be ready before the later steps read it.
 */
#include "battles/story/AvatarFakeStory.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "battles/HalfClip.h"
#include "battles/ViewScore.h"
#include "battles/story/AvatarBS.h"
#include "battles/story/BattleStoryRecords.h"
#include "battles/story/LevelBattleControll.h"
#include "battles/story/PanelBattleStory.h"
#include "foundation/Data.h"
#include "foundation/GameHost.h"
#include "platform/Guard.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

ENG_REGISTER_COMPONENT(AvatarFakeStory);

eng::Ref<AvatarFakeStory> AvatarFakeStory::instance;

namespace {

// Each delay counts from the step that starts it. The avatar begins to scale 0.1 after Show and
// reaches 0.65 at 0.3, when the title opens; scoring begins at 0.1 + 1 = 1.1.
constexpr float kShowDelay = 0.1f, kShowScale = 0.65f, kShowSeconds = 0.2f;
constexpr float kAddPointDelay = 1, kEndDelay = 0.6f, kPopupWinDelay = 3.5f;

// The bot's companions: those of a full phase in both phases.
std::vector<int> BotCompanions(int slot, bool) {
    return PhasedScoring::Companions(slot, true);
}

// The sibling index that puts me just in front of other.
int FrontOf(const eng::GameObject& other, const eng::GameObject& me) {
    // Taking me out of the list first shifts the later siblings down by one. With other at 2 and
    // me at 5 the answer is 3; with other at 4 and me at 1, other drops to 3, so 4 is already just
    // in front of it.
    const int o = other.GetSiblingIndex();
    return me.GetSiblingIndex() > o ? o + 1 : o;
}

}  // namespace

void AvatarFakeStory::Serialize(eng::Fields& f) {
    f("listPart", listPart);
    f("listPartCanFlip", listPartCanFlip);
    f("listPartObligatory", listPartObligatory);
    f("listPartElective", listPartElective);
    f("indexPartObligatory", indexPartObligatory);
    f("fxShowStart", fxShowStart);
    f("title", title);
    f("FxWin", FxWin);
    f("FxWin1", FxWin1);
    f("FxAP", scoring.FxAP);
    f("posCreateFxAddPoint", scoring.posCreateFxAddPoint);
    f("white", white);
}

void AvatarFakeStory::Awake() {
    instance = this;
    eng::Guard("AvatarFakeStory start position", [&] { TakeStartPosition(); });
    scoring.owner = this;
    scoring.avatar = this;
    scoring.companions = BotCompanions;
    // The callbacks look the panel up when they are called, not here, so the panel may wake after
    // this object.
    scoring.target = []() -> eng::GameObject* {
        PanelBattleStory* panel = PanelBattleStory::instance.get();
        return panel && panel->viewPoint_2 ? panel->viewPoint_2->gameObject() : nullptr;
    };
    scoring.handGain = [](int gain, std::function<void()> next) {
        if (PanelBattleStory* panel = PanelBattleStory::instance.get())
            panel->UpdateViewScore_2(gain, std::move(next));
    };
    scoring.onComplete = [] {
        if (PanelBattleStory* panel = PanelBattleStory::instance.get())
            panel->CheckAddPointComplete();
    };
}

void AvatarFakeStory::OnDestroy() {
    // Clears the pointer only while it still names this object, so a rival that has since taken
    // over stays published.
    if (instance.get() == this) instance = nullptr;
}

std::pair<int, int> AvatarFakeStory::RangeOf(const std::string& difficulty) {
    // The upper end is exclusive: "Easy" draws 0, 1 or 2.
    if (difficulty == "Easy") return {0, 3};
    if (difficulty == "Hard") return {5, 7};
    return {3, 5};  // "Normal", and any text that is not one of the three
}

void AvatarFakeStory::Show() {
    gameObject()->SetActive(true);
    if (AvatarBS* player = AvatarBS::instance.get()) {
        // Without a player avatar these keep their earlier values, and with no ConfigSprite the
        // random draws return -1.
        ConfigSprite = player->ConfigSprite;
        indexChar = player->indexChar;
        level = player->level;
    }
    // The order matters: the difficulty sets the range, the range gives the quantity, and the
    // quantity bounds the search. CreateChar reads the picked slots only after the delay below.
    GetLevelDifficult();
    RandomQuantityItem();
    SearchPartElective();
    CreateFxShowStart();
    Invoke("DelayShowAvatar", kShowDelay, [this] { DelayShowAvatar(); });
    Invoke("ZoomPartAvatarMain", kShowDelay, [this] { ZoomPartAvatarMain(); });
}

void AvatarFakeStory::GetLevelDifficult() {
    // level counts from 1 and the records count from 0, so level 1 reads entry 0.
    std::tie(minRandomItem, maxRandomItem) = RangeOf(BattleStoryRecords::Difficulty(level - 1));
}

void AvatarFakeStory::RandomQuantityItem() {
    maxItemElective = eng::Random::Range(minRandomItem, maxRandomItem);
}

int AvatarFakeStory::GetIndexRandom(int count) const {
    return eng::Random::Range(0, count);
}

void AvatarFakeStory::SearchPartElective() {
    while (countSearchElective <= maxItemElective && !listPartElective.empty()) {
        // The drawn slot is moved out of listPartElective, so no entry is picked twice, and the
        // loop also ends when the list runs dry. The content list is used up by this.
        const int k = GetIndexRandom(int(listPartElective.size()));
        indexPartElective.push_back(listPartElective[size_t(k)]);
        listPartElective.erase(listPartElective.begin() + k);
        countSearchElective += 1;
    }
}

void AvatarFakeStory::CreateFxShowStart() {
    if (fxShowStart)
        eng::Layouts::Instantiate(fxShowStart, gameObject()->parent(), transform().position());
}

void AvatarFakeStory::DelayShowAvatar() {
    eng::Tweens::Scale(transform(), kShowScale, kShowSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([this] { OnTitle(); });
    CreateChar();
}

int AvatarFakeStory::RandomIndexOf(int slot) const {
    // -1 tells SetSpritePart to hide the layer, so a slot without config or sprites ends up
    // hidden. The cast turns a negative slot into a huge number, which fails the same bounds
    // check.
    if (!ConfigSprite || size_t(slot) >= ConfigSprite->listPart.size()) return -1;
    const int n = int(ConfigSprite->listPart[size_t(slot)].listSprite.size());
    return n > 0 ? eng::Random::Range(0, n) : -1;
}

int AvatarFakeStory::HairOfLevel() const {
    const int n = ConfigSprite && size_t(kFirstHair) < ConfigSprite->listPart.size()
                      ? int(ConfigSprite->listPart[size_t(kFirstHair)].listSprite.size())
                      : 0;
    if (n <= 0) return -1;
    // A stride prime to the list's length walks every hair before any repeats.
    int stride = 1;
    // For 10 hairs, 5 shares a factor and 7 does not, so the stride is 7 and levels 1, 2 and 3 get
    // hairs 0, 7 and 4. If all three share a factor with n, as with 105, the stride stays 1.
    for (int s : {5, 7, 3})
        if (std::gcd(s, n) == 1) {
            stride = s;
            break;
        }
    // The product is taken in 64 bits so that a large level cannot overflow, and a level below 1
    // counts as 1.
    int index = int((int64_t(std::max(level, 1)) - 1) * stride % n);
    // Never the player's own front hair, so the two never look cloned.
    const AvatarBS* player = AvatarBS::instance.get();
    // Moving on by one wraps at the end of the list; a list of one hair has no other choice and
    // keeps it.
    if (player && n > 1 && player->indexPartSave[size_t(kFirstHair)] == index) index = (index + 1) % n;
    return index;
}

void AvatarFakeStory::CreateChar() {
    SetSpritePart(0, 0);
    for (int slot : listPartObligatory) {
        // Each level's rival has a front hair of its own; the right pupil
        // follows the left one.
        if (slot == kRightPupil) continue;
        const int index = slot == kFirstHair ? HairOfLevel() : RandomIndexOf(slot);
        SetSpritePart(slot, index);
        if (slot == kFirstHair) {
            // Back hair takes the front hair's index so that the two match, and falls back to a
            // random one when that index has no sprite.
            SetSpritePart(kBackHair,
                          SpriteOrNull(kBackHair, index) ? index : RandomIndexOf(kBackHair));
        } else if (slot == kLeftEye) {
            // The right eye copies the left one's index instead of drawing its own, which keeps
            // the pair alike.
            SetSpritePart(kRightEye, index);
        } else if (slot == kLeftPupil) {
            SetSpritePart(kRightPupil, index);
        }
    }
    for (int slot : indexPartElective) SetSpritePart(slot, RandomIndexOf(slot));
}

bool AvatarFakeStory::LockedForPlayer(int slot, int index) const {
    // A stored state of 0 means locked and -1 leaves the answer to the template's own unlock flag;
    // any other state counts as unlocked. An index past the end of the flags also counts as
    // unlocked.
    const int state = Data::GetStatusItemPartBS(indexChar, slot, index);
    if (state == 0) return true;
    if (state != -1) return false;
    if (!ConfigSprite || size_t(slot) >= ConfigSprite->listPart.size()) return false;
    const auto& unlocks = ConfigSprite->listPart[size_t(slot)].statusUnlockItem;
    return size_t(index) < unlocks.size() && !unlocks[size_t(index)];
}

void AvatarFakeStory::SetSpritePart(int slot, int index) {
    if (slot == indexPartObligatory || slot == kSticker || slot == kBubbleChat) return;
    // An index without a sprite leaves the layer as it was, unlike a negative index, which hides
    // it.
    if (index >= 0 && !SpriteOrNull(slot, index)) return;
    try {
        if (index < 0) {
            ShowLayer(slot, false);
            // A hand has a second layer drawn from an overlay list; it must go too, or it would
            // stay visible without its hand.
            if (IsHand(slot)) ShowLayer(OverlayLayer(slot), false);
            return;
        }
        ShowLayer(slot, true);
        LayerImage(slot).SetSprite(SpriteAt(slot, index));
        // Counted per slot and only ever added to, so a second CreateChar would count on top of
        // the first.
        if (LockedForPlayer(slot, index)) countItemUnlock += 1;
        if (const int layer = OverlayLayer(slot); layer >= 0) {
            eng::SpritePtr overlay = SpriteOrNull(OverlayList(slot), index);
            // Not every sprite has an overlay, so the extra layer is shown or hidden to suit this
            // one.
            ShowLayer(layer, bool(overlay));
            if (overlay) LayerImage(layer).SetSprite(overlay);
        }
    } catch (const std::exception& e) {
        // Catching here limits a failure to one slot, and CreateChar goes on to dress the others.
        eng::Log::Error(std::string("AvatarFakeStory: slot ") + std::to_string(slot) + ": " +
                        e.what());
        eng::Guard("AvatarFakeStory hide", [&] { ShowLayer(slot, false); });
    }
}

int AvatarFakeStory::CountItemUsed() const {
    int n = 0;
    // Slot 0 is left out, although CreateChar always sets it.
    for (int slot = 1; slot <= 27; ++slot)
        if (LayerShown(slot)) n++;
    return n;
}

void AvatarFakeStory::ZoomPartAvatarMain() {
    Invoke("DelayAddPoin", kAddPointDelay, [this] { DelayAddPoin(); });
}

void AvatarFakeStory::DelayAddPoin() {
    PanelBattleStory* panel = PanelBattleStory::instance.get();
    if (panel) panel->OnViewScore();
    // Both sides start scoring in the same call, the player first, after the score view has been
    // opened.
    if (AvatarBS* player = AvatarBS::instance.get()) player->SearchPartOn();
    SearchPartOn();
}

void AvatarFakeStory::SearchPartOn() {
    PanelBattleStory* panel = PanelBattleStory::instance.get();
    scoring.SearchPartOn(panel ? panel->pointAvatarFake : 0);
}

void AvatarFakeStory::DelayEndAddPoint() {
    Invoke("EndAddPoint", kEndDelay, [this] { EndAddPoint(); });
}

void AvatarFakeStory::EndAddPoint() {
    PanelBattleStory* panel = PanelBattleStory::instance.get();
    // The panel alone decides the winner; without a panel the bot counts as the winner.
    const bool userWin = panel && panel->userWin;
    win = !userWin;
    if (panel) {
        panel->OffViewScore();
        panel->MoveBackBgAvatar();
    }
    AvatarBS* player = AvatarBS::instance.get();
    if (win) {
        MoveAvatarWin();
        // The winner is drawn in front of the other avatar.
        if (player) gameObject()->SetSiblingIndex(FrontOf(*player->gameObject(), *gameObject()));
        if (player) player->MoveAvatarLose();
        eng::Log::Info("win");
    } else {
        MoveAvatarLose();
        if (player) gameObject()->SetSiblingIndex(player->gameObject()->GetSiblingIndex());
        if (player) player->MoveAvatarWin();
        eng::Log::Info("lose");
    }
    Invoke("OnPopupWin", kPopupWinDelay, [this] { OnPopupWin(); });
}

void AvatarFakeStory::OnPopupWin() {
    GameHost::Get().ShowInter(
        [self = eng::Ref<AvatarFakeStory>(this)] {
            // The Ref is tested because this callback may run after the rival has been destroyed
            // with its scene.
            if (self) self->ActionPopupWin();
        },
        "battle");
}

void AvatarFakeStory::ActionPopupWin() {
    if (LevelBattleControll* level = LevelBattleControll::instance.get()) level->OffAllAvatar();
    if (PanelBattleStory* panel = PanelBattleStory::instance.get()) panel->ShowResult();
}

void AvatarFakeStory::MoveAvatarWin() {
    ClipToHalf(gameObject(), false);
    eng::Tweens::Scale(transform(), 0.85f, 0.35f).SetEase(eng::Ease::Linear);
    // Move and scale run together for the same 0.35, so the win effects start once the avatar has
    // settled.
    eng::Tweens::LocalMove(transform(), {0, -200}, 0.35f)
        .SetEase(eng::Ease::Linear)
        .OnComplete([this] { OnFxWin(); });
}

void AvatarFakeStory::MoveAvatarLose() {
    ClipToHalf(gameObject(), false);
    eng::Tweens::Scale(transform(), 0.35f, 0.2f).SetEase(eng::Ease::Linear);
    eng::Tweens::LocalMove(transform(), {300, -100}, 0.2f).SetEase(eng::Ease::Linear);
}

void AvatarFakeStory::OnTitle() {
    if (title) {
        title->SetActive(true);
        eng::Tweens::Scale(title->transform(), 1, 0.2f).SetEase(eng::Ease::Linear);
    }
}

void AvatarFakeStory::OnFxWin() {
    if (FxWin) FxWin->SetActive(true);
    if (FxWin1) FxWin1->SetActive(true);
}
