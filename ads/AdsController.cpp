/*
 * Connects the game's screens to the ad layer. A host object is published as the program starts;
 * each ad request made to it looks up the run-long AdsController at the moment of the call, and
 * that facade passes show, hide and start calls to the OrvoAdsController it owns. While no facade
 * exists, the host itself gives the answer a screen would get with no ad ready, so continuations
 * still run. Scene, sound and analytics requests are forwarded to their own objects in the same
 * way. Rewarded requests can also listen to the mediator's events to report a video that ended
 * without a reward.
 */
#include "ads/AdsController.h"

#include <utility>

#include "ads/Advertisements.h"
#include "ads/OrvoAdsController.h"
#include "foundation/GameController.h"
#include "foundation/GameHost.h"
#include "foundation/LoadingController.h"
#include "foundation/SceneUi.h"
#include "foundation/SeamlessData.h"
#include "platform/Guard.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "services/VelaAnalytics.h"

ENG_REGISTER_COMPONENT(AdsController);

namespace {

// The game's host: each request goes to the run-long object that serves it
// when there is one, and is answered as when nothing is ready when not.
class FacadeHost : public GameHost {
  public:
    void ShowVideo(std::function<void()> onReward, const std::string& position, const std::string& rewardType,
                   std::function<void(NoReward)> onNoReward) override {
        AdsController* ads = AdsController::instance.get();
        if (!ads) {
            // Without the facade no video can be ready: the answer the player
            // sees is the scene's error popup, and nothing is rewarded.
            eng::Log::Error("GameHost: no ad facade for the rewarded video \"" + position + "\"");
            eng::Guard("GameHost: error popup", [] {
                if (SceneUi* ui = SceneUi::ForActiveScene()) ui->OpenPopupError();
            });
            return;
        }
        // Wrapped only when the caller wants to hear of a missing reward. The listeners must be in
        // place before the show starts, or an early failure would be missed.
        if (onNoReward) onReward = ListenForNoReward(std::move(onReward), std::move(onNoReward));
        ads->ShowVideo(std::move(onReward), position, rewardType);
    }
    void ShowInter(std::function<void()> onClosed, const std::string& position) override {
        // Without a facade the continuation runs at once, because the screen's next step waits in
        // it; an empty onClosed is allowed.
        if (AdsController* ads = AdsController::instance.get())
            ads->ShowInter(std::move(onClosed), position);
        else if (onClosed)
            onClosed();
    }
    void ShowAppOpen(std::function<void()> onClosed, const std::string& position) override {
        if (AdsController* ads = AdsController::instance.get())
            ads->ShowAppOpen(std::move(onClosed), position);
        else if (onClosed)
            onClosed();
    }
    void ShowBannerAdaptive() override {
        if (AdsController* ads = AdsController::instance.get()) ads->ShowBannerAdaptive();
    }
    void ShowBannerCollap() override {
        if (AdsController* ads = AdsController::instance.get()) ads->ShowBannerCollap();
    }
    void LoadAdsManual() override {
        if (AdsController* ads = AdsController::instance.get()) ads->LoadAdsManual();
    }

    void LoadScene(SceneType scene) override {
        if (LoadingController* loading = LoadingController::instance.get())
            loading->LoadToScene(scene);
        else
            eng::Log::Error("GameHost: no loading controller");
    }
    void ForceStartGame() override {
        // Tried in order: the running game, then the loading controller, then a direct load of the
        // scene. The last step asks IndexOf first, since a negative index means there is no such
        // scene to load.
        if (GameController::instance) {
            GameController::instance->ForceStartGame();
            return;
        }
        if (LoadingController::instance) {
            LoadingController::instance->LoadToScene(SceneType::Start);
            return;
        }
        if (eng::SceneManager::IndexOf("Start") >= 0) {
            eng::SceneManager::LoadSceneAsync("Start");
            return;
        }
        eng::Log::Error("GameHost: no \"Start\" scene to go back to");
    }
    void PlaySoundClick() override {
        if (SeamlessData* sd = SeamlessData::instance.get()) sd->PlaySoundClick();
    }

    void LogEvent(const std::string& eventName) override {
        if (VelaAnalytics* a = VelaAnalytics::Instance()) a->LogEvent(eventName);
    }
    void LogEvent(const std::string& eventName, const std::string& paramName,
                  const std::string& paramValue) override {
        if (VelaAnalytics* a = VelaAnalytics::Instance()) a->LogEvent(eventName, paramName, paramValue);
    }
    void LogEvent(const std::string& eventName, const Params& params) override {
        if (VelaAnalytics* a = VelaAnalytics::Instance()) a->LogEvent(eventName, params);
    }
    // Goes through the three-text overload above, so a click made while there is no analytics
    // object is dropped in the same way.
    void SubmitEventClickBt(const std::string& nameBt) override { LogEvent("using_element", "element", nameBt); }

  private:
    // The mediator's next rewarded close or failed show ends the request (one
    // key per request removes both); a close after the reward is no news.
    // Returns onReward, which marks the reward.
    static std::function<void()> ListenForNoReward(std::function<void()> onReward,
                                                   std::function<void(NoReward)> onNoReward) {
        Advertisements* mediator = Advertisements::instance.get();
        // Uses the existing mediator and does not create one. With none there is nothing to listen
        // to, so onReward goes back unwrapped and onNoReward is not called.
        if (!mediator) return onReward;
        // Shared by the two listeners and the returned callback. Its address is also the removal
        // key, which stays unique because the listeners keep the flag alive while they are
        // registered.
        auto rewarded = std::make_shared<bool>(false);
        auto end = [rewarded, onNoReward = std::move(onNoReward)](NoReward how) {
            if (Advertisements* m = Advertisements::instance.get()) {
                m->OnRewardedClosed.Remove(rewarded.get());
                m->OnRewardedShowFailed.Remove(rewarded.get());
            }
            // A reward followed by a close finds the flag true and only removes the listeners; a
            // close without a reward finds it false and reports Closed.
            if (!*rewarded) onNoReward(how);
        };
        mediator->OnRewardedClosed.Add([end](const AdEventData&) { end(NoReward::Closed); }, rewarded.get());
        mediator->OnRewardedShowFailed.Add([end](const AdEventData&) { end(NoReward::Failed); }, rewarded.get());
        return [rewarded, onReward = std::move(onReward)] {
            *rewarded = true;
            // The flag is set before this call, so a close event raised while onReward runs
            // already counts as rewarded.
            if (onReward) onReward();
        };
    }
};

// Published as the program starts, before any scene exists, so every screen
// (and every test that runs one without the facade) finds the same host.
const bool kHostPublished = (GameHost::Publish(std::make_shared<FacadeHost>()), true);

}  // namespace

eng::Ref<AdsController> AdsController::instance;

void AdsController::Awake() {
    // The copy made when "Start" loads again leaves the first one in place.
    if (instance && instance.get() != this) {
        // The duplicate leaves before its ads is assigned, so the first copy and its
        // OrvoAdsController stay the pair in use.
        eng::Destroy(gameObject());
        return;
    }
    instance = this;
    eng::SceneManager::DontDestroyOnLoad(gameObject());
    ads = std::make_shared<OrvoAdsController>();
}

void AdsController::ShowVideo(std::function<void()> onReward, const std::string& position,
                              const std::string& rewardType) {
    if (ads) ads->ShowRewardedVideo(std::move(onReward), position, rewardType);
}

void AdsController::ShowInter(std::function<void()> onClosed, const std::string& position) {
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
    // Goes straight to the mediator, not through ads; Instance() creates the mediator when there
    // is none yet.
    Advertisements::Instance()->LoadAdsManual();
}
