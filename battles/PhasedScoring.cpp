/*
 * Scores an avatar in phases driven by delayed calls and callbacks rather than a loop.
 * SearchPartOn collects the parts and starts the cycle: PhaseAddPoint makes the sparks, ZoomFrom
 * pulses the parts, MoveFxAddPoint sends the sparks off, AddPoint hands over a gain, and the
 * view's callback leads back to PhaseAddPoint. The delayed calls hold a plain this, so the object
 * must outlive those pending on its owner.
 */
#include "battles/PhasedScoring.h"

#include <algorithm>

#include "battles/FxAddPoint.h"

#include "editor/AvatarSlots.h"
#include "editor/AvatarView.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "platform/tween/Tweens.h"

const std::vector<int>& PhasedScoring::ScoringSlots() {
    static const std::vector<int> slots = {2, 9, 16, 17, 18, 22, 23, 25, 26};
    return slots;
}

std::vector<int> PhasedScoring::Companions(int slot, bool fullPhase) {
    switch (slot) {
        case AvatarSlots::kLeftEye:
            return {34};
        case AvatarSlots::kRightEye:
            // The left eye is also a scoring part of its own; here it zooms along with the right
            // one in a full phase.
            return fullPhase ? std::vector<int>{35, AvatarSlots::kLeftEye} : std::vector<int>{35};
        case AvatarSlots::kLeftHand:
            return {36};
        case AvatarSlots::kRightHand:
            return {37};
        case AvatarSlots::kFirstHair:
            if (fullPhase) return {12, 10, 11, 13, 14, 15};
            return {};
        default:
            return {};
    }
}

void PhasedScoring::SearchPartOn(int score) {
    point = score;
    point_Current = 0;
    _countPhase = 0;
    partOns.clear();
    const auto& set = ScoringSlots();
    // Walking the slots upward fixes the scoring order, and the walk stops once five parts are
    // found.
    for (int s = AvatarSlots::kRightEye; s <= AvatarSlots::kNeonSticker && int(partOns.size()) < kMaxParts; ++s) {
        if (std::find(set.begin(), set.end(), s) == set.end()) continue;
        bool shown = false;
        // shown starts false, so a slot whose check fails counts as not on show.
        eng::Guard("PhasedScoring", [&] { shown = avatar && avatar->LayerShown(s); });
        if (shown) partOns.push_back(s);
    }
    countPartOn = int(partOns.size());
    // Rounds up: 5 parts make 2 phases, 4 make 1, and 0 make none, in which case PhaseAddPoint
    // completes at once.
    countPhase = (countPartOn + kPartsPerPhase - 1) / kPartsPerPhase;
    PhaseAddPoint();
}

void PhasedScoring::PhaseAddPoint() {
    _countPhase += 1;
    if (_countPhase > countPhase) {
        if (onComplete) onComplete();
        return;
    }
    if (_countPhase < countPhase) {
        for (auto& p : posCreateFxAddPoint) CreateFxAddPoint(p.get());
        ZoomPart();
        return;
    }
    // The last phase has one spark for each remaining part: 5 parts in 2 phases leave 1, while 4
    // parts in 1 phase leave all 4.
    int left = countPartOn - kPartsPerPhase * (countPhase - 1);
    for (int k = 0; k < left && size_t(k) < posCreateFxAddPoint.size(); ++k)
        CreateFxAddPoint(posCreateFxAddPoint[size_t(k)].get());
    ZoomPartDu();
}

void PhasedScoring::CreateFxAddPoint(eng::GameObject* at) {
    if (!at || !owner || !FxAP) return;
    eng::GameObject* fx =
        eng::Layouts::Instantiate(FxAP, owner->gameObject(), at->transform().position());
    if (fx) fxAddPoints.emplace_back(fx);
}

void PhasedScoring::ZoomPart() {
    // _countPhase counts from 1, so phase 1 covers indexes 0 to 3 and phase 2 starts at 4.
    size_t first = size_t(kPartsPerPhase * (_countPhase - 1));
    ZoomFrom(first, std::min(partOns.size(), first + kPartsPerPhase), true);
}

void PhasedScoring::ZoomPartDu() {
    ZoomFrom(size_t(kPartsPerPhase * (countPhase - 1)), partOns.size(), false);
}

// Scales the layer up and then back to 1, taking zoomSeconds each way. The layer is held by
// reference because it may be gone before the second half.
void PhasedScoring::Pulse(int layer, float scale) const {
    if (!avatar) return;
    eng::Guard("PhasedScoring zoom", [&] {
        eng::GameObject& g = avatar->LayerObject(layer);
        eng::Ref<eng::GameObject> obj(&g);
        float seconds = zoomSeconds;
        eng::Tweens::Scale(g.transform(), scale, seconds).SetEase(eng::Ease::Linear).OnComplete([obj, seconds] {
            if (obj) eng::Tweens::Scale(obj->transform(), 1.f, seconds).SetEase(eng::Ease::Linear);
        });
    });
}

// One part after another, each followed by the wait; after the wait of the
// phase's last part the sparks fly.
void PhasedScoring::ZoomFrom(size_t k, size_t end, bool fullPhase) {
    if (!owner) return;
    if (k >= end) {
        MoveFxAddPoint();
        return;
    }
    int slot = partOns[k];
    Pulse(slot, fullPhase ? fullZoom : lastZoom);
    for (int layer : companions ? companions(slot, fullPhase) : std::vector<int>{})
        Pulse(layer, companionZoom);
    // Each part schedules the next, so with the default 0.5 s wait the sparks of a full phase
    // leave 2 s after its first zoom.
    owner->Invoke("ZoomPart", fullPhase ? waitAfterPart : waitAfterLastPart, [this, k, end, fullPhase] { ZoomFrom(k + 1, end, fullPhase); });
}

// The target is asked for only now, as the sparks leave; without one they are destroyed, and the
// gain still follows. The gain is timed by addPointDelay, not by arrival: by default 0.45 s
// against a 0.55 s flight.
void PhasedScoring::MoveFxAddPoint() {
    eng::GameObject* to = target ? target() : nullptr;
    for (auto& fx : fxAddPoints) {
        if (!fx) continue;
        auto* spark = fx->GetComponent<FxAddPoint>();
        if (spark && to)
            spark->Movement(to, sparkFlySeconds, {});
        else
            eng::Destroy(fx.get());
    }
    fxAddPoints.clear();
    if (owner) owner->Invoke("AddPoint", addPointDelay, [this] { AddPoint(); });
}

// Earlier phases give an even share plus a small random extra, and the last gives whatever is
// missing. For 100 points in 2 phases, a draw of 5 gives 55, then 45.
void PhasedScoring::AddPoint() {
    int gain = _countPhase < countPhase ? eng::Random::Range(3, 8) + point / countPhase
                                        : point - point_Current;
    point_Current += gain;
    // The next phase waits until the view calls back; without a view it starts at once.
    if (handGain)
        handGain(gain, [this] { PhaseAddPoint(); });
    else
        PhaseAddPoint();
}
