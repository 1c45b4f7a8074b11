#pragma once
// The player's avatar in the free battle: it starts in the default look of
// the battle's template, is dressed by the free-battle panel, and moves and
// scores in phases during the match. It draws through the shared AvatarView
// with the plain rule (no skin fill); the template's colours are recorded,
// not applied, at the start, and its backgrounds are left out.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battles/PhasedScoring.h"
#include "editor/AvatarSlots.h"
#include "editor/AvatarView.h"
#include "foundation/records/Character.h"
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace eng {
class Text;
}

class AvatarBattle : public eng::Behaviour, public AvatarView {
  public:
    // The default look dresses every slot; the rival's look stops before the
    // speech bubble. Each avatar's room stays inside its own half ("Room",
    // a mask around the body).
    static constexpr int kLastRivalSlot = AvatarSlots::kPatternBackground;

    static eng::Ref<AvatarBattle> instance;

    // ---- layout ----
    eng::Ref<eng::GameObject> title, titleWin, FxWin, FxWin1;
    std::vector<eng::Ref<eng::Text>> listText;

    // ---- state ----
    int indexChar = 0;
    PhasedScoring scoring;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    SpriteRule EditRule() const override;

    // ---- start ----
    void GetIndexChar();
    bool DataSprite();
    // The template's default look, handed to the panel as well.
    void ViewCharacterDefault();
    // The template's default look from "Data/DefaultCharacter"; nothing when
    // the asset has no entry for it.
    static std::optional<Character> DefaultLook(int indexChar);

    void SetTextName(const std::string& name);
    void OnViewEditName(bool show);

    // ---- moves ----
    void MoveAvatarSubmit();
    void MoveAvatarBackSubmit();
    void MoveAvatarFirst();
    void MoveAvatarWin();
    void MoveAvatarLose();

    // ---- scoring ----
    void SearchPartOn();

  private:
    void MoveTo(eng::Vec2 to, float seconds, float scale, std::function<void()> then);
    void ScaleUp(const eng::Ref<eng::GameObject>& g, float seconds);
};
