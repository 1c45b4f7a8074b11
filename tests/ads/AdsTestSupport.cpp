/*
 * Runs the real ad mediator against fake networks that only record what is asked of them. The
 * fixture keeps two adapter factories through which a FakeAds for Admob and one for AppLovin are
 * put on the mediator's object; each fake writes its calls, prefixed with its network name, into
 * one list shared by the whole process. Settings reach the mediator as JSON assets in the test's
 * own content folder, which is searched before the game's. A test therefore writes its settings,
 * calls Start and then reads the recorded calls or log lines.
 */
#include "AdsTestSupport.h"

#include <algorithm>
#include <filesystem>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "platform/WallClock.h"
#include "platform/services/DeviceProfile.h"
#include "services/VelaCommon.h"
#include "services/VelaCommonConfig.h"
#include "services/VelaFirebase.h"
#include "services/VelaRemoteConfig.h"

namespace adstest {

using VelaToolKit::SupportedAdvertisers;

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

std::vector<std::string> CallsOf(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& c : Calls())
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

void FakeAds::InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                            const std::vector<VelaToolKit::PlatformSettings>& platformSettings) {
    initializeCalls++;
    platforms = platformSettings;
    Calls().push_back(name + ".InitializeAds " + ToString(consent) + " " + ToString(ccpaConsent));
}

void FakeAds::UpdateConsent(UserConsent consent, UserConsent ccpaConsent) {
    Calls().push_back(name + ".UpdateConsent " + ToString(consent) + " " + ToString(ccpaConsent));
}

// The window never answers by itself: the callback is kept, and the test plays the user's answer
// by calling consentClosed.
void FakeAds::ShowBuiltInConsentWindow(ConsentPopupClosed closed) {
    Calls().push_back(name + ".ShowBuiltInConsentWindow");
    consentClosed = std::move(closed);
}

// Factories and the common settings are put in place before Relaunch, which registers the
// factories again and clears calls and log, so it has to come last.
void AdsTest::SetUp() {
    TestBase::SetUp();
    ASSERT_TRUE(eng::MakeDirs(Root() + "/content"));
    auto fake = [](const char* network) {
        return [network](eng::GameObject* host) -> VelaToolKit::ICustomAds* {
            auto* a = host->AddComponent<FakeAds>();
            a->name = network;
            return a;
        };
    };
    UseAdapters(fake("Admob"), fake("AppLovin"));
    WriteAsset("CommonSettingsData", R"({"DomainsCheckInternet": ["https://probe.example/"]})");
    Relaunch();
}

void AdsTest::Relaunch() {
    TestBase::Relaunch();
    // Assets written by the test come before the game's.
    std::vector<std::string> dirs{Root() + "/content"};
    const auto& game = eng::Paths::ContentDirs();
    // The game's folders are copied behind the test's before SetContentDirs replaces the list they
    // came from.
    dirs.insert(dirs.end(), game.begin(), game.end());
    eng::Paths::SetContentDirs(dirs);
    eng::WallClock::SetFollowFrames(false);
    if (admob_) Advertisements::SetAdapterFactory(SupportedAdvertisers::Admob, admob_);
    if (appLovin_) Advertisements::SetAdapterFactory(SupportedAdvertisers::AppLovin, appLovin_);
    Calls().clear();
    ClearLog();
}

// Takes effect at once and is remembered for later relaunches. An empty factory does not
// unregister the one in place.
void AdsTest::UseAdapters(Advertisements::AdapterFactory admob,
                          Advertisements::AdapterFactory appLovin) {
    admob_ = std::move(admob);
    appLovin_ = std::move(appLovin);
    if (admob_) Advertisements::SetAdapterFactory(SupportedAdvertisers::Admob, admob_);
    if (appLovin_) Advertisements::SetAdapterFactory(SupportedAdvertisers::AppLovin, appLovin_);
}

void AdsTest::WriteAsset(const std::string& name, const std::string& json) {
    const std::string path = Root() + "/content/" + name + ".json";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(eng::WriteFileAtomic(path, json.data(), json.size()));
    // Without this, an asset loaded earlier under the same name could still be served from the
    // cache.
    eng::Resources::ClearCache();
}

nlohmann::json AdsTest::DefaultSettings() {
    auto mediation = [](int advertiser, const char* name, int order) {
        nlohmann::json m = {{"advertiser", advertiser}, {"advertiserName", name}};
        const char* kinds[] = {"bannerSettings",  "interstitialSettings", "rewardedSettings",
                               "appOpenSettings", "nativeSettings",       "mrecSettings"};
        // adType follows the order of kinds, counted from 1: bannerSettings gets 1, mrecSettings
        // 6. Reordering the array would change the numbers.
        for (int k = 0; k < 6; k++) m[kinds[k]] = {{"adType", k + 1}, {"order", order}};
        return m;
    };
    auto platform = [](const std::string& prefix) {
        nlohmann::json p = {{"platform", 0}, {"enabled", true}};
        for (const char* id : {"appId", "idBanner", "idInterstitial", "idRewarded", "idAppOpen",
                               "idNative", "idMrec"})
            p[id] = {{"id", prefix + "-" + id}, {"displayName", id}, {"notRequired", false}};
        return p;
    };
    // nlohmann turns a braced list of string-led pairs into an object and other lists into arrays,
    // so the braces around a lone platform(...) keep platformSettings a list of one. Ids come out
    // in the form local-admob-idBanner.
    return {
        {"mediationSettings", {mediation(0, "Admob", 1), mediation(1, "AppLovin", 2)}},
        {"advertiserSettings",
         {{{"advertiser", 0},
           {"useSDK", true},
           {"useGDPR", false},
           {"platformSettings", {platform("local-admob")}}},
          {{"advertiser", 1},
           {"useSDK", true},
           {"useGDPR", false},
           {"platformSettings", {platform("local-applovin")}}}}},
        {"consentCanvas", "Ads/ConsentCanvas"},
        {"consentPopup", "Ads/ConsentPopup"},
    };
}

// Starts from the defaults on each call, so edits made in an earlier call are not carried over.
void AdsTest::WriteSettings(const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json j = DefaultSettings();
    if (edit) edit(j);
    WriteAsset("AdSettingsData", j.dump(1));
}

// Null before the mediator's object exists or when it holds no fake of that name.
FakeAds* AdsTest::Adapter(const std::string& network) const {
    if (!Advertisements::go) return nullptr;
    for (FakeAds* a : Advertisements::go->GetComponents<FakeAds>())
        if (a->name == network) return a;
    return nullptr;
}

Advertisements* AdsTest::Start() {
    Advertisements* ads = Advertisements::Instance();
    ads->Initialize();
    return ads;
}

// Adds the component only if there is none yet; a later call just changes the fetch flag.
VelaToolKit::VelaRemoteConfig* AdsTest::Remote(bool fetchSuccess) {
    VelaFirebase* fb = VelaFirebase::Instance();
    if (!fb->remoteConfig)
        fb->remoteConfig = fb->gameObject()->AddComponent<VelaToolKit::VelaRemoteConfig>();
    fb->remoteConfig->IsFetchSuccess = fetchSuccess;
    return fb->remoteConfig.get();
}

// Makes the device state and the stored connection result agree, and does so after Initialize, so
// that its setup does not come later and undo them.
void AdsTest::SetOffline(bool offline) {
    VelaCommon::Instance()->Initialize();
    eng::DeviceProfile::SetOnline(!offline);
    VelaCommonConfig::EnableNetworkReachable = true;
    VelaCommon::instance->connectionResult =
        offline ? VelaToolKit::ConnectionResult::CannotReachInternet
                : VelaToolKit::ConnectionResult::Working;
}

bool AdsTest::HasLine(const std::string& line) const {
    return CountLine(line) > 0;
}

// Whole lines are compared, so a match on part of a line does not count.
int AdsTest::CountLine(const std::string& line) const {
    const auto& lines = LogLines();
    return int(std::count(lines.begin(), lines.end(), line));
}

}  // namespace adstest
