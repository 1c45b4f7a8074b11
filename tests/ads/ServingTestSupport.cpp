/*
 * Stands in for the ad networks: the fakes write each show, hide, load or register call to one
 * list as "network.Method" and keep the callbacks they are given without running them. A test then
 * runs a kept callback itself to act out the network's answer. The fixture installs the two fakes
 * in SetUp, StartAds starts the mediator on top of them, and only then can Fake hand one out.
 */
#include "ServingTestSupport.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"

namespace adstest {

using VelaToolKit::SupportedAdvertisers;

// The callback is stored, not run, so the ad counts as open until the test calls interClosed. A
// second show replaces the first one's callback.
void ServingAds::ShowInterstitial(InterstitialClosed closed) {
    Calls().push_back(name + ".ShowInterstitial");
    interClosed = std::move(closed);
}
// The "(text)" suffix lets a test tell which overload the mediator chose.
void ServingAds::ShowInterstitial(InterstitialClosedWithAdvertiser closed) {
    Calls().push_back(name + ".ShowInterstitial(text)");
    interClosedText = std::move(closed);
}
void ServingAds::ShowRewardVideo(CompleteMethod done) {
    Calls().push_back(name + ".ShowRewardVideo");
    rewardDone = std::move(done);
}
void ServingAds::ShowRewardVideo(CompleteMethodWithAdvertiser done) {
    Calls().push_back(name + ".ShowRewardVideo(text)");
    rewardDoneText = std::move(done);
}
void ServingAds::ShowAppOpenAd() {
    Calls().push_back(name + ".ShowAppOpenAd");
}
void ServingAds::ShowAppOpenAd(AppOpenAdClosed closed) {
    Calls().push_back(name + ".ShowAppOpenAd(closed)");
    appOpenClosed = std::move(closed);
}
// Marks the banner as used. HideBanner and DestroyBanner leave that mark alone; ResetBannerUsage
// clears it.
void ServingAds::ShowBanner(DisplayResult result) {
    Calls().push_back(name + ".ShowBanner");
    bannerUsed = true;
    bannerResult = std::move(result);
}
void ServingAds::HideBanner() {
    Calls().push_back(name + ".HideBanner");
}
void ServingAds::ForceReloadBanner() {
    Calls().push_back(name + ".ForceReloadBanner");
}
void ServingAds::DestroyBanner() {
    Calls().push_back(name + ".DestroyBanner");
}
void ServingAds::ResetBannerUsage() {
    Calls().push_back(name + ".ResetBannerUsage");
    bannerUsed = false;
}
void ServingAds::ShowMRec() {
    Calls().push_back(name + ".ShowMRec");
}
void ServingAds::HideMRec() {
    Calls().push_back(name + ".HideMRec");
}
void ServingAds::DestroyMrec() {
    Calls().push_back(name + ".DestroyMrec");
}
void ServingAds::LoadNativeAd() {
    Calls().push_back(name + ".LoadNativeAd");
}
void ServingAds::NativeAdRegisterObject(eng::GameObject* obj) {
    Calls().push_back(name + ".NativeAdRegisterObject " + (obj ? obj->name() : "null"));
}
void ServingAds::NativeAdRegisterObject(NativeAdComponentType type, eng::GameObject* obj) {
    Calls().push_back(name + ".NativeAdRegisterObject " + ToString(type) + " " +
                      (obj ? obj->name() : "null"));
}

// Sets availability only. nativeData stays as it was, so a test that wants a native ad has to
// supply it as well.
void ServingAds::AllReady() {
    interReady = rewardReady = appOpenReady = true;
    bannerAvailable = mrecAvailable = nativeAvailable = true;
}

void ServingTest::SetUp() {
    AdsTest::SetUp();
    auto fake = [](const char* network) {
        // The inner function keeps only the pointer to the name, which stays valid because the
        // names passed below are string literals.
        return [network](eng::GameObject* host) -> VelaToolKit::ICustomAds* {
            auto* a = host->AddComponent<ServingAds>();
            a->name = network;
            return a;
        };
    };
    UseAdapters(fake("Admob"), fake("AppLovin"));
}

Advertisements* ServingTest::StartAds(const std::function<void(nlohmann::json&)>& edit) {
    WriteSettings([&](nlohmann::json& j) {
        // Set before edit runs, so a test can turn the overlay back on.
        j["enableLoadingShow"] = false;
        if (edit) edit(j);
    });
    eng::PlayerPrefs::SetInt("UserConsent", 1);
    Advertisements* ads = Start();
    // Drops the calls made during start-up, so counts begin with what the test does.
    Calls().clear();
    return ads;
}

ServingAds* ServingTest::Fake(const std::string& network) const {
    // Null when the adapter under that name is not one of these fakes.
    return dynamic_cast<ServingAds*>(Adapter(network));
}

void ServingTest::Advance(double seconds) {
    // Rounds to the nearest quarter: 0.3 s gives 1.2 and so one step, 0.1 s gives none. A step of
    // 0.25 is exact in binary, so no error builds up over many steps.
    const int steps = int(std::lround(seconds * 4));
    for (int i = 0; i < steps; i++) eng::Engine::Get().Step(0.25f);
}

void ServingTest::AdvanceTo(double gameTime) {
    // A time already past gives a negative count, and Advance then takes no step.
    Advance(gameTime - eng::Time::time());
}

// Compares whole entries, so "Admob.ShowInterstitial" does not count
// "Admob.ShowInterstitial(text)".
int ServingTest::Count(const std::string& call) {
    int n = 0;
    for (const auto& c : Calls())
        if (c == call) n++;
    return n;
}

}  // namespace adstest
