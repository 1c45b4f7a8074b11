#pragma once
// The player's avatar in one battle-story level: drawn in the level's preset
// look when the level wakes, dressed by the level's panel, scored in phases
// after the submit, and moved about by the match and its result. It draws
// through the shared AvatarView with the battle's rule (a pending tint reset
// applies to any slot); only slots 0-27 of the preset are drawn.
#include <functional>
#include <vector>

#include "battles/PhasedScoring.h"
#include "editor/AvatarView.h"
#include "foundation/records/DataCharacter.h"
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"

namespace eng {
class Text;
}

class UIBS;

class AvatarBS : public eng::Behaviour, public AvatarView {
  public:
    static constexpr int kLastDrawnSlot = 27;
    static eng::Ref<AvatarBS> instance;

    // ---- level template ----
    int level = 1;
    int indexChar = 0;
    eng::Ref<UIBS> uIBS;
    eng::Ref<eng::GameObject> title, titleWin;
    std::vector<eng::Ref<eng::Text>> listText;
    eng::Ref<eng::GameObject> FxWin, FxWin1;

    // ---- state ----
    DataCharacter dataCharacter;
    bool hairColorSync = false;
    // The player's side of the scoring (sparks, waits, the score view).
    PhasedScoring scoring;
    // Moves the panel's colour focus after a pick dropped a slot's tint.
    std::function<void(int slot)> onTintReset;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    SpriteRule EditRule() const override;

    // ---- the preset ----
    // The level's entry of the preset list; the template's default look when
    // the list cannot be read or is too short.
    void GetDataChar();
    void ViewCharacterDefault();
    void SetColorEyeStart(int slot, int tintedList, int colour, int sprite);
    void SetColorHairStart(int slot, int tintedList, int colour, int sprite);

    // ---- dressing ----
    // The battle's colour rule: only the skin is drawn; a background colour is
    // kept but not drawn.
    void SetColorSkinAndBG(int slot, int colour) override;
    // The hair form; no colour (0 or less) also ends the hair-colour sync. A
    // failure is dropped.
    void SetColorHair(int slot, int tintedList, int colour) override;
    using AvatarView::ChangePosPart;
    // The preset's positions for slots 0-27 and the overlays of 1, 2, 25, 26.
    void ChangePosPart();
    void ReturnTrySetSprutePart() override;
    static int SearchPartAtt(int slot);
    void SetTextName(const std::string& name);
    void OnViewEditName(bool show);

    // ---- moves and titles ----
    void MoveAvatarFirst();
    void MoveAvatarSubmit();
    void MoveAvatarBackSubmit();
    void MoveAvatarWin();
    void MoveAvatarLose();
    void MoveAvatarToScreenShort();
    void OnTitle();
    void OnTitleWin();
    void OnFxWin();
    void OffFxWin();

    // ---- scoring ----
    // Started by the rival bot: the player's phases towards the match's score.
    void SearchPartOn();
    void PhaseAddPoint() { scoring.PhaseAddPoint(); }
    void ZoomPart() { scoring.ZoomPart(); }
    void ZoomPartDu() { scoring.ZoomPartDu(); }
    void CreateFxAddPoint(eng::GameObject* at) { scoring.CreateFxAddPoint(at); }
    void MoveFxAddPoint() { scoring.MoveFxAddPoint(); }
    void AddPoint() { scoring.AddPoint(); }

  private:
    void MoveTo(eng::Vec2 to, float seconds, float scale, std::function<void()> then);
};
