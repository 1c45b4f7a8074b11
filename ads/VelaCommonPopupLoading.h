#pragma once
// The ad loading overlay: the "PopupLoading" object of the toolkit canvas,
// shown whole-screen before a full-screen ad. It hides itself after its
// time-out (real seconds) when no ad report takes it away first.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace VelaToolKit {

class VelaCommonPopupLoading : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> IconAds;  // the "Ad" mark

    // The overlay of the toolkit canvas (its component is added on first
    // use); null when the canvas has no loading popup.
    static VelaCommonPopupLoading* Get();

    void ShowLoading(bool withIcon, float timeOut);
    // Also ends a pending time-out.
    void HideLoading();
    bool IsShowing() const;

    void Serialize(eng::Fields& f) override;

  private:
    eng::Routine HideAfter(float seconds);
    eng::RoutineId timeOut_ = 0;
};

}  // namespace VelaToolKit
