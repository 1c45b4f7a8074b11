/*
 * Drives the mediator from screen buttons and passes its ad events on to analytics. Awake wires
 * the buttons, subscribes to the events and begins the Firebase start-up, whose fetch-done handler
 * then initializes the mediator. A press calls the mediator; its events come back through kRoutes
 * to one forwarder per ad family, while paid impressions take their own path. The event handlers
 * hold a raw this, so they must be gone before the object is.
 */
#include "ads/Implementation.h"

#include <exception>

#include "platform/Guard.h"
#include "platform/Log.h"
#include "services/ValueText.h"
#include "services/VelaAnalytics.h"
#include "services/VelaFirebase.h"
#include "services/VelaRemoteConfig.h"

ENG_REGISTER_COMPONENT(Implementation);

using VelaToolKit::AdsTrackingEvent;

namespace {

using Forwarder = void (Implementation::*)(const AdEventData&);
using Ev = Advertisements::AdEvent Advertisements::*;
using A = Advertisements;
using I = Implementation;

// Each of the mediator's ad-step events and the family it is reported under.
struct Route {
    // A pointer to member, so the table needs no mediator to exist; it is bound to one at
    // ads->*r.event.
    Ev event;
    Forwarder forward;
};
// InitAdEvents and OnDestroy both walk this table, so a new row is subscribed and removed with no
// other change. OnPaid has a different signature and is handled beside the table in both places.
const Route kRoutes[] = {
    {&A::OnBannerCallLoad, &I::AdBannerEvent},     {&A::OnBannerRequest, &I::AdBannerEvent},
    {&A::OnBannerLoaded, &I::AdBannerEvent},       {&A::OnBannerLoadFailed, &I::AdBannerEvent},
    {&A::OnBannerCallShow, &I::AdBannerEvent},     {&A::OnBannerFailed, &I::AdBannerEvent},
    {&A::OnBannerClicked, &I::AdBannerEvent},      {&A::OnBannerOpen, &I::AdBannerEvent},
    {&A::OnBannerPaid, &I::AdBannerEvent},         {&A::OnBannerShow, &I::AdBannerEvent},
    {&A::OnBannerHide, &I::AdBannerEvent},         {&A::OnInterCallLoad, &I::AdInterEvent},
    {&A::OnInterRequest, &I::AdInterEvent},        {&A::OnInterLoaded, &I::AdInterEvent},
    {&A::OnInterLoadFailed, &I::AdInterEvent},     {&A::OnInterCallShow, &I::AdInterEvent},
    {&A::OnInterOpen, &I::AdInterEvent},           {&A::OnInterShowFailed, &I::AdInterEvent},
    {&A::OnInterClicked, &I::AdInterEvent},        {&A::OnInterClosed, &I::AdInterEvent},
    {&A::OnInterPaid, &I::AdInterEvent},           {&A::OnRewardedCallLoad, &I::AdRewardEvent},
    {&A::OnRewardedRequest, &I::AdRewardEvent},    {&A::OnRewardedLoaded, &I::AdRewardEvent},
    {&A::OnRewardedLoadFailed, &I::AdRewardEvent}, {&A::OnRewardedCallShow, &I::AdRewardEvent},
    {&A::OnRewardedOpen, &I::AdRewardEvent},       {&A::OnRewardedShowFailed, &I::AdRewardEvent},
    {&A::OnRewardedClicked, &I::AdRewardEvent},    {&A::OnRewardedClosed, &I::AdRewardEvent},
    {&A::OnRewardedRecieve, &I::AdRewardEvent},    {&A::OnRewardedPaid, &I::AdRewardEvent},
    {&A::OnAppOpenCallLoad, &I::AdAppOpenEvent},   {&A::OnAppOpenRequest, &I::AdAppOpenEvent},
    {&A::OnAppOpenLoaded, &I::AdAppOpenEvent},     {&A::OnAppOpenLoadFailed, &I::AdAppOpenEvent},
    {&A::OnAppOpenCallShow, &I::AdAppOpenEvent},   {&A::OnAppOpenOpen, &I::AdAppOpenEvent},
    {&A::OnAppOpenShowFailed, &I::AdAppOpenEvent}, {&A::OnAppOpenClicked, &I::AdAppOpenEvent},
    {&A::OnAppOpenClosed, &I::AdAppOpenEvent},     {&A::OnAppOpenPaid, &I::AdAppOpenEvent},
    {&A::OnNativeCallLoad, &I::AdNativeEvent},     {&A::OnNativenRequest, &I::AdNativeEvent},
    {&A::OnNativeLoaded, &I::AdNativeEvent},       {&A::OnNativeLoadFailed, &I::AdNativeEvent},
    {&A::OnNativeCallShow, &I::AdNativeEvent},     {&A::OnNativeOpen, &I::AdNativeEvent},
    {&A::OnNativeShowFailed, &I::AdNativeEvent},   {&A::OnNativeClicked, &I::AdNativeEvent},
};

// Every subscription of this key, however many presses made them.
template <class E>
void RemoveAll(E& event, const void* key) {
    // Starts one above the real size so the first pass runs, and stops once a Remove no longer
    // shrinks the event. With three entries, two of them under this key and removed singly, the
    // size goes 3, 2, 1, and one more pass that leaves 1 ends the loop.
    for (size_t before = event.size() + 1; event.size() < before;) {
        before = event.size();
        event.Remove(key);
    }
}

}  // namespace

void Implementation::Serialize(eng::Fields& f) {
    f("coinsText", coinsText);
    f("intersttialButton", intersttialButton);
    f("rewardedButton", rewardedButton);
    f("appOpenButton", appOpenButton);
    f("bannerShowButton", bannerShowButton);
    f("bannerHideButton", bannerHideButton);
}

void Implementation::Awake() {
    // A button left unset in the scene is skipped and the others still work.
    if (bannerShowButton) bannerShowButton->onClick.Add([this] { ShawBanner(); }, this);
    if (bannerHideButton) bannerHideButton->onClick.Add([this] { HideBanner(); }, this);
    if (intersttialButton) intersttialButton->onClick.Add([this] { ShowInterstitial(); }, this);
    if (rewardedButton) rewardedButton->onClick.Add([this] { ShowRewardedVideo(); }, this);
    if (appOpenButton) appOpenButton->onClick.Add([this] { ShowAppOpen(); }, this);

    // The ad handlers go on before the Firebase start-up, so steps raised while the mediator
    // initializes are already caught.
    InitAdEvents();
    VelaFirebase* firebase = VelaFirebase::Instance();
    firebase->Initialize();
    firebase->OnFirebaseInitializedEvent.Set([](bool success) {
        eng::Log::Info(std::string("Firebase Initialized Success ") +
                       VelaToolKit::ValueText::Bool(success));
    });
    // Captures nothing, so it does not need this object to be alive when the fetch ends.
    firebase->OnRemoteFetchDoneEvent.Set([] {
        // A value that is not a whole number is reported; the ads start all the same.
        eng::Guard("runtime_config", [] {
            // Stays 0 when there is no remote configuration object to ask.
            int runtime = 0;
            if (auto* remote = VelaToolKit::VelaRemoteConfig::Instance())
                runtime = remote->GetIntCustomConfig("runtime_config");
            eng::Log::Info("==> Get Config Runtime " + std::to_string(runtime));
        });
        Advertisements::Instance()->Initialize();
    });
}

void Implementation::Start() {
    ShowCoins();
}

// Asks for availability on every frame instead of tracking load events, so no state has to be kept
// in step here. The banner buttons are not gated.
void Implementation::Update() {
    Advertisements* ads = Advertisements::Instance();
    if (intersttialButton) intersttialButton->SetInteractable(ads->IsInterstitialAvailable());
    if (rewardedButton) rewardedButton->SetInteractable(ads->IsRewardVideoAvailable());
    if (appOpenButton) appOpenButton->SetInteractable(ads->IsAppOpenAvailable());
}

void Implementation::OnDestroy() {
    // Reads the instance directly and accepts null, since the mediator may already be gone at
    // teardown. If it is still there, the handlers have to come off, or a later ad event would
    // call into a destroyed object.
    Advertisements* ads = Advertisements::instance.get();
    if (!ads) return;
    for (const Route& r : kRoutes) RemoveAll(ads->*r.event, this);
    RemoveAll(ads->OnPaid, this);
}

void Implementation::ShowCoins() {
    if (coinsText) coinsText->SetText(std::to_string(coins));
}

// ---- buttons ----

void Implementation::ShawBanner() {
    Advertisements::Instance()->ShowBanner();
    InitAdEvents();
}

void Implementation::HideBanner() {
    Advertisements* ads = Advertisements::Instance();
    ads->HideBanner();
    ads->RemoveAds(true);
}

void Implementation::ShowInterstitial() {
    // Nothing here waits for the ad to close; its course is seen through the OnInter events.
    Advertisements::Instance()->ShowInterstitial("", Advertisements::Closed{});
}

void Implementation::ShowRewardedVideo() {
    Advertisements* ads = Advertisements::Instance();
    // The call_show step is handed over before the video is requested, so the press is announced
    // whatever the request leads to.
    AdEventData callShow;
    callShow.AdAction = "call_show";
    ads->HandleRewardedCallShow(callShow);
    // The answer can arrive after this object is destroyed; the Ref then tests false and the
    // answer is dropped, where a raw this would dangle.
    eng::Ref<Implementation> self(this);
    ads->ShowRewardedVideo("test", [self](bool completed) {
        if (self) self->CompleteMethod(completed);
    });
}

void Implementation::ShowAppOpen() {
    Advertisements::Instance()->ShowAppOpenAd("aoa_resume");
}

// Adds coins only for a completed video but redraws the label either way: answers of true, false,
// true from 0 show 100, 100, 200.
void Implementation::CompleteMethod(bool completed) {
    if (completed) coins += 100;
    ShowCoins();
}

// ---- reports ----

void Implementation::InitAdEvents() {
    // Adds a whole set of handlers without looking for earlier ones, so sets from Awake and from
    // banner presses exist side by side until OnDestroy.
    Advertisements* ads = Advertisements::Instance();
    for (const Route& r : kRoutes) {
        // Copied into the closure so that one lambda serves every row, with the table choosing the
        // method.
        const Forwarder forward = r.forward;
        (ads->*r.event).Add([this, forward](const AdEventData& d) { (this->*forward)(d); }, this);
    }
    ads->OnPaid.Add([this](const std::string& network, const std::string& adType,
                           const AdPaidData& paid) { HandlePaidImpress(network, adType, paid); },
                    this);
}

void Implementation::Forward(AdsTrackingEvent kind, const AdEventData& data) {
    // Without an analytics object the step is dropped, not queued.
    if (VelaAnalytics* analytics = VelaAnalytics::Instance()) analytics->ADSEvent(kind, data);
}

// The five forwarders differ only in the kind they pass. They share the Forwarder signature so
// that kRoutes can point at them.
void Implementation::AdAppOpenEvent(const AdEventData& data) {
    Forward(AdsTrackingEvent::ad_open, data);
}
void Implementation::AdBannerEvent(const AdEventData& data) {
    Forward(AdsTrackingEvent::ad_banner, data);
}
void Implementation::AdInterEvent(const AdEventData& data) {
    Forward(AdsTrackingEvent::ad_inter, data);
}
void Implementation::AdRewardEvent(const AdEventData& data) {
    Forward(AdsTrackingEvent::ad_reward, data);
}
void Implementation::AdNativeEvent(const AdEventData& data) {
    Forward(AdsTrackingEvent::ad_native, data);
}

void Implementation::HandlePaidImpress(const std::string& network, const std::string& adType,
                                       const AdPaidData& paid) {
    // Logged before analytics is looked up, so a payment leaves a trace even when there is no
    // analytics object.
    eng::Log::Info("==> Paid Event " + network + " " + adType + " " +
                   VelaToolKit::ValueText::Double(paid.MicroValue));
    if (VelaAnalytics* analytics = VelaAnalytics::Instance())
        analytics->LogAdImpression(network, adType, paid.Mediation, paid.AdUnit, paid.Value,
                                   paid.MicroValue, paid.CurrencyCode);
}
