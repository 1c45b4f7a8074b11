/*
 * Loads a level's preset look, draws it slot by slot and then carries the avatar through the
 * stages of the match. Waking follows a strict order: start positions, scoring callbacks, preset,
 * drawing, because the fallback look uses the start positions and the drawing reads the preset.
 * Later the match calls the move methods, several of which switch titles, effects or the name
 * editor on arrival. Scoring reaches the panel through callbacks that look it up afresh at each
 * call.
 */
#include "battles/story/AvatarBS.h"

#include <string>

#include "battles/HalfClip.h"
#include "battles/story/IPanelBattleStory.h"
#include "battles/story/UIBS.h"
#include "foundation/Data.h"
#include "foundation/SeamlessData.h"
#include "foundation/records/DataLibrary.h"
#include "foundation/records/DefaultCharacter.h"
#include "platform/Guard.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "services/VelaAnalytics.h"

ENG_REGISTER_COMPONENT(AvatarBS);

eng::Ref<AvatarBS> AvatarBS::instance;

namespace {

constexpr float kMoveSeconds = 0.35f, kSubmitSeconds = 0.3f, kLoseSeconds = 0.2f;
constexpr float kTitleSeconds = 0.2f, kTitleWinSeconds = 0.3f;

void SetShown(const eng::Ref<eng::GameObject>& g, bool shown) {
    if (g && g->activeSelf() != shown) g->SetActive(shown);
}

void LogEvent(const std::string& name, const std::string& param, const std::string& value) {
    // Without an analytics service the event is dropped silently.
    if (VelaAnalytics* a = VelaAnalytics::Instance()) a->LogEvent(name, param, value);
}

}  // namespace

void AvatarBS::Serialize(eng::Fields& f) {
    f("level", level);
    f("indexChar", indexChar);
    f("uIBS", uIBS);
    f("listPart", listPart);
    f("listPartCanFlip", listPartCanFlip);
    f("white", white);
    f("title", title);
    f("titleWin", titleWin);
    f("listText", listText);
    f("FxWin", FxWin);
    f("FxWin1", FxWin1);
    f("FxAP", scoring.FxAP);
    f("posCreateFxAddPoint", scoring.posCreateFxAddPoint);
}

void AvatarBS::Awake() {
    instance = this;
    ClipToHalf(gameObject(), false);  // dressed alone, in the middle
    if (SeamlessData* seamless = SeamlessData::instance.get())
        palettes = {seamless->listColor, seamless->listColorSkin, seamless->listColorFlatBG,
                    seamless->listColorGradientBG};
    // Runs before GetDataChar, whose fallback fills the whole position list with posPartStart.
    eng::Guard("AvatarBS start position", [&] { TakeStartPosition(); });
    // Only logged: the avatar goes on waking without the configuration.
    if (!DataSprite(indexChar, false))
        eng::Log::Error("AvatarBS: no sprite configuration for template " +
                        std::to_string(indexChar));
    scoring.owner = this;
    scoring.avatar = this;
    // The panel is looked up when the target is needed, not while waking, so it may appear or be
    // replaced later.
    scoring.target = [] {
        auto panel = IPanelBattleStory::Instance();
        return panel ? panel->ViewPoint_1() : nullptr;
    };
    // The panel receives next and is expected to continue the scoring with it; with no panel next
    // is not called.
    scoring.handGain = [](int gain, std::function<void()> next) {
        if (auto panel = IPanelBattleStory::Instance())
            panel->UpdateViewScore_1(gain, std::move(next));
    };
    scoring.onComplete = [] {
        if (auto panel = IPanelBattleStory::Instance()) panel->CheckAddPointComplete();
    };
    GetDataChar();
    ViewCharacterDefault();
    // Level 3, for instance, is reported as battle_level_3.
    LogEvent("event_home", "event", "battle_level_" + std::to_string(level));
    LogEvent("battle_start", "battle_type", "battle_story");
}

void AvatarBS::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

// Built anew at each call, so an onTintReset assigned after waking is picked up.
SpriteRule AvatarBS::EditRule() const {
    SpriteRule rule;
    rule.fillEmptySkin = false;
    rule.tintReset = SpriteRule::TintReset::AnySlot;
    rule.onTintReset = onTintReset;
    return rule;
}

// ---- the preset ----

void AvatarBS::GetDataChar() {
    SeamlessData* seamless = SeamlessData::instance.get();
    // Stays empty when SeamlessData is absent or the record cannot be read; both cases lead to the
    // fallback below.
    std::optional<DataLibrary> presets;
    if (seamless)
        eng::Guard("AvatarBS preset list", [&] {
            presets = Data::ReadRecord<DataLibrary>(seamless->dataAvatarBattleStory);
        });
    // Levels count from 1: with 10 presets, level 10 takes index 9 and level 11 falls through. The
    // test for at least 1 is needed because level 0 would pass the size check and then wrap to a
    // huge index.
    if (presets && level >= 1 && size_t(level) <= presets->listCharacter.size()) {
        dataCharacter = presets->listCharacter[size_t(level - 1)];
        return;
    }
    eng::Log::Error("AvatarBS: no preset look for level " + std::to_string(level) +
                    "; the template's default look is drawn");
    // Reset first, so that if the default look cannot be read either, the avatar still has its
    // template number and start positions.
    dataCharacter = DataCharacter{};
    dataCharacter.characterIndex = indexChar;
    dataCharacter.positionPart.fill(posPartStart);
    std::optional<DefaultCharacter> defaults;
    if (auto asset = eng::Resources::LoadJson("Data/DefaultCharacter")) {
        DefaultCharacter d;
        // Parsed into a local record that is taken over only on success, so a half-read file is
        // never drawn.
        if (eng::Guard("AvatarBS default look", [&] { eng::json::FromJson(*asset, d); }))
            defaults = d;
    }
    // Templates count from 0, unlike levels. Only sprites and colours are taken from the default
    // look; the positions remain the start ones.
    if (defaults && indexChar >= 0 && size_t(indexChar) < defaults->listCharacter.size()) {
        const Character& look = defaults->listCharacter[size_t(indexChar)];
        dataCharacter.indexSpritePart = look.indexSpritePart;
        dataCharacter.indexColorPart = look.indexColorPart;
    }
}

void AvatarBS::ViewCharacterDefault() {
    const DataCharacter& d = dataCharacter;
    if (uIBS) uIBS->dataCharacter = d;
    for (int s = 0; s <= kLastDrawnSlot; ++s) {
        int sprite = d.indexSpritePart[size_t(s)];
        int colour = d.indexColorPart[size_t(s)];
        // The sprite is set before its tint. The colour index is stored for each drawn slot, but
        // only eyes and hair are tinted inside this loop.
        SetSpritePart(s, sprite);
        indexSaveColor[size_t(s)] = colour;
        if (s == kLeftEye || s == kRightEye)
            SetColorEyeStart(s, SetValueIndexPartNew(s), colour, sprite);
        else if (s >= kFirstHair && s <= kLastHair)
            SetColorHairStart(s, SetValueIndexPartNew(s), colour, sprite);
    }
    // Skin and positions have separate guards, so a failure in one does not keep the other, or the
    // flag below, from being handled.
    eng::Guard("AvatarBS skin", [&] { SetColorSkinAndBG(kSkin, d.indexColorPart[kSkin]); });
    eng::Guard("AvatarBS positions", [&] { ChangePosPart(); });
    // Cleared last, so the whole preset is drawn with the flag as it was before.
    setSpriteDefault = false;
}

void AvatarBS::SetColorEyeStart(int slot, int tintedList, int colour, int sprite) {
    eng::Guard("SetColorEyeStart", [&] { TintEyeHair(slot, tintedList, colour, sprite); });
}

void AvatarBS::SetColorHairStart(int slot, int tintedList, int colour, int sprite) {
    eng::Guard("SetColorHairStart", [&] { TintEyeHair(slot, tintedList, colour, sprite); });
}

// ---- dressing ----

void AvatarBS::SetColorSkinAndBG(int slot, int colour) {
    ApplySkinOrBackground(slot, colour, ColorRule{true, true, false});
}

void AvatarBS::SetColorHair(int slot, int tintedList, int colour) {
    // Outside the guard, so the sync ends even when the colouring fails.
    if (colour <= 0) hairColorSync = false;
    eng::Guard("SetColorHair", [&] { ApplyEyeHairColor(slot, tintedList, colour, true); });
}

void AvatarBS::ChangePosPart() {
    // A copy is handed over, so the preset keeps its own positions whatever is done to the array.
    std::array<eng::Vec2, kSlotCount> positions = dataCharacter.positionPart;
    ApplyPositions(positions, kLastDrawnSlot);
}

void AvatarBS::ReturnTrySetSprutePart() {
    // Both values are copied out first, so the calls below cannot change them midway. For a
    // colour-only slot the saved number is used as a colour, and SetSpritePart is then called with
    // it as well.
    int s = indexPartTry, i = indexSpritePartTry;
    if (IsColorOnlySlot(s)) eng::Guard("ReturnTrySetSprutePart", [&] { SetColorSkinAndBG(s, i); });
    SetSpritePart(s, i);
}

int AvatarBS::SearchPartAtt(int slot) {
    int overlay = OverlayLayer(slot);
    // A negative layer becomes 0, so a result of 0 does not tell a missing overlay from layer 0.
    return overlay < 0 ? 0 : overlay;
}

void AvatarBS::SetTextName(const std::string& name) {
    for (auto& t : listText)
        if (t) t->SetText(name);
}

void AvatarBS::OnViewEditName(bool show) {
    if (auto panel = IPanelBattleStory::Instance()) panel->OnOffObjEditName(show);
}

// ---- moves and titles ----

void AvatarBS::MoveTo(eng::Vec2 to, float seconds, float scale, std::function<void()> then) {
    if (scale > 0) eng::Tweens::Scale(transform(), scale, seconds).SetEase(eng::Ease::Linear);
    auto move = eng::Tweens::LocalMove(transform(), to, seconds).SetEase(eng::Ease::Linear);
    if (then) move.OnComplete(std::move(then));
}

void AvatarBS::MoveAvatarFirst() {
    ClipToHalf(gameObject(), true);
    // The title appears and the name editor closes only on arrival, not when the move begins.
    MoveTo({228, 230}, kMoveSeconds, 0.65f, [this] {
        OnTitle();
        OnViewEditName(false);
    });
}

void AvatarBS::MoveAvatarSubmit() {
    MoveTo({0, -300}, kSubmitSeconds, 0, [this] { OnViewEditName(true); });
}

// Undoes MoveAvatarSubmit: back from y -300 to 0, with the name editor closed on arrival.
void AvatarBS::MoveAvatarBackSubmit() {
    MoveTo({0, 0}, kSubmitSeconds, 0, [this] { OnViewEditName(false); });
}

void AvatarBS::MoveAvatarWin() {
    ClipToHalf(gameObject(), false);
    // The win title starts to grow after the 0.35 s move and takes 0.3 s, so it is full size about
    // 0.65 s after the call.
    MoveTo({0, -300}, kMoveSeconds, 0.85f, [this] {
        OnFxWin();
        OnTitleWin();
    });
}

void AvatarBS::MoveAvatarLose() {
    ClipToHalf(gameObject(), false);
    // The empty function means that nothing follows this move.
    MoveTo({-300, -100}, kLoseSeconds, 0.35f, {});
}

void AvatarBS::MoveAvatarToScreenShort() {
    // The title and the win effects go before the move starts, so they do not travel with the
    // avatar; titleWin is not touched.
    SetShown(title, false);
    OffFxWin();
    ClipToHalf(gameObject(), false);
    // The result's show counter takes the podium's place.
    if (eng::GameObject* podium = gameObject()->FindChild("Podium")) podium->SetActive(false);
    MoveTo({0, -325}, kMoveSeconds, 0.65f, {});
}

void AvatarBS::OnTitle() {
    if (!title) return;
    SetShown(title, true);
    // Grows from whatever scale the object has now, so a title already at 1 simply appears.
    eng::Tweens::Scale(title->transform(), 1.f, kTitleSeconds).SetEase(eng::Ease::Linear);
}

void AvatarBS::OnTitleWin() {
    // Stands before the titleWin check, so the ordinary title goes away even in a layout without a
    // win title.
    SetShown(title, false);
    if (!titleWin) return;
    SetShown(titleWin, true);
    eng::Tweens::Scale(titleWin->transform(), 1.f, kTitleWinSeconds).SetEase(eng::Ease::Linear);
}

void AvatarBS::OnFxWin() {
    SetShown(FxWin, true);
    SetShown(FxWin1, true);
}

void AvatarBS::OffFxWin() {
    SetShown(FxWin, false);
    SetShown(FxWin1, false);
}

// ---- scoring ----

void AvatarBS::SearchPartOn() {
    auto panel = IPanelBattleStory::Instance();
    // The score is read once, as the phases start; with no panel the player counts as having 0
    // points.
    scoring.SearchPartOn(panel ? panel->PointAvatar() : 0);
}
