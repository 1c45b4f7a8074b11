#pragma once
// The ad toolkit's test bench: a coin label and buttons that drive the
// mediator directly (not through the game's facade) and report every ad step
// to analytics themselves. It starts the tracking bootstrap and, once the
// remote configuration is ready, the mediator. Only a test scene carries it.
#include <string>

#include "ads/AdPaidData.h"
#include "ads/Advertisements.h"
#include "platform/Component.h"
#include "platform/Layout.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AdEventData.h"
#include "services/AdsTrackingEvent.h"

class Implementation : public eng::Behaviour {
  public:
    int coins = 0;  // won by test videos; not stored
    eng::Ref<eng::Text> coinsText;
    eng::Ref<eng::Button> intersttialButton;
    eng::Ref<eng::Button> rewardedButton;
    eng::Ref<eng::Button> appOpenButton;
    eng::Ref<eng::Button> bannerShowButton;
    eng::Ref<eng::Button> bannerHideButton;

    void Serialize(eng::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShawBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowRewardedVideo();
    void ShowAppOpen();
    void CompleteMethod(bool completed);

    // One more set of handlers on the mediator's events.
    void InitAdEvents();
    void HandlePaidImpress(const std::string& network, const std::string& adType,
                           const AdPaidData& paid);

    // One forwarder per family of ad events.
    void AdAppOpenEvent(const AdEventData& data);
    void AdBannerEvent(const AdEventData& data);
    void AdInterEvent(const AdEventData& data);
    void AdRewardEvent(const AdEventData& data);
    void AdNativeEvent(const AdEventData& data);

  private:
    void ShowCoins();
    static void Forward(VelaToolKit::AdsTrackingEvent kind, const AdEventData& data);
};
