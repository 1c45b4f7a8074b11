/*
 * Answers ad requests without showing an ad and logs each one. The first controller survives scene
 * loads and later ones destroy their own object. Calls that take an onClosed go through
 * RunNextFrame, which resumes the caller a frame later from a coroutine of this controller.
 */
#include "foundation/AdsController.h"

#include <utility>

#include "foundation/SceneUi.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Scene.h"

ENG_REGISTER_COMPONENT(AdsController);

eng::Ref<AdsController> AdsController::instance;

void AdsController::Awake() {
    // A second controller returns before touching instance, so callers keep the one that already
    // persists.
    if (instance && instance.get() != this) {
        eng::Destroy(gameObject());
        return;
    }
    instance = this;
    eng::SceneManager::DontDestroyOnLoad(gameObject());
}

void AdsController::ShowVideo(std::function<void()> /*onReward*/, const std::string& position,
                              const std::string& rewardType) {
    eng::Log::Info("Ads: rewarded \"" + position + "\" \"" + rewardType + "\" not ready");
    eng::Log::Info("name scence = " + eng::SceneManager::ActiveSceneName());
    // The guard keeps a failure in the popup from reaching the code that asked for the video.
    eng::Guard("AdsController: error popup", [] {
        if (SceneUi* ui = SceneUi::ForActiveScene()) ui->OpenPopupError();
    });
}

void AdsController::ShowInter(std::function<void()> onClosed, const std::string& position) {
    eng::Log::Info("Ads: interstitial \"" + position + "\" not ready");
    RunNextFrame(std::move(onClosed));
}

void AdsController::ShowAppOpen(std::function<void()> onClosed, const std::string& position) {
    eng::Log::Info("Ads: app-open \"" + position + "\" not ready");
    RunNextFrame(std::move(onClosed));
}

void AdsController::ShowBannerAdaptive() {
    eng::Log::Info("Ads: adaptive banner");
}

void AdsController::ShowBannerCollap() {
    eng::Log::Info("Ads: collapsible banner");
}

void AdsController::HideBanner() {
    eng::Log::Info("Ads: hide banner");
}

void AdsController::InitAds() {
    eng::Log::Info("Ads: init");
}

void AdsController::LoadAdsManual() {
    eng::Log::Info("Ads: manual loads");
}

void AdsController::RunNextFrame(std::function<void()> fn) {
    // An empty callback has to stop here, because NextFrameThen calls fn without a check.
    if (!fn) return;
    // Never inside the caller's own call, as an ad network would answer.
    StartCoroutine(NextFrameThen(std::move(fn)));
}

// Taken by value so that the coroutine frame owns the callback; a reference would dangle once
// RunNextFrame had returned.
eng::Routine AdsController::NextFrameThen(std::function<void()> fn) {
    co_await eng::NextFrame();
    fn();
}
