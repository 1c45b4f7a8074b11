/*
 * Passes the battle screens' requests on to the game's long-lived objects. Each target is looked
 * up again at every call and no pointer is kept, so a battle scene can run without them. The
 * one-parameter button event goes through the same LogEvent path as the others.
 */
#include "battles/BattleHost.h"

#include "ads/AdsController.h"
#include "foundation/LoadingController.h"
#include "foundation/SeamlessData.h"
#include "platform/Log.h"
#include "services/VelaAnalytics.h"

void BattleHost::PlaySoundClick() {
    if (SeamlessData* sd = SeamlessData::instance.get()) sd->PlaySoundClick();
}

void BattleHost::LoadScene(SceneType scene) {
    if (LoadingController* loading = LoadingController::instance.get())
        loading->LoadToScene(scene);
    else
        eng::Log::Error("BattleHost: no loading controller");
}

// Without an ad facade onReward is dropped uncalled, so a caller must not wait for it to move on.
void BattleHost::ShowVideo(std::function<void()> onReward, const std::string& position,
                           const std::string& rewardType) {
    if (AdsController* ads = AdsController::instance.get())
        ads->ShowVideo(std::move(onReward), position, rewardType);
}

// onClosed is moved away only in the branch that has a facade, so the other branch can still call
// it; an empty function is skipped.
void BattleHost::ShowInter(std::function<void()> onClosed, const std::string& position) {
    if (AdsController* ads = AdsController::instance.get())
        ads->ShowInter(std::move(onClosed), position);
    else if (onClosed)
        onClosed();
}

void BattleHost::LogEvent(const std::string& eventName) {
    if (VelaAnalytics* a = VelaAnalytics::Instance()) a->LogEvent(eventName);
}

void BattleHost::LogEvent(const std::string& eventName, const std::string& paramName,
                          const std::string& paramValue) {
    if (VelaAnalytics* a = VelaAnalytics::Instance()) a->LogEvent(eventName, paramName, paramValue);
}

void BattleHost::LogEvent(const std::string& eventName, const Params& params) {
    if (VelaAnalytics* a = VelaAnalytics::Instance()) a->LogEvent(eventName, params);
}

// Buttons share one event name and differ by parameter: "Back" is sent as using_element with
// element set to Back.
void BattleHost::SubmitEventClickBt(const std::string& nameBt) {
    LogEvent("using_element", "element", nameBt);
}
