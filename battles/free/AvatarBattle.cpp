/*
 * Runs one avatar of the free battle, from its default look to its score and final place. Awake
 * publishes the instance, chooses the template, connects the shared phased scoring to PanelBattle
 * and dresses the avatar. The Move methods then tween it between fixed places and switch titles,
 * effects or the name editor on arrival. SearchPartOn starts the scoring, whose gains go to the
 * panel's first score view and whose end moves the panel to index 2. Panels are looked up at each
 * use, not stored, and a missing one is skipped.
 */
#include "battles/free/AvatarBattle.h"

#include <utility>

#include "battles/ViewScore.h"
#include "battles/free/PanelBattle.h"
#include "battles/free/UiBattle.h"
#include "foundation/GameHost.h"
#include "foundation/SeamlessData.h"
#include "foundation/records/DefaultCharacter.h"
#include "platform/Guard.h"
#include "platform/JsonRecord.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

ENG_REGISTER_COMPONENT(AvatarBattle);

eng::Ref<AvatarBattle> AvatarBattle::instance;

namespace {

constexpr float kSubmitSeconds = 0.3f, kMoveSeconds = 0.35f, kLoseSeconds = 0.2f;
constexpr float kTitleSeconds = 0.2f, kTitleWinSeconds = 0.3f;
constexpr float kFullPhaseWait = 0.5f, kLastPhaseWait = 1.0f;

// An object already in the wanted state is left alone, so SetActive runs only on a real change.
void SetShown(const eng::Ref<eng::GameObject>& g, bool shown) {
    if (g && g->activeSelf() != shown) g->SetActive(shown);
}

}  // namespace

void AvatarBattle::Serialize(eng::Fields& f) {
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

void AvatarBattle::Awake() {
    instance = this;
    // Guarded on its own, so a failure here doesn't stop the rest of the wake.
    eng::Guard("AvatarBattle start position", [&] { TakeStartPosition(); });
    // Must come before DataSprite and ViewCharacterDefault, which both read indexChar.
    GetIndexChar();
    if (SeamlessData* seamless = SeamlessData::instance.get())
        palettes = {seamless->listColor, seamless->listColorSkin, seamless->listColorFlatBG,
                    seamless->listColorGradientBG};
    if (!DataSprite())
        eng::Log::Error("AvatarBattle: no sprite configuration for template " +
                        std::to_string(indexChar));
    scoring.owner = this;
    scoring.avatar = this;
    scoring.waitAfterPart = kFullPhaseWait;
    scoring.waitAfterLastPart = kLastPhaseWait;
    scoring.target = []() -> eng::GameObject* {
        PanelBattle* panel = PanelBattle::instance.get();
        return panel && panel->viewPoint_1 ? panel->viewPoint_1->gameObject() : nullptr;
    };
    // The view has to call next once it has counted; that call is what starts the following phase.
    scoring.handGain = [](int gain, std::function<void()> next) {
        if (PanelBattle* panel = PanelBattle::instance.get())
            panel->UpdateViewScore_1(gain, std::move(next));
    };
    scoring.onComplete = [] {
        if (PanelBattle* panel = PanelBattle::instance.get()) panel->SetIndexTransform(2);
    };
    ViewCharacterDefault();
    GameHost::Get().LogEvent("event_home", "event", "battle");
    GameHost::Get().LogEvent("battle_start", "battle_type", "free_battle");
}

void AvatarBattle::OnDestroy() {
    // If another avatar has already woken and taken the instance, the old one's end must not clear
    // it.
    if (instance.get() == this) instance = nullptr;
}

SpriteRule AvatarBattle::EditRule() const {
    SpriteRule rule;
    rule.fillEmptySkin = false;
    return rule;
}

// ---- start ----

void AvatarBattle::GetIndexChar() {
    if (SeamlessData* seamless = SeamlessData::instance.get()) indexChar = seamless->indexCharBattle;
}

bool AvatarBattle::DataSprite() {
    return AvatarView::DataSprite(indexChar, false);
}

// Gives no look when the data is missing, can't be converted or has no such index: a list of five
// accepts 0 to 4.
std::optional<Character> AvatarBattle::DefaultLook(int indexChar) {
    auto asset = eng::Resources::LoadJson("Data/DefaultCharacter");
    if (!asset) return std::nullopt;
    DefaultCharacter defaults;
    if (!eng::Guard("AvatarBattle default look", [&] { eng::json::FromJson(*asset, defaults); }))
        return std::nullopt;
    if (indexChar < 0 || size_t(indexChar) >= defaults.listCharacter.size()) return std::nullopt;
    return defaults.listCharacter[size_t(indexChar)];
}

void AvatarBattle::ViewCharacterDefault() {
    std::optional<Character> look = DefaultLook(indexChar);
    if (!look) {
        eng::Log::Error("AvatarBattle: no default look for template " + std::to_string(indexChar));
        return;
    }
    // The panel gets its own record of the starting look. Without a look the method has already
    // returned, leaving this record, the parts and the saved colours as they were.
    if (UiBattle* panel = UiBattle::instance.get()) panel->defaultCharacter = *look;
    for (int s = 0; s < kSlotCount; ++s) {
        SetSpritePart(s, look->indexSpritePart[size_t(s)]);
        indexSaveColor[size_t(s)] = look->indexColorPart[size_t(s)];
    }
}

void AvatarBattle::SetTextName(const std::string& name) {
    for (auto& t : listText)
        if (t) t->SetText(name);
}

void AvatarBattle::OnViewEditName(bool show) {
    if (PanelBattle* panel = PanelBattle::instance.get()) panel->OnOffObjEditName(show);
}

// ---- moves ----

void AvatarBattle::MoveTo(eng::Vec2 to, float seconds, float scale, std::function<void()> then) {
    // A scale of 0 means "keep the present size", as both submit moves ask. Scaling and moving run
    // side by side for the same time, and the follow-up waits on the move alone.
    if (scale > 0) eng::Tweens::Scale(transform(), scale, seconds).SetEase(eng::Ease::Linear);
    auto move = eng::Tweens::LocalMove(transform(), to, seconds).SetEase(eng::Ease::Linear);
    if (then) move.OnComplete(std::move(then));
}

// Grows from whatever scale the object has now, so one already at 1 simply appears.
void AvatarBattle::ScaleUp(const eng::Ref<eng::GameObject>& g, float seconds) {
    if (!g) return;
    SetShown(g, true);
    eng::Tweens::Scale(g->transform(), 1.f, seconds).SetEase(eng::Ease::Linear);
}

// Slides down by 300 from the centre and opens the name editor only on arrival;
// MoveAvatarBackSubmit undoes both.
void AvatarBattle::MoveAvatarSubmit() {
    MoveTo({0, -300}, kSubmitSeconds, 0, [this] { OnViewEditName(true); });
}

void AvatarBattle::MoveAvatarBackSubmit() {
    MoveTo({0, 0}, kSubmitSeconds, 0, [this] { OnViewEditName(false); });
}

void AvatarBattle::MoveAvatarFirst() {
    MoveTo({-228, 230}, kMoveSeconds, 0.65f, [this] {
        ScaleUp(title, kTitleSeconds);
        // Closes the editor that MoveAvatarSubmit may have left open.
        OnViewEditName(false);
    });
}

void AvatarBattle::MoveAvatarWin() {
    MoveTo({0, -300}, kMoveSeconds, 0.85f, [this] {
        // The effects and the winner's title wait for the avatar to arrive, and the match title
        // goes off as the other grows.
        SetShown(FxWin, true);
        SetShown(FxWin1, true);
        SetShown(title, false);
        ScaleUp(titleWin, kTitleWinSeconds);
    });
}

void AvatarBattle::MoveAvatarLose() {
    MoveTo({-300, 0}, kLoseSeconds, 0.35f, {});
}

// ---- scoring ----

void AvatarBattle::SearchPartOn() {
    PanelBattle* panel = PanelBattle::instance.get();
    // The score view is asked for before the scoring begins, because sparks and gains are aimed at
    // it. Without a panel the target score is 0.
    if (panel) panel->OnViewScore();
    scoring.SearchPartOn(panel ? panel->pointAvatar : 0);
}
