/*
 * Sends pooled labels in turn from one start point to an end mark, reusing them instead of
 * creating new ones.
 */
#include "battles/CreateFxPoin.h"

#include "platform/Layout.h"
#include "platform/tween/Tweens.h"

ENG_REGISTER_COMPONENT(CreateFxPoin);

void CreateFxPoin::Serialize(eng::Fields& f) {
    f("textFly", textFly);
    f("posEnd", posEnd);
}

void CreateFxPoin::Awake() {
    // Read before any flight, while the first label still stands at its place; every label later
    // starts from here.
    if (!textFly.empty() && textFly[0]) posStart = textFly[0]->transform().position();
}

void CreateFxPoin::CreateFx() {
    if (textFly.empty() || !posEnd) return;
    // Steps before use: from 0 the first call takes label 1, and with ten labels the tenth call
    // wraps to label 0.
    countCreate = (countCreate + 1) % int(textFly.size());
    eng::GameObject* label = textFly[size_t(countCreate)].get();
    if (!label) return;
    // With quick taps this label may still be flying; its old move must not go on beside the new
    // one.
    eng::Tweens::Kill(label->transform());
    label->transform().SetPosition(posStart);
    label->SetActive(true);
    eng::Ref<eng::GameObject> ref(label);
    const eng::Vec2 start = posStart;
    eng::Tweens::Move(label->transform(), posEnd->transform().position(), kFlySeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([ref, start] {
            if (!ref) return;
            ref->SetActive(false);
            ref->transform().SetPosition(start);
        });
}
