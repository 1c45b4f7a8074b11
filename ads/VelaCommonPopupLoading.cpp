/*
 * Attaches itself to the toolkit canvas's loading object and runs one time-out at a time, with
 * timeOut_ holding its routine id or 0 when none is pending.
 */
#include "ads/VelaCommonPopupLoading.h"

#include "platform/Layout.h"
#include "services/VelaCommon.h"
#include "services/VelaCommonCanvas.h"

namespace VelaToolKit {

VelaCommonPopupLoading* VelaCommonPopupLoading::Get() {
    VelaCommonCanvas* ui = VelaCommon::UI();
    if (!ui || !ui->PopupLoading) return nullptr;
    eng::GameObject* obj = ui->PopupLoading.get();
    // Later calls find the component added by the first.
    if (auto* existing = obj->GetComponent<VelaCommonPopupLoading>()) return existing;
    // The canvas belongs to the services toolkit, which knows nothing of ads.
    auto* popup = obj->AddComponent<VelaCommonPopupLoading>();
    popup->IconAds = obj->FindChild("IconAds");
    return popup;
}

void VelaCommonPopupLoading::ShowLoading(bool withIcon, float timeOut) {
    gameObject()->SetActive(true);
    if (IconAds) IconAds->SetActive(withIcon);
    // Stops the older time-out, which would cut this showing short: shown for 5 seconds and again
    // at second 3, it hides at 8, not 5.
    if (timeOut_) StopCoroutine(timeOut_);
    timeOut_ = StartCoroutine(HideAfter(timeOut));
}

void VelaCommonPopupLoading::HideLoading() {
    if (timeOut_) StopCoroutine(timeOut_);
    timeOut_ = 0;
    gameObject()->SetActive(false);
}

bool VelaCommonPopupLoading::IsShowing() const {
    return gameObject()->activeSelf();
}

eng::Routine VelaCommonPopupLoading::HideAfter(float seconds) {
    co_await eng::WaitRealSeconds(seconds);
    // Cleared first so HideLoading doesn't stop the routine it is running in.
    timeOut_ = 0;
    HideLoading();
}

void VelaCommonPopupLoading::Serialize(eng::Fields& f) {
    f("IconAds", IconAds);
}

ENG_REGISTER_COMPONENT(VelaCommonPopupLoading);

}  // namespace VelaToolKit
