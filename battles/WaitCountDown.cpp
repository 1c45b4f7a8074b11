/*
 * Runs a countdown as a coroutine each time its object is enabled, then hands on through onEnd.
 */
#include "battles/WaitCountDown.h"

#include <string>

#include "platform/Layout.h"
#include "platform/ui/Text.h"

ENG_REGISTER_COMPONENT(WaitCountDown);

void WaitCountDown::Serialize(eng::Fields& f) {
    f("textCountDown", textCountDown);
}

void WaitCountDown::OnEnable() {
    StartCoroutine(CountDown());
}

eng::Routine WaitCountDown::CountDown() {
    // Four steps, from 3 to 0, take 3.4 s before OnEnd.
    for (_count = kFrom; _count >= 0; --_count) {
        if (textCountDown) textCountDown->SetText("00:0" + std::to_string(_count));
        co_await eng::WaitSeconds(kStepSeconds);
    }
    OnEnd();
}

void WaitCountDown::OnEnd() {
    if (onEnd) onEnd();
    gameObject()->SetActive(false);
}
