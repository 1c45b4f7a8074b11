/*
 * Runs the rival through a match: Awake sets up the scoring callbacks, then Show takes the outcome
 * PanelBattle has already drawn, dresses the avatar from a random seed and starts the player's
 * scoring together with its own. When the rival's scoring completes, EndAddPoint plays the winning
 * and losing moves on both avatars and asks the panel for the result popup. The steps are chained
 * by timed Invokes and reach the panel, the player and SeamlessData through static instances,
 * which are tested for null.
 */
#include "battles/free/AvatarFake.h"

#include <exception>
#include <string>
#include <utility>

#include "battles/ViewScore.h"
#include "battles/free/AvatarBattle.h"
#include "battles/free/PanelBattle.h"
#include "editor/AvatarSlots.h"
#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "foundation/records/DataLibrary.h"
#include "platform/Guard.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

ENG_REGISTER_COMPONENT(AvatarFake);

eng::Ref<AvatarFake> AvatarFake::instance;

namespace {

constexpr float kShowScale = 0.65f, kShowSeconds = 0.3f, kTitleSeconds = 0.2f;
constexpr float kFullPhaseWait = 1.0f, kLastPhaseWait = 0.5f;

// The rival's last phase zooms the same companions as a full one.
std::vector<int> RivalCompanions(int slot, bool) {
    return PhasedScoring::Companions(slot, true);
}

}  // namespace

void AvatarFake::Serialize(eng::Fields& f) {
    f("listPart", listPart);
    f("listPartCanFlip", listPartCanFlip);
    f("white", white);
    f("fxShowStart", fxShowStart);
    f("title", title);
    f("FxWin", FxWin);
    f("FxWin1", FxWin1);
    f("FxAP", scoring.FxAP);
    f("posCreateFxAddPoint", scoring.posCreateFxAddPoint);
}

void AvatarFake::Awake() {
    instance = this;
    eng::Guard("AvatarFake start position", [&] { TakeStartPosition(); });
    // The template index has to be in place before DataSprite uses it; without SeamlessData it
    // keeps its default of 0.
    if (SeamlessData* seamless = SeamlessData::instance.get()) indexChar = seamless->indexCharBattle;
    DataSprite(indexChar, false);
    scoring.owner = this;
    scoring.avatar = this;
    scoring.companions = RivalCompanions;
    scoring.waitAfterPart = kFullPhaseWait;
    scoring.waitAfterLastPart = kLastPhaseWait;
    // The panel is looked up at each call rather than captured, so a panel that is gone gives null
    // instead of a dangling pointer.
    scoring.target = []() -> eng::GameObject* {
        PanelBattle* panel = PanelBattle::instance.get();
        return panel && panel->viewPoint_2 ? panel->viewPoint_2->gameObject() : nullptr;
    };
    scoring.handGain = [](int gain, std::function<void()> next) {
        if (PanelBattle* panel = PanelBattle::instance.get())
            panel->UpdateViewScore_2(gain, std::move(next));
    };
    scoring.onComplete = [this] { Invoke("EndAddPoint", kEndDelay, [this] { EndAddPoint(); }); };
}

void AvatarFake::OnDestroy() {
    // Cleared only while it still points here, so an avatar woken later keeps its registration.
    if (instance.get() == this) instance = nullptr;
}

void AvatarFake::Show() {
    gameObject()->SetActive(true);
    PanelBattle* panel = PanelBattle::instance.get();
    // PanelBattle::SetWinBattle must have run before this line. With no panel the rival counts as
    // the winner.
    win = !(panel && panel->userWin);
    if (fxShowStart) eng::Layouts::Instantiate(fxShowStart, nullptr, transform().position());
    Invoke("DelayShowAvatar", kShowDelay, [this] { DelayShowAvatar(); });
    // Scoring starts 0.5 s after the dressing, 0.6 s after Show; the zoom that begins at 0.1 s and
    // lasts 0.3 s has ended by then.
    Invoke("ZoomPartAvatarMain", kShowDelay,
           [this] { Invoke("DelayAddPoin", kScoreDelay, [this] { DelayAddPoin(); }); });
}

std::vector<DataCharacter> AvatarFake::SeedsOf(int indexChar) {
    std::vector<DataCharacter> seeds;
    try {
        if (auto library = Data::ReadRecord<DataLibrary>(Data::DataAvatarFake()))
            for (const DataCharacter& c : library->listCharacter)
                if (c.characterIndex == indexChar) seeds.push_back(c);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("AvatarFake: the rival seeds cannot be read: ") + e.what());
        seeds.clear();
    }
    return seeds;
}

void AvatarFake::SelectAvatar() {
    std::vector<DataCharacter> seeds = SeedsOf(indexChar);
    dressed = !seeds.empty();
    if (!dressed) {
        eng::Log::Error("AvatarFake: no rival seed for template " + std::to_string(indexChar));
        return;
    }
    // The index relies on Range excluding its upper bound: three seeds give 0, 1 or 2.
    dataCharacter = seeds[size_t(eng::Random::Range(0, int(seeds.size())))];
}

void AvatarFake::DelayShowAvatar() {
    // The zoom is started before the seed is chosen, so the rival and its title appear even when
    // no seed is found.
    eng::Tweens::Scale(transform(), kShowScale, kShowSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([this] {
            if (!title) return;
            title->SetActive(true);
            eng::Tweens::Scale(title->transform(), 1.f, kTitleSeconds).SetEase(eng::Ease::Linear);
        });
    SelectAvatar();
    if (!dressed) return;
    for (int s = 0; s <= AvatarBattle::kLastRivalSlot; ++s)
        SetSpritePart(s, dataCharacter.indexSpritePart[size_t(s)]);
    // Hair is tinted after the loop above because TintHair skips hidden layers, and a later
    // SetSpritePart would put the plain sprite back over the tint.
    for (int s = AvatarSlots::kFirstHair; s <= AvatarSlots::kLastHair; ++s)
        TintHair(s, dataCharacter.indexSpritePart[size_t(s)], dataCharacter.indexColorPart[size_t(s)]);
}

void AvatarFake::TintHair(int slot, int index, int colour) {
    // A hair layer the seed gives a colour (its braids, say) wears it, drawn
    // from the slot's tinted list as the player's hair is; the rest stay plain.
    const SeamlessData* seamless = SeamlessData::instance.get();
    if (index < 0 || colour < 0 || !seamless || !LayerShown(slot)) return;
    palettes.listColor = seamless->listColor;
    eng::Guard("AvatarFake hair colour",
               [&] { TintEyeHair(slot, SetValueIndexPartNew(slot), colour, index); });
}

void AvatarFake::SetSpritePart(int slot, int index) {
    if (slot == kSticker || slot == kBubbleChat) return;
    try {
        // A negative index means an empty slot: its layer is hidden, and for a hand the overlay
        // layer with it.
        if (index < 0) {
            ShowLayer(slot, false);
            if (IsHand(slot)) ShowLayer(OverlayLayer(slot), false);
            return;
        }
        ShowLayer(slot, true);
        LayerImage(slot).SetSprite(SpriteAt(slot, index));
        // A negative overlay layer means the slot has no second layer. When a hand has no overlay
        // for this index the layer is switched off, so an overlay set earlier does not stay
        // visible.
        if (const int layer = OverlayLayer(slot); layer >= 0) {
            eng::SpritePtr overlay = IsHand(slot) ? SpriteOrNull(OverlayList(slot), index)
                                                  : SpriteAt(OverlayList(slot), index);
            ShowLayer(layer, bool(overlay));
            if (overlay) LayerImage(layer).SetSprite(overlay);
        }
    } catch (const std::exception& e) {
        // Caught per slot, so one bad index is logged and the loop in DelayShowAvatar goes on to
        // dress the remaining slots.
        eng::Log::Error("AvatarFake: slot " + std::to_string(slot) + ": " + e.what());
    }
}

void AvatarFake::DelayAddPoin() {
    // Both sides are started in the same call so that their phases run side by side.
    if (AvatarBattle* player = AvatarBattle::instance.get()) player->SearchPartOn();
    SearchPartOn();
}

void AvatarFake::SearchPartOn() {
    PanelBattle* panel = PanelBattle::instance.get();
    scoring.SearchPartOn(panel ? panel->pointAvatarFake : 0);
}

void AvatarFake::EndAddPoint() {
    PanelBattle* panel = PanelBattle::instance.get();
    if (panel) {
        panel->OffViewScore();
        panel->MoveBackBgAvatar();
    }
    AvatarBattle* player = AvatarBattle::instance.get();
    // The player gets the opposite move of the rival, and the panel's place among its siblings
    // follows the winner: 2 for the rival, 0 for the player.
    if (win) {
        MoveAvatarWin();
        if (panel) panel->SetIndexTransform(2);
        if (player) player->MoveAvatarLose();
    } else {
        MoveAvatarLose();
        if (panel) panel->SetIndexTransform(0);
        if (player) player->MoveAvatarWin();
    }
    // The panel is looked up again when the delay ends, since it may be gone two seconds later.
    Invoke("OnPopupWin", kPopupWinDelay, [] {
        if (PanelBattle* p = PanelBattle::instance.get()) p->OnPopupWin();
    });
}

void AvatarFake::MoveAvatarWin() {
    eng::Tweens::Scale(transform(), 0.85f, 0.35f).SetEase(eng::Ease::Linear);
    // The effects wait for the move to end, so they start at the winner's final place.
    eng::Tweens::LocalMove(transform(), {0, -200}, 0.35f)
        .SetEase(eng::Ease::Linear)
        .OnComplete([this] {
            if (FxWin1) FxWin1->SetActive(true);
            if (FxWin) FxWin->SetActive(true);
        });
}

void AvatarFake::MoveAvatarLose() {
    eng::Tweens::Scale(transform(), 0.35f, 0.2f).SetEase(eng::Ease::Linear);
    eng::Tweens::LocalMove(transform(), {300, 0}, 0.2f).SetEase(eng::Ease::Linear);
}
