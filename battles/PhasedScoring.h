#pragma once
// The phased scoring of a dressed avatar, shared by both battles. The scoring
// parts on show (the first five of the scoring set, in slot order) are scored
// in phases of four: a phase zooms its parts one after another with their
// companion layers, then sends its sparks to the score view and hands the
// view a gain; the view counts up and starts the next phase. The gains of all
// phases add up to the target. Callers set the waits, the companions and the
// score view they aim at.
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"

class AvatarView;

class PhasedScoring {
  public:
    static constexpr int kMaxParts = 5;
    static constexpr int kPartsPerPhase = 4;
    // r_eye, f_Hair, outfit, necklace, mask, glass, hat, l_hand, r_hand.
    static const std::vector<int>& ScoringSlots();
    // The layers that zoom with a part: in a full phase the overlays, the
    // left eye with the right one and the hair group with the front hair; in
    // the last phase only the overlays.
    static std::vector<int> Companions(int slot, bool fullPhase);

    // ---- set by the owner ----
    eng::Behaviour* owner = nullptr;  // its delayed calls and the sparks' parent
    AvatarView* avatar = nullptr;
    std::function<std::vector<int>(int slot, bool fullPhase)> companions = Companions;
    float zoomSeconds = 0.2f;
    float fullZoom = 1.3f, lastZoom = 1.2f, companionZoom = 1.3f;
    float waitAfterPart = 0.5f;      // after each part of a full phase
    float waitAfterLastPart = 0.5f;  // after each part of the last phase
    float sparkFlySeconds = 0.55f, addPointDelay = 0.45f;
    eng::Template FxAP;  // the spark
    std::vector<eng::Ref<eng::GameObject>> posCreateFxAddPoint;
    // Where the sparks fly (the score view).
    std::function<eng::GameObject*()> target;
    // Hands a gain to the score view, which calls next once it has counted.
    std::function<void(int gain, std::function<void()> next)> handGain;
    // Every phase is done (at once when no scoring part is shown).
    std::function<void()> onComplete;

    // ---- state ----
    std::vector<int> partOns;
    int countPartOn = 0, countPhase = 0, _countPhase = 0;
    int point = 0, point_Current = 0;
    std::vector<eng::Ref<eng::GameObject>> fxAddPoints;

    // Finds the scoring parts and starts the first phase towards score.
    void SearchPartOn(int score);
    void PhaseAddPoint();
    void ZoomPart();
    void ZoomPartDu();
    void CreateFxAddPoint(eng::GameObject* at);
    void MoveFxAddPoint();
    void AddPoint();

  private:
    void ZoomFrom(size_t k, size_t end, bool fullPhase);
    void Pulse(int layer, float scale) const;
};
