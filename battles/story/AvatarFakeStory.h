#pragma once
// The rival bot of a battle-story level: it takes the player's template,
// picks a number of extra parts by the level's difficulty, dresses itself at
// random (the obligatory slots, then the picked elective ones), counts the
// worn items still locked for the player, and runs the same phased scoring
// as the player towards its own score view.
#include <string>
#include <utility>
#include <vector>

#include "battles/PhasedScoring.h"
#include "editor/AvatarView.h"
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"

class AvatarBS;

class AvatarFakeStory : public eng::Behaviour, public AvatarView {
  public:
    static eng::Ref<AvatarFakeStory> instance;

    std::vector<int> listPartObligatory;  // content
    std::vector<int> listPartElective;    // content
    int indexPartObligatory = -1;         // content: a slot never drawn
    std::vector<int> indexPartElective;
    int indexChar = 0, level = 1;
    int minRandomItem = 0, maxRandomItem = 0;
    int countSearchElective = 0, maxItemElective = 0;
    int countItemUnlock = 0;
    eng::Template fxShowStart;                       // content
    eng::Ref<eng::GameObject> title, FxWin, FxWin1;  // content
    bool win = false;
    PhasedScoring scoring;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    // The elective range [min, max) of a difficulty text.
    static std::pair<int, int> RangeOf(const std::string& difficulty);

    void Show();
    void GetLevelDifficult();
    void RandomQuantityItem();
    void SearchPartElective();
    int GetIndexRandom(int count) const;
    void CreateFxShowStart();
    void DelayShowAvatar();
    void CreateChar();
    void SetSpritePart(int slot, int index);
    // Shown layers among slots 1-27.
    int CountItemUsed() const;
    void ZoomPartAvatarMain();
    void DelayAddPoin();

    void SearchPartOn();
    void DelayEndAddPoint();
    void EndAddPoint();
    void OnPopupWin();
    void ActionPopupWin();
    void MoveAvatarWin();
    void MoveAvatarLose();
    void OnTitle();
    void OnFxWin();

  private:
    static constexpr int kLeftPupil = 3, kRightPupil = 4;
    // The front hair of this level's rival (see CreateChar).
    int HairOfLevel() const;
    int RandomIndexOf(int slot) const;
    bool LockedForPlayer(int slot, int index) const;
};
