#pragma once
// One native ad on a screen: asks the mediator for the ad of its position,
// fills its parts from it, registers its container with the serving network
// and hides while a full-screen ad is on screen and when ads are removed.
// Layouts place it and name its parts; every part may be left out.
#include <optional>
#include <string>
#include <vector>

#include "ads/NativeAdData.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdEventData.h"

namespace VelaToolKit {

class NativeAdPanel : public eng::Behaviour {
  public:
    std::string AdsPosition;
    eng::Ref<eng::GameObject> ContainerObj;
    eng::Ref<eng::Image> ContentImage;
    eng::Ref<eng::Image> IconLogoImage;
    eng::Ref<eng::Image> IconAdChoicesImage;
    eng::Ref<eng::Text> HeadLineText;
    eng::Ref<eng::Text> CallToActionText;
    eng::Ref<eng::Text> AdvertiserText;
    eng::Ref<eng::Text> RatingText;
    eng::Ref<eng::GameObject> StoreGoogleObj;  // store badges: left as the layout has them
    eng::Ref<eng::GameObject> StoreAppleObj;
    std::string constCTAText;  // the call-to-action text the layout had
    eng::Ref<eng::SkeletonGraphic> animator;
    std::vector<std::string> ListAnim;
    std::optional<NativeAdData> currentData;  // kept across disable and enable

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The mediator's native-loaded handler: fills the panel unless it has an ad.
    void HandleNativeAdLoaded(const AdEventData& adEventData);
    // For a close button.
    void OnHide();
    void Hide();
    // Shows the container once the panel has an ad.
    void OnShow();
    void Init();
    void PlayAnim();
};

}  // namespace VelaToolKit
