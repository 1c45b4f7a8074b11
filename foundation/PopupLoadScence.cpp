/*
 * Runs the bar from either OnEnable or Start, as loadEnable says, and ends in the popup's
 * destruction on each path of RunBar.
 */
#include "foundation/PopupLoadScence.h"

#include "foundation/Data.h"
#include "platform/Layout.h"
#include "platform/Time.h"
#include "platform/tween/Tweens.h"

ENG_REGISTER_COMPONENT(PopupLoadScence);

void PopupLoadScence::Serialize(eng::Fields& f) {
    f("timeLoading", timeLoading);
    f("imgSlider", imgSlider);
    f("loadEnable", loadEnable);
}

void PopupLoadScence::OnEnable() {
    if (eng::Time::timeScale() == 0) eng::Time::SetTimeScale(1);
    if (loadEnable) RunBar();
}

void PopupLoadScence::Start() {
    if (!loadEnable) RunBar();
}

void PopupLoadScence::RunBar() {
    if (!Data::First_loading()) {
        // Stored at once, so the next loading popup takes the timed path below.
        Data::SetFirst_loading(true);
        if (imgSlider) imgSlider->SetFillAmount(1);
        eng::Destroy(gameObject(), kFirstTimeSeconds);
        return;
    }
    // With no bar to fill, a delayed destroy keeps the popup up for the same time.
    if (!imgSlider) {
        eng::Destroy(gameObject(), timeLoading);
        return;
    }
    imgSlider->SetFillAmount(0);
    eng::Tweens::Fill(imgSlider.get(), 1, timeLoading)
        .SetEase(eng::Ease::Linear)
        .OnComplete([this] { eng::Destroy(gameObject()); });
}
