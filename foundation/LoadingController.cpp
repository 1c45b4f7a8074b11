#include "foundation/LoadingController.h"

#include <string>

#include "foundation/SeamlessData.h"
#include "foundation/SpritePreload.h"
#include "foundation/StartupSignals.h"
#include "foundation/UiControllerStart.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/tween/Tweens.h"

ENG_REGISTER_COMPONENT(LoadingController);

eng::Ref<LoadingController> LoadingController::instance;

void LoadingController::Serialize(eng::Fields& f) {
    f("imgSlider", imgSlider);
    f("popupLoading", popupLoading);
}

void LoadingController::Awake() {
    // A copy made when "Start" loads again: the first one has already started.
    if (SeamlessData::instance && SeamlessData::instance->isCreatedLoading) {
        // Returns before instance is touched, so screens keep reaching the overlay that started
        // first.
        eng::Destroy(gameObject());
        return;
    }
    instance = this;
    eng::SceneManager::DontDestroyOnLoad(gameObject());
}

void LoadingController::Start() {
    if (!IsLiveInstance()) return;
    SeamlessData* seamless = SeamlessData::instance.get();
    if (seamless && seamless->isCreatedLoading) return;
    if (seamless) seamless->isCreatedLoading = true;
    // The loading bar's seconds decode the first screens' sprites.
    SpritePreload::AtStart();
    StartupSignals::OnRemoteFetchDoneEvent.Add([this] { RunSlider(); }, this);
    subscribed_ = true;
    adsController = &GameHost::Published();
}

void LoadingController::OnDestroy() {
    if (subscribed_) StartupSignals::OnRemoteFetchDoneEvent.Remove(this);
    subscribed_ = false;
}

void LoadingController::RunSlider() {
    // The event fires once per run; a second relay of it changes nothing.
    if (subscribed_) StartupSignals::OnRemoteFetchDoneEvent.Remove(this);
    subscribed_ = false;
    SetOverlay(true);
    SetBar(0);
    auto onFull = [this] {
        // A player's seven seconds decoded them long ago; a headless run,
        // whose seconds pass in a moment, waits here rather than on the road.
        eng::Resources::FinishPreloads();
        SpritePreload::DrawPictures();
        if (GameHost* ads = adsController)
            ads->ShowAppOpen([this] { ActionDelayCallBack(); }, "start_game");
        else
            ActionDelayCallBack();  // no ad facade: as when no ad is ready
    };
    if (!imgSlider) {
        Invoke("RunSlider", kFirstStartBarSeconds, onFull);
        return;
    }
    eng::Tweens::Fill(imgSlider.get(), 1, kFirstStartBarSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete(onFull);
}

void LoadingController::ActionDelayCallBack() {
    StartCoroutine(DelayCloseAppOpen());
}

// Lets two frame ends pass, so the menu opens outside the ad's own callback.
eng::Routine LoadingController::DelayCloseAppOpen() {
    co_await eng::EndOfFrame();
    co_await eng::EndOfFrame();
    ActionCloseAppOpen();
}

void LoadingController::ActionCloseAppOpen() {
    // Each step on its own, so a failing one never leaves the player behind the overlay.
    eng::Guard("LoadingController: home menu", [] {
        if (!UiControllerStart::instance) throw eng::NullReferenceError();
        UiControllerStart::instance->OpenPopupStart();
    });
    if (GameHost* ads = adsController) {
        eng::Guard("LoadingController: banner", [ads] { ads->ShowBannerAdaptive(); });
        eng::Guard("LoadingController: manual ad loads", [ads] { ads->LoadAdsManual(); });
    }
    SetOverlay(false);
}

void LoadingController::LoadToScene(SceneType type) {
    if (!_isLoadingDone) return;
    _isLoadingDone = false;
    SetOverlay(true);
    asyncOperation = eng::SceneManager::LoadSceneAsync(int(type));
    // Holds a load that is ready early until onFull lets the scene in; the bar follows time, not
    // load progress.
    asyncOperation->allowSceneActivation = false;
    SetBar(0);
    auto onFull = [this] {
        _isLoadingDone = true;
        if (asyncOperation) asyncOperation->allowSceneActivation = true;
        // The overlay outlasts the bar by kHideDelay: with a 1 s bar it goes about 1.5 s after the
        // call.
        Invoke("DelayDeActiveLoading", kHideDelay, [this] { DelayDeActiveLoading(); });
    };
    if (!imgSlider) {
        Invoke("LoadToScene", kLoadBarSeconds, onFull);
        return;
    }
    eng::Tweens::Fill(imgSlider.get(), 1, kLoadBarSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete(onFull);
}

void LoadingController::DelayDeActiveLoading() {
    SetOverlay(false);
}

void LoadingController::SetBar(float amount) {
    if (imgSlider) imgSlider->SetFillAmount(amount);
}

void LoadingController::SetOverlay(bool visible) {
    if (popupLoading) popupLoading->SetActive(visible);
}
