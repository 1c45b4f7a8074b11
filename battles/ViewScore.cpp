/*
 * Counts a battle's points up on a label, with UpdatePoint starting the CountUp coroutine and
 * keeping the callback it runs at the end.
 */
#include "battles/ViewScore.h"

#include <string>
#include <utility>

#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/ui/Text.h"

ENG_REGISTER_COMPONENT(ViewScore);

void ViewScore::Awake() {
    if (eng::GameObject* label = gameObject()->GetChild(1))
        textScore = label->GetComponent<eng::Text>();
}

void ViewScore::Show() {
    if (textScore) textScore->SetText(std::to_string(countPoint));
}

void ViewScore::UpdatePoint(int gain, std::function<void()> callback) {
    eng::Guard("ViewScore::UpdatePoint", [&] {
        afUpdatePoint = std::move(callback);
        StartCoroutine(CountUp(countPoint + gain));
    });
}

// At 10 points a gain of 5 gives target 15; two taps meanwhile leave three steps. A gain of 0
// skips the loop and still calls back.
eng::Routine ViewScore::CountUp(int target) {
    counting_ = true;
    while (countPoint < target) {
        countPoint += 1;
        Show();
        co_await eng::WaitSeconds(kStepSeconds);
    }
    counting_ = false;
    if (afUpdatePoint) afUpdatePoint();
}

void ViewScore::UpdatePointBonus() {
    countPoint += 1;
    Show();
}
