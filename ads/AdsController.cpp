/*
 * Forwards the game's ad requests to one controller object, which the first copy makes when it
 * wakes. Until then a request finds no object: continuations run at once, rewards and banner calls
 * are dropped.
 */
#include "ads/AdsController.h"

#include <utility>

#include "ads/Advertisements.h"
#include "ads/OrvoAdsController.h"
#include "platform/Layout.h"
#include "platform/Scene.h"

ENG_REGISTER_COMPONENT(AdsController);

eng::Ref<AdsController> AdsController::instance;

void AdsController::Awake() {
    // The copy made when "Start" loads again leaves the first one in place.
    if (instance && instance.get() != this) {
        // Returning here keeps the duplicate from publishing itself in place of the first copy.
        eng::Destroy(gameObject());
        return;
    }
    instance = this;
    IAdsController::Publish(this);
    eng::SceneManager::DontDestroyOnLoad(gameObject());
    ads = std::make_shared<OrvoAdsController>();
}

void AdsController::ShowVideo(std::function<void()> onReward, const std::string& position,
                              const std::string& rewardType) {
    if (ads) ads->ShowRewardedVideo(std::move(onReward), position, rewardType);
}

void AdsController::ShowInter(std::function<void()> onClosed, const std::string& position) {
    // The callback is moved only in the branch that uses it, so the other branch can still run it.
    if (ads)
        ads->ShowInterstitial(std::move(onClosed), position);
    else if (onClosed)
        onClosed();
}

void AdsController::ShowAppOpen(std::function<void()> onClosed, const std::string& position) {
    if (ads)
        ads->ShowAppOpen(std::move(onClosed), position);
    else if (onClosed)
        onClosed();
}

void AdsController::ShowBannerAdaptive() {
    if (ads) ads->ShawBanner();
}

void AdsController::ShowBannerCollap() {
    if (ads) ads->ShowBannerCollap();
}

void AdsController::HideBanner() {
    if (ads) ads->HideBanner();
}

void AdsController::InitAds() {
    if (ads) ads->InItAds();
}

void AdsController::LoadAdsManual() {
    // Goes to the mediator directly, without the owned object; Instance makes the mediator when
    // there is none.
    Advertisements::Instance()->LoadAdsManual();
}
