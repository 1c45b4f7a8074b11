#pragma once
// The free battle's rival: shown when the countdown ends, it wears a random
// look of the battle's template from the rival seeds, runs its phased
// scoring beside the player's and ends the match with the result moves.
#include <vector>

#include "battles/PhasedScoring.h"
#include "editor/AvatarView.h"
#include "foundation/records/DataCharacter.h"
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"

class AvatarFake : public eng::Behaviour, public AvatarView {
  public:
    static constexpr float kShowDelay = 0.1f, kScoreDelay = 0.5f;
    static constexpr float kEndDelay = 1.5f, kPopupWinDelay = 2.f;

    static eng::Ref<AvatarFake> instance;

    // ---- layout ----
    eng::Template fxShowStart;
    eng::Ref<eng::GameObject> title, FxWin, FxWin1;

    // ---- state ----
    int indexChar = 0;
    DataCharacter dataCharacter;
    bool dressed = false;  // a seed of the template was found
    bool win = false;
    PhasedScoring scoring;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    void Show();
    // The seeds of the template, in list order; empty when the list is
    // damaged (logged) or holds none of it.
    static std::vector<DataCharacter> SeedsOf(int indexChar);
    void SelectAvatar();
    void DelayShowAvatar();
    // The seed's colour of a hair layer, when it has one.
    void TintHair(int slot, int index, int colour);
    void DelayAddPoin();
    void SetSpritePart(int slot, int index);

    void SearchPartOn();
    void EndAddPoint();
    void MoveAvatarWin();
    void MoveAvatarLose();
};
