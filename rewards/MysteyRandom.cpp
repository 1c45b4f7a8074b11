/*
 * Drives a roulette cell with two tween sequences, both starting at half size and both tagged with
 * this component so that the closing pulse can cut off a highlight still running.
 */
#include "rewards/MysteyRandom.h"

#include "platform/Layout.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

ENG_REGISTER_COMPONENT(MysteyRandom);

void MysteyRandom::Serialize(eng::Fields& f) {
    f("glow", glow);
}

void MysteyRandom::ShowGlow(bool on) {
    if (glow) glow->SetActive(on);
}

void MysteyRandom::ActionRandom() {
    eng::RectTransform& t = transform();
    eng::Tweens::Kill(t);
    ShowGlow(true);
    t.SetLocalScale({kStartScale, kStartScale});
    eng::Ref<MysteyRandom> self(this);
    eng::Tweens::NewSequence()
        .Append(eng::Tweens::Scale(t, kPeakScale, kHighlightUp))
        .Append(eng::Tweens::Scale(t, 1.f, kHighlightDown))
        .AppendCallback([self] {
            if (self) self->ShowGlow(false);
        })
        .SetTarget(this);
}

void MysteyRandom::ActionEnd(std::function<void()> completion) {
    eng::RectTransform& t = transform();
    eng::Tweens::Kill(t);
    // The highlight sequence is targeted at this; left alive, its last callback could switch the
    // glow off in the middle of a blink.
    eng::Tweens::Kill(this);
    t.SetLocalScale({kStartScale, kStartScale});
    ShowGlow(false);
    eng::Ref<MysteyRandom> self(this);
    eng::Sequence seq = eng::Tweens::NewSequence();
    // Up without the glow, down with it: three blinks.
    for (int i = 0; i < kEndSteps; i++) {
        const bool up = i % 2 == 0;
        seq.Append(eng::Tweens::Scale(t, up ? kPeakScale : 1.f, kEndStep));
        // Step 0 needs no callback because the glow is already off. It goes on at 0.2, 0.6 and 1.0
        // s, off at 0.4 and 0.8 s, and off for good after 1.2 s.
        if (i > 0)
            seq.InsertCallback(kEndStep * float(i), [self, up] {
                if (self) self->ShowGlow(!up);
            });
    }
    seq.AppendCallback([self, completion = std::move(completion)] {
        if (!self) return;
        self->ShowGlow(false);
        if (completion) completion();
    });
    seq.SetTarget(this);
}
